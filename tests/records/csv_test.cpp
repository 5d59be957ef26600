// Reading RFC 4180 CSV and quoting fields on the way out.

#include "records/csv.h"

#include "tests/support/piece_source.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tovrane {
namespace {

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

// Plain lines take a quicker road than quoted ones: both give the same
// fields, lines and plainness, whatever ends the line, read whole or given
// as lines; and a skim counts every field while reading only those asked
// for.
TEST(ReadCsv, ReadsPlainAndQuotedRecordsAlike)
{
    struct Case {
        const char* text;
        std::vector<std::vector<std::string>> fields;
        std::vector<bool> plain;
    };
    for (const Case& c : std::vector<Case>{
             {"a,b\r\nc,d\n", {{"a", "b"}, {"c", "d"}}, {true, true}},
             {"a,\n,,\n", {{"a", ""}, {"", "", ""}}, {true, true}},
             {"a\rb,c\nd\n", {{"a\rb", "c"}, {"d"}}, {false, true}},
             {"\"a\",b\nc,d", {{"a", "b"}, {"c", "d"}}, {false, true}},
             {"x,y\r\n\r\n\nz\r\n", {{"x", "y"}, {"z"}}, {true, true}},
         }) {
        const std::vector<CsvRecord> records = readAll(c.text);
        ASSERT_EQ(records.size(), c.fields.size()) << c.text;
        for (std::size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i].fields, c.fields[i]) << c.text;
            EXPECT_EQ(records[i].plain, c.plain[i]) << c.text;
        }

        // Given lines only, a plain record is its line, which splits at its
        // commas into the same fields; a quoted one comes in fields.
        MemorySource source(c.text);
        CsvReader reader(source);
        reader.linesOnly();
        CsvRecord record;
        std::vector<std::string_view> split;
        std::size_t count = 0;
        for (; reader.next(record) == CsvReader::Status::Record; ++count) {
            ASSERT_LT(count, c.fields.size()) << c.text;
            EXPECT_EQ(record.plain, c.plain[count]) << c.text;
            if (record.plain) {
                EXPECT_TRUE(record.fields.empty()) << c.text;
                splitPlainLine(record.text, split);
            } else {
                split.assign(record.fields.begin(), record.fields.end());
            }
            EXPECT_EQ(std::vector<std::string>(split.begin(), split.end()), c.fields[count])
                << c.text;
        }
        EXPECT_EQ(count, c.fields.size()) << c.text;
    }
    const std::string_view lines = "general,150,210,20\nconcentrated,80,,30,40\n\"q\",1,2\n";
    MemorySource source(lines);
    CsvReader reader(source);
    CsvRecord record;
    std::vector<std::pair<std::size_t, std::string>> skimmed;
    while (reader.skim(record, 0, 2) == CsvReader::Status::Record)
        skimmed.emplace_back(record.fields.size(), record.fields[0] + "|" + record.fields[2]);
    EXPECT_EQ(skimmed, (std::vector<std::pair<std::size_t, std::string>>{
                           {4, "general|210"}, {5, "concentrated|"}, {3, "q|2"}}));
    EXPECT_EQ(record.line, 3u);
}

TEST(ReadCsv, NamesTheLineOfASyntaxError)
{
    std::string error;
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
    appendCsvRecord(out, {"\xEF\xBB\xBF", "a"});
    std::vector<std::vector<std::string>> back;
    EXPECT_EQ(readCsv(out, [&](const CsvRecord& r) { back.push_back(r.fields); }), "");
    EXPECT_EQ(back, (std::vector<std::vector<std::string>>{{"\xEF\xBB\xBF", "a"}}));
}

TEST(AppendCsvRecord, QuotesOnlyWhereNeeded)
{
    std::string out;
    appendCsvRecord(out, {"plain", "a,b", "say \"hi\"", "two\nlines", ""});
    EXPECT_EQ(out, "plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\r\n");
}

using test::PieceSource;

struct LongRecordCase {
    const char* name;
    std::string before;    // the records before the long one
    std::size_t overLimit; // how much longer than the limit, or 0
    std::size_t shortBy;   // how much shorter than the limit
    const char* lineBreak; // after the long record: "\n", "\r\n" or "" (end of file)
    std::size_t piece;     // the source's read size
};

void PrintTo(const LongRecordCase& row, std::ostream* os)
{
    *os << row.name;
}

class LongestRecord : public ::testing::TestWithParam<LongRecordCase> {};

// One limit on a record's length, its line break not counted, enforced
// wherever the record ends, with the line it starts on.
TEST_P(LongestRecord, IsOneLimitWhereverTheRecordFalls)
{
    const LongRecordCase& c = GetParam();
    const std::size_t length = CsvReader::kLongestRecord + c.overLimit - c.shortBy;
    const std::string text =
        c.before + std::string(length, 'x') + c.lineBreak + (*c.lineBreak ? "next\n" : "");
    PieceSource source(text, c.piece);
    CsvReader reader(source);
    CsvRecord record;
    std::size_t records = 0;
    CsvReader::Status status;
    while ((status = reader.next(record)) == CsvReader::Status::Record)
        ++records;
    const std::size_t longLine = 1 + static_cast<std::size_t>(std::ranges::count(c.before, '\n'));
    if (c.overLimit > 0) {
        ASSERT_EQ(status, CsvReader::Status::Failed);
        EXPECT_TRUE(reader.malformed());
        EXPECT_EQ(reader.failure(),
                  "line " + std::to_string(longLine) + ": a record longer than 8 MiB");
    } else {
        EXPECT_EQ(status, CsvReader::Status::End) << reader.failure();
        EXPECT_EQ(records, longLine + (*c.lineBreak ? 1 : 0));
    }
}

const std::string kShortRecords = "a,b\n1,2\n";
const std::string kHalfLimit = std::string(CsvReader::kLongestRecord / 2, 'y') + "\n";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Places, LongestRecord, ::testing::Values(
    LongRecordCase{"AtLimitFirst",           "",           0, 0, "\n",   1 << 20},
    LongRecordCase{"AtLimitWithCrLf",        kShortRecords, 0, 0, "\r\n", 1 << 20},
    LongRecordCase{"AtLimitAtEndOfFile",     kShortRecords, 0, 0, "",     1 << 20},
    LongRecordCase{"AtLimitAfterALongOne",   kHalfLimit,   0, 0, "\r\n", 4099},
    LongRecordCase{"JustBelowInSmallPieces", kShortRecords, 0, 1, "\n",   977},
    LongRecordCase{"OverFirst",              "",           1, 0, "\n",   1 << 20},
    LongRecordCase{"OverWithCrLf",           kShortRecords, 1, 0, "\r\n", 1 << 20},
    LongRecordCase{"OverAtEndOfFile",        kShortRecords, 1, 0, "",     1 << 20},
    LongRecordCase{"OverAfterALongOne",      kHalfLimit,   1, 0, "\n",   4099},
    LongRecordCase{"FarOver",                kShortRecords, 3 << 20, 0, "\n", 1 << 20}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

} // namespace
} // namespace tovrane
