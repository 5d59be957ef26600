// The inputs file: every text comes back exactly, and a file that does not
// read says which line and why.

#include "records/inputs_file.h"

#include <gtest/gtest.h>

namespace tovrane {
namespace {

TEST(InputsFile, GivesBackEveryTextExactly)
{
    SavedInputs saved{CheckKind::Concentrated, kDefaultEdition, openingInputs(), {}};
    saved.inputs.vv = " 150";   // untrimmed
    saved.inputs.b = "240,5";   // a comma
    saved.inputs.c = "C\"20\""; // quotes
    saved.inputs.h = "三百五";  // Chinese
    saved.inputs.sb = "";       // empty
    const std::string text = writeInputsFile({&saved, 1});
    EXPECT_TRUE(text.starts_with("check,vv,fyv,c,b,h,a,hf,hff,n,d,s,asb,sb,aa\r\n"
                                 "concentrated, 150,210,\"C\"\"20\"\"\",\"240,5\",三百五,"));
    const auto read = readInputsFile(text);
    ASSERT_TRUE(std::holds_alternative<InputsFile>(read));
    // The empty cell reads as the field's opening text, as the batch checks
    // it, and is written back empty.
    SavedInputs expected = saved;
    expected.inputs.sb = openingText("sb");
    expected.blankInFile.set(inputIndex(&DesignInputs::sb));
    EXPECT_EQ(std::get<InputsFile>(read).beams, std::vector<SavedInputs>{expected});
    EXPECT_EQ(writeInputsFile(std::get<InputsFile>(read).beams), text);
}

// A blank cell is checked as the batch checks it, and written back blank
// unless it is edited.
TEST(InputsFile, ReadsABlankCellAsTheOpeningTextAndKeepsItBlank)
{
    const std::string text = "check,vv,c,b,aa\r\nconcentrated,150,,,\r\n";
    const auto read = readInputsFile(text);
    ASSERT_TRUE(std::holds_alternative<InputsFile>(read));
    std::vector<SavedInputs> beams = std::get<InputsFile>(read).beams;
    EXPECT_EQ(beams[0].inputs.c, "20");
    EXPECT_EQ(beams[0].inputs.b, "240");
    EXPECT_EQ(beams[0].inputs.aa, "1000"); // never left empty, as a batch's row is not
    EXPECT_TRUE(
        writeInputsFile(beams).ends_with("concentrated,150,210,,,350,35,0,0,2,8,150,0,45,\r\n"))
        << writeInputsFile(beams);
    // A column the file had, all empty, is kept.
    const auto withTorsion = readInputsFile("check,code,vv,ccor\r\ntorsion,gb50010-2010,85,\r\n");
    ASSERT_TRUE(std::holds_alternative<InputsFile>(withTorsion));
    EXPECT_EQ(std::get<InputsFile>(withTorsion).beams[0].inputs.ccor, "25");
    EXPECT_TRUE(
        writeInputsFile(std::get<InputsFile>(withTorsion).beams).ends_with(",0,45,1000,\r\n"))
        << writeInputsFile(std::get<InputsFile>(withTorsion).beams);
    beams[0].inputs.b = "300";
    EXPECT_TRUE(
        writeInputsFile(beams).ends_with("concentrated,150,210,,300,350,35,0,0,2,8,150,0,45,\r\n"))
        << writeInputsFile(beams);
}

// A column's blank aa is its own opening text, none, and is written back
// blank; a beam's beside it still opens with 1000.
TEST(InputsFile, ReadsAColumnsBlankCellAsItsOwnOpeningText)
{
    const auto read = readInputsFile("check,code,vv,aa,nn,frame\r\n"
                                     "compression,gb50010-2010,150,,300,0\r\n"
                                     "concentrated,gb50010-2010,150,,,\r\n");
    ASSERT_TRUE(std::holds_alternative<InputsFile>(read));
    const std::vector<SavedInputs>& beams = std::get<InputsFile>(read).beams;
    EXPECT_EQ(beams[0].inputs.aa, "");
    EXPECT_EQ(beams[1].inputs.aa, "1000");
    const std::string written = writeInputsFile(beams);
    EXPECT_NE(
        written.find("compression,gb50010-2010,150,210,20,240,350,35,0,0,2,8,150,0,45,,300,0"),
        std::string::npos)
        << written;
    const auto again = readInputsFile(written);
    ASSERT_TRUE(std::holds_alternative<InputsFile>(again));
    EXPECT_EQ(std::get<InputsFile>(again).beams[0].inputs.aa, "");
    EXPECT_EQ(std::get<InputsFile>(again).beams[1].inputs.aa, "1000");
}

// A project: many beams, each named, of any edition; each comes back as it
// was, in its order, and the columns a file needs are written only then.
TEST(InputsFile, GivesBackAProjectOfManyBeams)
{
    std::vector<SavedInputs> beams(3, {CheckKind::General, kDefaultEdition, openingInputs(), {}});
    beams[0].member = "KL-1 支座";
    beams[1].kind = CheckKind::Concentrated;
    beams[1].edition = Edition::Gb50010_2010;
    beams[1].inputs.vv = "150";
    beams[2].member = "KL-3, 跨中";
    const std::string text = writeInputsFile(beams);
    EXPECT_TRUE(text.starts_with("check,code,member,vv,")) << text;
    const auto read = readInputsFile(text);
    ASSERT_TRUE(std::holds_alternative<InputsFile>(read));
    EXPECT_EQ(std::get<InputsFile>(read).beams, beams);
}

TEST(InputsFile, ReadsABatchRowAndFillsTheFieldsItLacks)
{
    const auto read = readInputsFile("\xEF\xBB\xBF"
                                     "vv,check,b\n150,general,300\n");
    ASSERT_TRUE(std::holds_alternative<InputsFile>(read));
    DesignInputs expected = openingInputs();
    expected.vv = "150";
    expected.b = "300";
    EXPECT_EQ(std::get<InputsFile>(read).beams.at(0).inputs, expected);
}

// The edition rides in a code column, written only when it is not the
// default, so a file of the default edition keeps its shape.
TEST(InputsFile, KeepsTheEdition)
{
    const SavedInputs saved{CheckKind::General, Edition::Gb50010_2010, openingInputs(), {}};
    const std::string text = writeInputsFile({&saved, 1});
    EXPECT_TRUE(text.starts_with("check,code,vv,")) << text;
    const auto read = readInputsFile(text);
    ASSERT_TRUE(std::holds_alternative<InputsFile>(read));
    EXPECT_EQ(std::get<InputsFile>(read).beams.at(0).edition, Edition::Gb50010_2010);
    // An empty cell is the default edition, as in the batch.
    const auto empty = readInputsFile("check,code,vv\ngeneral,,150\n");
    ASSERT_TRUE(std::holds_alternative<InputsFile>(empty));
    EXPECT_EQ(std::get<InputsFile>(empty).beams.at(0).edition, kDefaultEdition);
}

// A spreadsheet on Chinese Windows saves its CSV in GBK: a file that is not
// UTF-8 is read as GBK, and written back in the encoding it was read in.
struct EncodedCase {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
};

void PrintTo(const EncodedCase& row, std::ostream* os)
{
    *os << row.name;
}

class EncodedInputsFile : public ::testing::TestWithParam<EncodedCase> {};

TEST_P(EncodedInputsFile, ReadsTheMembersAndWritesThemBackInTheFilesEncoding)
{
    const auto read = readInputsFile(GetParam().bytes);
    ASSERT_TRUE(std::holds_alternative<InputsFile>(read)) << std::get<InputsFileProblem>(read).what;
    const InputsFile& file = std::get<InputsFile>(read);
    EXPECT_EQ(file.encoding, GetParam().encoding);
    ASSERT_EQ(file.beams.size(), 2u);
    EXPECT_EQ(file.beams[0].member, "KL-1 支座");
    EXPECT_EQ(file.beams[1].member, "跨中");

    const auto written = writeInputsFile(file.beams, file.encoding);
    ASSERT_TRUE(std::holds_alternative<std::string>(written));
    const std::string& bytes = std::get<std::string>(written);
    EXPECT_NE(bytes.find(GetParam().encoding == TextEncoding::Gbk ? ",KL-1 \xD6\xA7\xD7\xF9,"
                                                                  : ",KL-1 支座,"),
              std::string::npos)
        << bytes;
    const auto again = readInputsFile(bytes);
    ASSERT_TRUE(std::holds_alternative<InputsFile>(again));
    EXPECT_EQ(std::get<InputsFile>(again).beams, file.beams);
    EXPECT_EQ(std::get<InputsFile>(again).encoding, file.encoding);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Files, EncodedInputsFile, ::testing::Values(
    EncodedCase{"Utf8",         "member,check\r\nKL-1 支座,general\r\n跨中,general\r\n",             TextEncoding::Utf8},
    EncodedCase{"Utf8WithMark", "\xEF\xBB\xBFmember,check\r\nKL-1 支座,general\r\n跨中,general\r\n", TextEncoding::Utf8},
    // 支座 D6A7 D7F9, 跨中 BFE7 D6D0.
    EncodedCase{"Gbk",          "member,check\r\nKL-1 \xD6\xA7\xD7\xF9,general\r\n\xBF\xE7\xD6\xD0,general\r\n",
                TextEncoding::Gbk}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

// A character typed since that GBK has no code for is named, not dropped.
TEST(InputsFile, NamesACharacterGbkCannotHold)
{
    SavedInputs saved{CheckKind::General, kDefaultEdition, openingInputs(), "梁"};
    saved.inputs.b = "300²";
    const auto written = writeInputsFile({&saved, 1}, TextEncoding::Gbk);
    ASSERT_TRUE(std::holds_alternative<UnrepresentableCharacter>(written));
    EXPECT_EQ(std::get<UnrepresentableCharacter>(written).codePoint, U'²');
}

struct BrokenCase {
    const char* name;
    std::string text;
    std::size_t line;
    std::string what;
};

void PrintTo(const BrokenCase& row, std::ostream* os)
{
    *os << row.name;
}

class BrokenInputsFile : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenInputsFile, NamesTheLineAndTheFault)
{
    const auto read = readInputsFile(GetParam().text);
    ASSERT_TRUE(std::holds_alternative<InputsFileProblem>(read));
    EXPECT_EQ(std::get<InputsFileProblem>(read).line, GetParam().line);
    EXPECT_EQ(std::get<InputsFileProblem>(read).what, GetParam().what);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Files, BrokenInputsFile, ::testing::Values(
    BrokenCase{"Empty",         "",                                    1, "文件是空的，缺少标题行"},
    BrokenCase{"HeaderOnly",    "check,vv\n",                          1, "输入文件应当有标题行和至少一行数据"},
    BrokenCase{"ThirdRowShort", "check,vv\ngeneral,1\ngeneral\n",      3, "有 1 个字段，标题行有 2 个"},
    BrokenCase{"UnknownColumn", "check,width\ngeneral,240\n",          1, "未知的列“width”"},
    BrokenCase{"MistypedColumn","check,V\ngeneral,150\n",              1, "未知的列“V”（是否应为 vv？）"},
    BrokenCase{"RepeatedColumn","check,vv,vv\ngeneral,1,2\n",          1, "列“vv”重复"},
    BrokenCase{"NoCheck",       "vv\n150\n",                           1, "缺少 check 列"},
    BrokenCase{"UnknownCheck",  "check,vv\nshear,150\n",               2, "验算类型“shear”应为 general、concentrated、torsion、concentrated-torsion、compression 或 tension"},
    // A row the batch refuses is refused here too, the same line at fault.
    BrokenCase{"GradeUnderGbj", "check,seismic\ngeneral,0\ngeneral,2\n", 3, "GBJ 10-89 没有框架梁的抗震验算条文，抗震等级“2”只能为 0"},
    BrokenCase{"UnknownGrade",  "check,code,seismic\ngeneral,gb50010-2010,5\n", 2, "抗震等级“5”应为 0、1、2、3 或 4"},
    BrokenCase{"TorsionUnderGbj", "check,t\ntorsion,20\n",              2, "本程序未包括 GBJ 10-89 的剪扭构件验算（验算类型“torsion”）"},
    BrokenCase{"SeismicTorsion", "check,code,seismic,t\ntorsion,gb50010-2010,2,20\n", 2, "剪扭构件验算只按非抗震组合进行，抗震等级“2”应为 0"},
    BrokenCase{"ShortRow",      "check,vv,b\ngeneral,150\n",           2, "有 2 个字段，标题行有 3 个"},
    BrokenCase{"NotUtf8NorGbk", "check,vv\ngeneral,\xB1\n",            2, "既不是 UTF-8 也不是 GBK 编码的文本"},
    BrokenCase{"MarkedButGbk",  "\xEF\xBB\xBF" "check,vv\ngeneral,\xB1\xB0\n", 2, "以 UTF-8 的字节顺序标记开头，却不是 UTF-8 编码的文本"},
    BrokenCase{"OpenQuote",     "check,vv\ngeneral,\"150\n",           2, "CSV 格式有误（a quoted field is not closed）"},
    BrokenCase{"UnknownCode",   "check,code\ngeneral,gb50010\n",        2, "规范“gb50010”应为 gbj10-89、gb50010-2002 或 gb50010-2010"},
    BrokenCase{"LineFeed",      "check,vv\ngeneral,\"1\n50\"\n",     2, "列“vv”的内容含有换行"},
    BrokenCase{"CrLf",          "check,b\r\ngeneral,\"2\r\n40\"\r\n",  2, "列“b”的内容含有换行"},
    BrokenCase{"CarriageReturn","check,vv\ngeneral,1\r50\n",           2, "列“vv”的内容含有换行"}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

} // namespace
} // namespace tovrane
