// Batches of beams from CSV: columns in any order, defaults, bad rows and
// malformed files.

#include "cli/batch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

namespace tovrane::cli {
namespace {

// What stopped a batch, as tovrane-check says it; empty when nothing did.
std::string said(const std::optional<Problem>& problem)
{
    return problem ? describe(*problem) : std::string();
}

struct Batch {
    std::string output;
    std::string error;
    std::optional<Problem::Kind> kind;
};

Batch run(std::string_view csv, const BatchOptions& options = {})
{
    std::ostringstream out;
    Batch batch;
    const std::optional<Problem> problem = runBatch(csv, out, options);
    batch.error = said(problem);
    if (problem)
        batch.kind = problem->kind;
    batch.output = out.str();
    return batch;
}

TEST(RunBatch, ChecksEachRowWithColumnsInAnyOrder)
{
    const Batch batch = run("vv,check,aa\n"
                            "150,general,\n"
                            "150,concentrated,1000\n"
                            "50,general,1000\n"
                            "100,general,1000\n");
    EXPECT_EQ(batch.error, "");
    EXPECT_EQ(batch.output,
              "vv,check,aa,vu,psv,psvmin,utilisation,warnings\r\n"
              "150,general,1000,119.42,0.2793,0.0952,1.256,Dear！Vu<v 请您调整配筋！\r\n"
              "150,concentrated,1000,89.02,0.2793,0.0952,1.685,Dear！Vu<v 请您调整配筋！\r\n"
              "50,general,1000,,,,,Dear！请您按构造要求配筋即可！\r\n"
              "100,general,1000,119.42,0.2793,0.0952,0.837,\r\n");
}

TEST(RunBatch, JoinsSeveralWarningsAndKeepsGoingAfterABadRow)
{
    const Batch batch = run("check,vv,c,b,d,s\n"
                            "general,150,22,240,8,150\n"
                            "general,150,20,12a,8,150\n"
                            "general,150,60,240,6,300\n");
    EXPECT_EQ(batch.error, "");
    EXPECT_EQ(batch.output,
              "check,vv,c,b,d,s,vu,psv,psvmin,utilisation,warnings\r\n"
              "general,150,22,240,8,150,66.50,0.2793,0.0000,2.256,"
              "Dear！V≤0.25fcbh0 请您调整截面尺寸或砼强度！ | Dear！Vu<v 请您调整配筋！\r\n"
              "general,150,20,12a,8,150,,,,,Dear！b 的输入“12a”不是有效数字，请您检查！\r\n"
              "general,150,60,240,6,300,158.94,0.0785,0.2524,0.944,"
              "Dear！不满足最小配筋率的要求，请调整！\r\n");
}

// A project's file names each beam, and leaves cells empty where the
// window's opening text will do: the name comes back as given, and each empty
// cell shows the text the check took (V has none, so it stays empty). At
// b = 250: 0.07 × 10 × 250 × 315 + 1.5 × 44334 = 121626 N.
TEST(RunBatch, NamesEachMemberAndShowsTheTextsTakenForEmptyCells)
{
    const Batch batch = run("member,check,vv,hf,b\n"
                            "KL-1 支座,general,150,,\n"
                            "\"KL-2, 跨中\",general,100,0,250\n"
                            ",general,,,240\n");
    EXPECT_EQ(batch.error, "");
    EXPECT_EQ(batch.output,
              "member,check,vv,hf,b,vu,psv,psvmin,utilisation,warnings\r\n"
              "KL-1 支座,general,150,0,240,119.42,0.2793,0.0952,1.256,Dear！Vu<v 请您调整配筋！\r\n"
              "\"KL-2, 跨中\",general,100,0,250,121.63,0.2681,0.0952,0.822,\r\n"
              ",general,,0,240,,,,,Dear！请您输入V值！\r\n");
}

// A spreadsheet on Chinese Windows saves its CSV in GBK: a file that is not
// UTF-8 is read as GBK, and its output is UTF-8 with a byte-order mark (GBK
// has no ² nor ≤ for the warnings), which the spreadsheet opens with its
// Chinese intact. A UTF-8 file's output is UTF-8 without a mark, as it always
// was, whether the input had one or not. A file that is neither is refused
// at the line where the encoding that read further broke.
struct EncodingCase {
    const char* name;
    std::string csv;
    std::string output; // empty: refused
    const char* error;
};

void PrintTo(const EncodingCase& row, std::ostream* os)
{
    *os << row.name;
}

class BatchEncoding : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(BatchEncoding, ReadsUtf8OrGbkAndWritesUtf8)
{
    const Batch batch = run(GetParam().csv);
    EXPECT_EQ(batch.error, GetParam().error);
    EXPECT_EQ(batch.output, GetParam().output);
}

const std::string kMembersUtf8 = "member,check,vv\nKL-1 支座,general,150\n跨中,general,100\n";
// The same in GBK: 支座 D6A7 D7F9, 跨中 BFE7 D6D0.
const std::string kMembersGbk =
    "member,check,vv\nKL-1 \xD6\xA7\xD7\xF9,general,150\n\xBF\xE7\xD6\xD0,general,100\n";
const std::string kMembersChecked =
    "member,check,vv,vu,psv,psvmin,utilisation,warnings\r\n"
    "KL-1 支座,general,150,119.42,0.2793,0.0952,1.256,Dear！Vu<v 请您调整配筋！\r\n"
    "跨中,general,100,119.42,0.2793,0.0952,0.837,\r\n";
const std::string kMark = "\xEF\xBB\xBF";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Files, BatchEncoding, ::testing::Values(
    EncodingCase{"Utf8",          kMembersUtf8,         kMembersChecked,         ""},
    EncodingCase{"Utf8WithMark",  kMark + kMembersUtf8, kMembersChecked,         ""},
    EncodingCase{"Gbk",           kMembersGbk,          kMark + kMembersChecked, ""},
    // GBK broken on line 3 (a lead byte before a comma), UTF-8 already on line 2.
    EncodingCase{"GbkBrokenLater", "member,check\nKL-1 \xD6\xA7\xD7\xF9,general\n\xD6,general\n", "",
                 "line 3: the text is neither UTF-8 nor GBK"},
    // UTF-8 broken on line 3, GBK already on line 2 (中 is E4 B8 AD: three bytes).
    EncodingCase{"Utf8BrokenLater", "member,check\n中,general\n\xFF,general\n", "",
                 "line 3: the text is neither UTF-8 nor GBK"},
    EncodingCase{"MarkedButGbk",  kMark + kMembersGbk,  "",
                 "line 2: the text is not UTF-8, though it begins with UTF-8's byte-order mark"}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(RunBatch, RepeatsQuotedInputAsValidCsv)
{
    const Batch batch = run("check,vv\r\ngeneral,\"1,5\"\r\n");
    EXPECT_EQ(batch.output,
              "check,vv,vu,psv,psvmin,utilisation,warnings\r\n"
              "general,\"1,5\",,,,,\"Dear！vv 的输入“1,5”不是有效数字，请您检查！\"\r\n");
}

// Rows are checked in blocks by several workers at once: the output keeps
// the order of the input across many blocks.
TEST(RunBatch, KeepsTheOrderOfManyRows)
{
    const std::array<std::pair<const char*, const char*>, 3> samples{{
        {"general,150", "general,150,119.42,0.2793,0.0952,1.256,Dear！Vu<v 请您调整配筋！"},
        {"concentrated,80", "concentrated,80,89.02,0.2793,0.0952,0.899,"},
        {"general,50", "general,50,,,,,Dear！请您按构造要求配筋即可！"},
    }};
    std::string csv = "check,vv\n";
    std::string expected = "check,vv,vu,psv,psvmin,utilisation,warnings\r\n";
    for (std::size_t row = 0; row < 5000; ++row) {
        const auto& [input, output] = samples[row % samples.size()];
        csv += std::string(input) + "\n";
        expected += std::string(output) + "\r\n";
    }
    const Batch batch = run(csv);
    EXPECT_EQ(batch.error, "");
    EXPECT_EQ(batch.output, expected);
}

// An output that fails once 10,000 bytes are written: by saying so, as a
// full disk does, or by throwing, as running out of memory would.
class FailingSink final : public ByteSink {
public:
    explicit FailingSink(bool throws)
        : throws_(throws)
    {
    }
    bool write(std::string_view bytes) override
    {
        written_ += bytes.size();
        if (written_ <= 10000)
            return true;
        if (throws_)
            throw std::runtime_error("out of memory");
        failure_ = "cannot write the output: No space left on device";
        return false;
    }
    bool flush() override { return failure_.empty(); }

private:
    bool throws_;
    std::size_t written_ = 0;
};

// A failing output stops the batch with its reason, and no worker is left
// waiting for a turn that will not come.
TEST(RunBatch, StopsAtAFailingOutputAndSaysWhy)
{
    std::string csv = "check,vv\n";
    for (int row = 0; row < 20000; ++row)
        csv += "general,150\n";
    for (const bool throws : {false, true}) {
        SCOPED_TRACE(throws ? "throws" : "says it failed");
        MemorySource input(csv);
        FailingSink output(throws);
        EXPECT_EQ(said(runBatch(input, output)),
                  throws ? "the batch stopped: out of memory"
                         : "cannot write the output: No space left on device");
    }
}

// A file whose reads fail once a given number of bytes has been read in a
// given pass, as a disk error would.
class FailingSource final : public ByteSource {
public:
    FailingSource(std::string_view text, int failingPass, std::size_t failAfter)
        : text_(text)
        , failingPass_(failingPass)
        , failAfter_(failAfter)
    {
    }
    std::size_t read(char* data, std::size_t size) override
    {
        const std::size_t limit = pass_ == failingPass_ ? failAfter_ : text_.size();
        if (position_ >= limit) {
            if (limit < text_.size())
                failure_ = "cannot read the input: Input/output error";
            return 0;
        }
        const std::size_t count = std::min({size, limit - position_, std::size_t{4096}});
        text_.copy(data, count, position_);
        position_ += count;
        return count;
    }
    bool rewind() override
    {
        ++pass_;
        position_ = 0;
        return true;
    }

private:
    std::string_view text_;
    int failingPass_;
    std::size_t failAfter_;
    int pass_ = 1;
    std::size_t position_ = 0;
};

// A read that fails is the batch's error, in either pass and at any point,
// never an early end taken for the whole file.
TEST(RunBatch, StopsAtAFailingReadAndSaysWhy)
{
    std::string csv = "check,vv,s\n";
    for (int row = 0; row < 5000; ++row)
        csv += "general,150,150\n";
    for (const int pass : {1, 2}) {
        for (const std::size_t failAfter : {std::size_t{5}, std::size_t{70}, csv.size() / 2}) {
            SCOPED_TRACE(testing::Message() << "pass " << pass << ", after " << failAfter);
            FailingSource input(csv, pass, failAfter);
            StringSink output;
            const std::optional<Problem> problem = runBatch(input, output);
            EXPECT_EQ(said(problem), "cannot read the input: Input/output error");
            EXPECT_EQ(problem->kind, Problem::Kind::Failed);
            if (pass == 1) {
                EXPECT_EQ(output.text(), "");
            }
            EXPECT_EQ(output.text().find("general,150,1,"), std::string::npos);
        }
    }
}

// The edition by row, or for every row from --code; the output names it
// where the input did not.
TEST(RunBatch, ChecksEachRowByItsEdition)
{
    const Batch byRow = run("check,code,vv\n"
                            "general,,150\n"
                            "general,gb50010-2010,150\n"
                            "general,gb50010-2002,150\n");
    EXPECT_EQ(byRow.error, "");
    EXPECT_EQ(byRow.output, "check,code,vv,vu,psv,psvmin,utilisation,warnings\r\n"
                            "general,,150,119.42,0.2793,0.0952,1.256,Dear！Vu<v 请您调整配筋！\r\n"
                            "general,gb50010-2010,150,102.55,0.2793,0.1257,1.463,"
                            "Dear！Vu<V（GB 50010-2010 第 6.3.4 条），请您调整配筋！\r\n"
                            "general,gb50010-2002,150,113.63,0.2793,0.1257,1.320,"
                            "Dear！Vu<V（GB 50010-2002 第 7.5.4 条），请您调整配筋！\r\n");

    // An empty cell takes --code's edition; without a code column the
    // output gains one.
    const BatchOptions g10{Edition::Gb50010_2010, true, false};
    EXPECT_EQ(run("check,code,vv\ngeneral,,150\n", g10).output,
              "check,code,vv,vu,psv,psvmin,utilisation,warnings\r\n"
              "general,,150,102.55,0.2793,0.1257,1.463,"
              "Dear！Vu<V（GB 50010-2010 第 6.3.4 条），请您调整配筋！\r\n");
    EXPECT_EQ(run("check,vv\ngeneral,100\n", g10).output,
              "check,vv,code,vu,psv,psvmin,utilisation,warnings\r\n"
              "general,100,gb50010-2010,102.55,0.2793,0.1257,0.975,\r\n");
}

// A file with torsion columns gains the outer leg and the longitudinal bars
// needed, empty on the other rows; its warnings are the torsion check's.
// The beam is the published example quoted with the torsion check (A1,req
// 41.61 mm² by GB 50010-2002).
TEST(RunBatch, MixesKindsWithTheTorsionColumns)
{
    const Batch mixed = run("check,code,vv,t,b,h,c,d,s\n"
                            "general,gb50010-2002,100,,,,,,\n"
                            "torsion,gb50010-2002,85,20,300,500,30,8,100\n"
                            "torsion,gb50010-2002,85,20,300,500,30,6,100\n");
    EXPECT_EQ(mixed.error, "");
    EXPECT_EQ(mixed.output,
              "check,code,vv,t,b,h,c,d,s,a1req,astlreq,vu,psv,psvmin,utilisation,warnings\r\n"
              "general,gb50010-2002,100,,240,350,20,8,150,,,113.63,0.2793,0.1257,0.880,\r\n"
              "torsion,gb50010-2002,85,20,300,500,30,8,100,41.61,416.20,,0.3351,0.1907,0.828,\r\n"
              "torsion,gb50010-2002,85,20,300,500,30,6,100,41.61,416.20,,0.1885,0.1907,1.472,"
              "Dear！外侧单肢箍筋所需面积 41.61 mm² 大于实配面积（GB 50010-2002 第 7.6.8 条），"
              "请您调整配筋！ | Dear！配箍率小于剪扭构件最小配箍率 0.28ft/fyv（GB 50010-2002 "
              "第 10.2.12 条），请调整！\r\n");
}

// A column's row beside a beam's: a blank aa is each family's own opening
// text (the beam's 1000, the column's none, so another member's λ is 1.5
// and Vu = (1.75 / 2.5 ft b h0 + 0.07 N + fyv Asv/s h0) = 194.25 kN), the
// column gains vc, and a column writes no minimum ratio.
TEST(RunBatch, MixesBeamsAndColumns)
{
    const Batch mixed = run("check,code,vv,b,h,a,c,fyv,s,aa,nn,frame\n"
                            "concentrated,gb50010-2010,150,300,400,40,30,270,150,,,\n"
                            "compression,gb50010-2010,150,300,400,40,30,270,150,,300,0\n");
    EXPECT_EQ(mixed.error, "");
    EXPECT_EQ(mixed.output,
              "check,code,vv,b,h,a,c,fyv,s,aa,nn,frame,vc,vu,psv,psvmin,utilisation,warnings\r\n"
              "concentrated,gb50010-2010,150,300,400,40,30,270,150,1000,,1,,136.69,0.2234,0.1271,"
              "1.097,Dear！Vu<V（GB 50010-2010 第 6.3.4 条），请您调整配筋！\r\n"
              "compression,gb50010-2010,150,300,400,40,30,270,150,,300,0,,194.25,0.2234,,0.772,"
              "\r\n");
}

// With design, every row gains the required Asv/s and the lightest passing
// arrangement; a row whose design stops leaves them empty.
TEST(RunBatch, DesignsEveryRow)
{
    const BatchOptions design{Edition::Gbj10_89, false, true};
    const Batch batch = run("check,vv\ngeneral,150\ngeneral,50\n", design);
    EXPECT_EQ(batch.error, "");
    // The worked example's table: 2φ10@160 gives 0.9817 mm²/mm, the least
    // of the passing rows (2φ8@100 gives 1.0053).
    EXPECT_EQ(batch.output,
              "check,vv,vu,psv,psvmin,utilisation,required,design_n,design_d,design_s,warnings\r\n"
              "general,150,119.42,0.2793,0.0952,1.256,0.9784,2,10,160,Dear！Vu<v 请您调整配筋！\r\n"
              "general,50,,,,,,,,,Dear！请您按构造要求配筋即可！\r\n");
}

// A file that changes between the two passes (another program writes it, or
// the output is appended to it) is read again with every check: a row that
// no longer fits the header stops the batch instead of being indexed past
// its fields.
class ChangingSource final : public ByteSource {
public:
    ChangingSource(std::string first, std::string second)
        : passes_{std::move(first), std::move(second)}
    {
    }
    std::size_t read(char* buffer, std::size_t size) override
    {
        const std::string& text = passes_[pass_];
        const std::size_t count = std::min(size, text.size() - offset_);
        std::copy_n(text.data() + offset_, count, buffer);
        offset_ += count;
        return count;
    }
    bool rewind() override
    {
        pass_ = 1;
        offset_ = 0;
        return true;
    }

private:
    std::array<std::string, 2> passes_;
    std::size_t pass_ = 0;
    std::size_t offset_ = 0;
};

TEST(RunBatch, ChecksEveryRecordAgainInTheSecondPass)
{
    const std::string valid = "check,vv,b\ngeneral,150,240\ngeneral,100,240\n";
    const std::string gbk = "member,check\n\xC1\xBA,general\n"; // 梁
    // clang-format off
    for (const auto& [first, changed] : std::initializer_list<std::pair<std::string, std::string>>{
             {valid, valid + "general\n"},                          // a short row appended
             {valid, valid + "general,1,2,3,4,5\n"},                // a long one
             {valid, "check,vv,b\ngeneral,150,240\nshear,1,2\n"}, // an unknown check
             {valid, valid + "\xC1\xBA,1,2\n"},                     // no longer UTF-8
             {gbk,   "member,check\n\xC1\xFF,general\n"},           // no longer GBK
             {gbk,   "member,check\nKL-1,general\n"},                // now UTF-8 throughout
         }) {
        // clang-format on
        SCOPED_TRACE(changed);
        ChangingSource input(first, changed);
        StringSink output;
        const std::optional<Problem> problem = runBatch(input, output);
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(problem->kind, Problem::Kind::Failed);
        EXPECT_NE(problem->detail.find("the input changed while it was read"), std::string::npos);
    }
}

// The header is read again too: the rows are checked by the first pass's
// column map, so a header changed between the passes stops the batch before
// anything is written, as a changed row does; one read the same in other
// bytes (a blank line before it, a quoted name) is the same header.
struct ChangedHeaderCase {
    const char* name;
    const char* first;  // the file as the first pass reads it
    const char* second; // and as the second does
    const char* error;  // empty: the batch runs as on the second alone
};

void PrintTo(const ChangedHeaderCase& row, std::ostream* os)
{
    *os << row.name;
}

class ChangedHeader : public ::testing::TestWithParam<ChangedHeaderCase> {};

TEST_P(ChangedHeader, StopsTheBatchWithTheLineAtFault)
{
    ChangingSource input(GetParam().first, GetParam().second);
    StringSink output;
    const std::optional<Problem> problem = runBatch(input, output);
    EXPECT_EQ(said(problem), GetParam().error);
    if (problem) {
        EXPECT_EQ(problem->kind, Problem::Kind::Failed);
        EXPECT_EQ(output.text(), "");
    } else {
        EXPECT_EQ(output.text(), run(GetParam().second).output);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Files, ChangedHeader, ::testing::Values(
    ChangedHeaderCase{"Renamed",       "check,vv,b\ngeneral,150,240\n", "check,vv,h\ngeneral,150,240\n",
                      "line 1: column 3 of the header is \"h\" where it was \"b\" (the input changed while it was read)"},
    ChangedHeaderCase{"Reordered",     "check,vv,b\ngeneral,150,240\n", "check,b,vv\ngeneral,240,150\n",
                      "line 1: column 2 of the header is \"b\" where it was \"vv\" (the input changed while it was read)"},
    ChangedHeaderCase{"CheckMoved",    "check,vv\ngeneral,150\n",       "vv,check\n150,general\n",
                      "line 1: column 1 of the header is \"vv\" where it was \"check\" (the input changed while it was read)"},
    ChangedHeaderCase{"ColumnAdded",   "check,vv\ngeneral,150\n",       "check,vv,b\ngeneral,150,240\n",
                      "line 1: the header has 3 columns where it had 2 (the input changed while it was read)"},
    ChangedHeaderCase{"ColumnDropped", "check,vv,b\ngeneral,150,240\n", "check,vv\ngeneral,150\n",
                      "line 1: the header has 2 columns where it had 3 (the input changed while it was read)"},
    ChangedHeaderCase{"CodeForAField", "check,vv,b\ngeneral,150,\n",     "check,vv,code\ngeneral,150,\n",
                      "line 1: column 3 of the header is \"code\" where it was \"b\" (the input changed while it was read)"},
    ChangedHeaderCase{"LineMoved",     "check,vv\ngeneral,150\n",       "\ncheck,xx\ngeneral,150\n",
                      "line 2: column 2 of the header is \"xx\" where it was \"vv\" (the input changed while it was read)"},
    ChangedHeaderCase{"BlankLineAdded", "check,vv\ngeneral,150\n",      "\r\n\ncheck,vv\ngeneral,150\n", ""},
    ChangedHeaderCase{"NameQuoted",    "check,vv\ngeneral,150\n",       "\"check\",vv\ngeneral,150\n",  ""},
    ChangedHeaderCase{"RowsChanged",   "check,vv\ngeneral,150\n",       "check,vv\ngeneral,100\nconcentrated,80\n", ""}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

struct MalformedCase {
    const char* name;
    const char* csv;
    const char* error;
};

void PrintTo(const MalformedCase& row, std::ostream* os)
{
    *os << row.name;
}

class MalformedBatch : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedBatch, StopsWithTheLineAndNoOutput)
{
    const Batch batch = run(GetParam().csv);
    EXPECT_EQ(batch.error, GetParam().error);
    EXPECT_EQ(batch.kind, Problem::Kind::Malformed);
    EXPECT_EQ(batch.output, "");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Files, MalformedBatch, ::testing::Values(
    MalformedCase{"Empty",          "",                               "line 1: the input is empty; it needs a header row"},
    MalformedCase{"NoCheckColumn",  "vv,b\n150,240\n",                "line 1: the header has no \"check\" column"},
    MalformedCase{"UnknownColumn",  "check,vv,width\ngeneral,1,2\n",  "line 1: unknown column \"width\""},
    MalformedCase{"RepeatedColumn", "check,vv,vv\ngeneral,1,2\n",     "line 1: column \"vv\" is given twice"},
    MalformedCase{"UnknownCheck",   "check,vv\ngeneral,1\nshear,2\n", "line 3: unknown check \"shear\" (expected general, concentrated, torsion, concentrated-torsion, compression or tension)"},
    MalformedCase{"ShortRow",       "check,vv\ngeneral\n",            "line 2: 1 fields where the header has 2"},
    MalformedCase{"TorsionUnderGbj", "check,vv,t\ngeneral,1,\ntorsion,85,20\n", "line 3: gbj10-89 is not covered for torsion"},
    MalformedCase{"ColumnUnderGbj", "check,vv,nn,hn\ncompression,170,712,3000\n", "line 2: gbj10-89 is not covered for compression"},
    MalformedCase{"SeismicTorsion", "check,code,seismic,vv,t\nconcentrated-torsion,gb50010-2010,2,85,20\n",
                  "line 2: a check in torsion is non-seismic (seismic grade \"2\")"},
    MalformedCase{"OpenQuote",      "check,vv\ngeneral,\"150\n",      "line 2: a quoted field is not closed"},
    MalformedCase{"SymbolForField", "check,V\ngeneral,150\n",        "line 1: unknown column \"V\" (did you mean vv?)"},
    MalformedCase{"UnknownCode",    "check,code,vv\ngeneral,gb50010-2010,150\ngeneral,GB50010,150\n",
                  "line 3: unknown code \"GB50010\" (expected gbj10-89, gb50010-2002 or gb50010-2010)"},
    MalformedCase{"RepeatedCode",   "check,code,code\ngeneral,,\n",     "line 1: column \"code\" is given twice"},
    // A GBK file's texts are told as they read: 备注 B1B8 D7A2, 梁 C1BA.
    MalformedCase{"GbkColumn",      "check,vv,\xB1\xB8\xD7\xA2\ngeneral,1,2\n", "line 1: unknown column \"备注\""},
    MalformedCase{"GbkCheck",       "check,vv\ngeneral,1\n\xC1\xBA,2\n",
                  "line 3: unknown check \"梁\" (expected general, concentrated, torsion, concentrated-torsion, compression or tension)"}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

} // namespace
} // namespace tovrane::cli
