// Reading RFC 4180 CSV and quoting fields on the way out.

#include "engine/csv.h"

#include <gtest/gtest.h>

namespace tovrane {
namespace {

// readCsv returns an empty string on success. Without an error pointer any problem fails the test;
// with one, the problem is handed back for the test to check.
std::vector<CsvRecord> readAll(std::string_view text, std::string* error = nullptr)
{
    std::vector<CsvRecord> records;
    const std::string problem = readCsv(text, [&](const CsvRecord& r) { records.push_back(r); });
    if (error)
        *error = problem;
    else
        EXPECT_EQ(problem, "");
    return records;
}

TEST(ReadCsv, ReadsQuotedFieldsAcrossLines)
{
    // The leading UTF-8 byte-order mark must not reach the first field. Lines end with \r\n and \n
    // mixed, and the quoted fields hold a comma, doubled quotes and a line break.
    const auto records = readAll("\xEF\xBB\xBF"
                                 "a,b\r\n\"x,1\",\"say \"\"hi\"\"\"\n\"two\nlines\",\n");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].fields, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(records[1].fields, (std::vector<std::string>{"x,1", "say \"hi\""}));
    EXPECT_EQ(records[2].fields, (std::vector<std::string>{"two\nlines", ""}));
    EXPECT_EQ(records[2].line, 3u);
}

TEST(ReadCsv, SkipsEmptyLinesAndReadsALastLineWithoutBreak)
{
    const auto records = readAll("a\n\n\nb");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].fields, (std::vector<std::string>{"b"}));
    EXPECT_EQ(records[1].line, 4u);
}

TEST(ReadCsv, NamesTheLineOfASyntaxError)
{
    std::string error;
    // An unclosed quote is reported at the line where the field opens, not where the text ends.
    readAll("a,b\n1,\"open\n2,3\n", &error);
    EXPECT_EQ(error, "line 2: a quoted field is not closed");
    readAll("a,b\n1,2\n3,x\"y\n", &error);
    EXPECT_EQ(error, "line 3: a quote inside an unquoted field (quote the whole field)");
    readAll("a\n\"q\"x\n", &error);
    EXPECT_EQ(error, "line 2: a closing quote must be followed by a comma or the line end");
}

// Found by fuzzing: a first field that began with a byte-order mark lost it
// when read back.
TEST(AppendCsvRecord, KeepsAFieldThatBeginsWithAByteOrderMark)
{
    std::string out;
    // A first field made only of the byte-order mark's bytes must be written so that reading back
    // keeps it rather than dropping it as a mark.
    appendCsvRecord(out, {"\xEF\xBB\xBF", "a"});
    std::vector<std::vector<std::string>> back;
    EXPECT_EQ(readCsv(out, [&](const CsvRecord& r) { back.push_back(r.fields); }), "");
    EXPECT_EQ(back, (std::vector<std::vector<std::string>>{{"\xEF\xBB\xBF", "a"}}));
}

TEST(AppendCsvRecord, QuotesOnlyWhereNeeded)
{
    std::string out;
    appendCsvRecord(out, {"plain", "a,b", "say \"hi\"", "two\nlines", ""});
    // Only fields holding a comma, quote or line break are quoted, and an empty field stays bare.
    // Each record ends with \r\n.
    EXPECT_EQ(out, "plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\r\n");
}

} // namespace
} // namespace tovrane
