// The calculation book: what a checker must find in it, and that no input
// text can break out of the page.

#include "../engine/step_matchers.h"
#include "book/calculation_book.h"
#include "book/html.h"
#include "book/section_drawing.h"
#include "engine/run_check.h"
#include "engine/traced.h"
#include "engine/working.h"

#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <cmath>
#include <sstream>

namespace tovrane::book {
namespace {

using Changes = std::vector<std::pair<std::string, std::string>>;
using test::inputsWith;

std::string bookFor(CheckKind kind, const DesignInputs& inputs, bool withDesign = false,
                    Edition edition = kDefaultEdition)
{
    return renderCalculationBook(
        bookOf(edition, kind, inputs, withDesign, "2002.09.0007", "2026-12-13"));
}

void expectHolds(const std::string& html, std::initializer_list<std::string_view> parts)
{
    for (const std::string_view part : parts)
        EXPECT_NE(html.find(part), std::string::npos) << "missing: " << part;
}

TEST(CalculationBook, HoldsWhatACheckerReads)
{
    const std::string html = bookFor(CheckKind::General, inputsWith({{"vv", "150"}}), true);
    expectHolds(html,
                {
                    "<!DOCTYPE html>", "size: A4", "Tovrane 2002.09.0007", "2026-12-13",
                    "一般矩形、T形和工字形梁", "<svg",
                    "350 − 35", // h0 with the numbers put in
                    // One precision rule: Vu as the window shows it, V/Vu to three
                    // decimals, other intermediate values to four significant digits.
                    "<td class=\"num\">119.42 kN</td>", "<td class=\"num\">1.256</td>",
                    "<td class=\"num\">44.334 kN</td>", // Tsv, the digits of 44334 N
                    "<td class=\"num\">1.313</td>",     // hw/b
                    "150.00 kN &gt; <i>V<sub>u</sub></i> = 119.42 kN，<b class=\"fail\">不满足</b>",
                    "Dear！Vu&lt;v 请您调整配筋！", "<i>V/V<sub>u</sub></i> = 1.256",
                    "<i>ρ<sub>sv</sub></i> = 0.2793% ≥", "0.9784 mm²/mm",
                    "<td class=\"num\">100</td>", "箍筋抗剪计算书（GBJ 10-89）",
                    "表中未核对", // this edition's check has no spacing or diameter rules
                });
}

// The book is a document one files: who and what it is for on the first
// page and at the head of every printed page, page numbers at the foot, and
// the lines where the engineer, the checker and the approver sign.
TEST(CalculationBook, IsADocumentToSign)
{
    BookContent content = bookOf(Edition::Gb50010_2010, CheckKind::General,
                                 inputsWith({{"vv", "150"}}), false, "2002.09.0007", "2026-12-13");
    content.heading = {"综合楼 \"A\" 座", "KL-3 支座", "张工"};
    const std::string html = renderCalculationBook(content);
    expectHolds(html, {
                          "<td class=\"name\">工程名称：</td><td>综合楼 &quot;A&quot; 座</td>",
                          "<td class=\"name\">构件：</td><td>KL-3 支座</td>",
                          "@top-left { content: \"工程：综合楼 \\22 A\\22  座\"",
                          "@top-right { content: \"构件：KL-3 支座\"",
                          "counter(page) \" 页 共 \" counter(pages)",
                          "六、签字",
                          "<td>计算：</td><td class=\"line\">张工</td><td>日期：</td><td "
                          "class=\"line\">2026-12-13</td>",
                          "<td>校核：</td><td class=\"line\"></td>",
                          "<td>审核：</td>",
                      });
}

struct CssCase {
    const char* name;
    std::string text;
    std::string css;
};

void PrintTo(const CssCase& row, std::ostream* os)
{
    *os << row.name;
}

class CssString : public ::testing::TestWithParam<CssCase> {};

// A name typed by the user cannot end the CSS string or the style element.
TEST_P(CssString, EscapesWhatCouldEndIt)
{
    EXPECT_EQ(cssString(GetParam().text), GetParam().css);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, CssString, ::testing::Values(
    CssCase{"Plain",     "KL-3 支座",           "\"KL-3 支座\""},
    CssCase{"Quote",     "a\"b",                "\"a\\22 b\""},
    CssCase{"Backslash", "a\\b",               "\"a\\5C b\""},
    CssCase{"EndOfStyle", "</style><script>",  "\"\\3C /style\\3E \\3C script\\3E \""},
    CssCase{"LineBreak", "a\nb",                "\"a\\0A b\""}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

// The working speaks in engineering symbols: no input field's name (vv,
// hff, asb, sb) and no "limit" reaches a formula of any edition's book.
TEST(CalculationBook, WritesFormulasInEngineeringSymbols)
{
    for (const EditionName& edition : kEditionNames) {
        for (const CheckKind kind : {CheckKind::General, CheckKind::Concentrated}) {
            const std::string html =
                bookFor(kind, inputsWith({{"vv", "150"}, {"asb", "201.1"}, {"hff", "80"}}), false,
                        edition.edition);
            for (std::size_t at = html.find("<td class=\"formula\">"); at != std::string::npos;
                 at = html.find("<td class=\"formula\">", at + 1)) {
                // The cell's text, tags left out, cut into words.
                std::string text;
                bool inTag = false;
                for (const char ch : html.substr(at + 1, html.find("</td>", at) - at - 1)) {
                    inTag = ch == '<' || (inTag && ch != '>');
                    if (!inTag && ch != '>')
                        text += std::isalnum(static_cast<unsigned char>(ch)) ? ch : ' ';
                }
                std::istringstream words(text);
                for (std::string word; words >> word;) {
                    for (const char* name : {"vv", "hff", "asb", "sb", "limit"})
                        EXPECT_NE(word, name) << text;
                }
            }
        }
    }
}

// A later edition names itself, cites a clause on every line of the
// working, and compares the spacing and diameter with its rules.
TEST(CalculationBook, CitesTheEditionsClauses)
{
    const std::string html = bookFor(CheckKind::Concentrated,
                                     inputsWith({{"vv", "187.5"},
                                                 {"b", "250"},
                                                 {"h", "700"},
                                                 {"c", "30"},
                                                 {"fyv", "270"},
                                                 {"aa", "1500"}}),
                                     true, Edition::Gb50010_2010);
    expectHolds(html, {
                          "箍筋抗剪计算书（GB 50010-2010）",
                          "按 GB 50010-2010 验算",
                          "<th width=\"10%\">条文</th></tr></thead>",
                          "<td class=\"clause\">6.3.1</td>",
                          "<td class=\"clause\">表 9.2.9</td>",
                          "= 594.34 kN，<b class=\"ok\">满足</b>",
                          "<i>s</i> = 150 mm ≤ <i>s<sub>max</sub></i> = 250 mm",
                          "已按构造要求核对",
                      });
    EXPECT_EQ(html.find("表中未核对"), std::string::npos);
}

// The page's text without its tags and entities, as a reader sees it.
std::string readText(std::string_view html)
{
    std::string text;
    bool inTag = false;
    for (const char ch : html) {
        inTag = ch == '<' || (inTag && ch != '>');
        if (!inTag && ch != '>')
            text += ch;
    }
    for (const auto& [entity, shown] : {std::pair{"&gt;", ">"}, {"&lt;", "<"}})
        for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity))
            text.replace(at, std::string_view(entity).size(), shown);
    return text;
}

// The line between two markers of the page, as read.
std::string readLine(const std::string& html, std::string_view from, std::string_view to)
{
    const std::size_t start = html.find(from);
    if (start == std::string::npos)
        return {};
    return readText(html.substr(start, html.find(to, start) - start));
}

struct VerdictCase {
    const char* name;
    Edition edition;
    CheckKind kind;
    Changes changes;
    const char* conclusion;
};

void PrintTo(const VerdictCase& row, std::ostream* os)
{
    *os << row.name;
}

class Verdict : public ::testing::TestWithParam<VerdictCase> {};

// The check section ends with its verdict: met or not, as the check's own
// warnings have it, with the governing comparison in numbers as the check
// compares them (forces to two decimals, more where two would read equal).
TEST_P(Verdict, EndsTheCheckSection)
{
    const VerdictCase& c = GetParam();
    const std::string html = bookFor(c.kind, inputsWith(c.changes), false, c.edition);
    const std::string line = readLine(html, "<p class=\"with-check conclusion\">", "</p>");
    EXPECT_EQ(line, c.conclusion);
    const std::size_t conclusion = html.find("<p class=\"with-check conclusion\">");
    EXPECT_LT(html.find("验算</h2>"), conclusion);
    EXPECT_LT(conclusion, html.find("提示</h2>"));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Outcomes, Verdict, ::testing::Values(
    VerdictCase{"CapacityShort",     Edition::Gbj10_89,     CheckKind::General, {{"vv", "150"}},
                "结论：V = 150.00 kN > Vu = 119.42 kN，受剪承载力不满足，须调整配筋。"},
    VerdictCase{"Passes",            Edition::Gbj10_89,     CheckKind::General, {{"vv", "100"}},
                "结论：V = 100.00 kN ≤ Vu = 119.42 kN，ρsv = 0.2793% ≥ ρsv,min = 0.0952%，满足。"},
    // Vu as shown equals the force at two decimals: the check passes it.
    VerdictCase{"EqualAsShown",      Edition::Gbj10_89,     CheckKind::General, {{"vv", "119.42"}},
                "结论：V = 119.42 kN ≤ Vu = 119.42 kN，ρsv = 0.2793% ≥ ρsv,min = 0.0952%，满足。"},
    // A force above the shown Vu by less than two decimals show: as many as tell them apart.
    VerdictCase{"ShortInTheThirdDecimal", Edition::Gbj10_89, CheckKind::General, {{"vv", "119.424"}},
                "结论：V = 119.424 kN > Vu = 119.42 kN，受剪承载力不满足，须调整配筋。"},
    VerdictCase{"SignedForce",       Edition::Gbj10_89,     CheckKind::General, {{"vv", "-150"}},
                "结论：V = 150.00 kN > Vu = 119.42 kN，受剪承载力不满足，须调整配筋。"},
    VerdictCase{"DetailingSuffices", Edition::Gbj10_89,     CheckKind::General, {{"vv", "50"}},
                "结论：V = 50.00 kN ≤ Vc = 52.92 kN，按构造配箍即可，满足。"},
    VerdictCase{"DetailingRulesMet", Edition::Gb50010_2010, CheckKind::General, {{"vv", "40"}},
                "结论：V = 40.00 kN ≤ Vc = 58.21 kN，按构造配箍即可，s = 150 mm ≤ smax = 300 mm，d = 8 mm ≥ dmin = 6 mm，满足。"},
    VerdictCase{"DetailingSpacing",  Edition::Gb50010_2010, CheckKind::General, {{"vv", "40"}, {"s", "350"}},
                "结论：s = 350 mm > smax = 300 mm，箍筋最大间距不满足，须调整配筋。"},
    VerdictCase{"MinimumRatio",      Edition::Gbj10_89,     CheckKind::General, {{"vv", "60"}, {"d", "4"}, {"s", "300"}},
                "结论：ρsv = 0.0349% < ρsv,min = 0.0952%，最小配箍率不满足，须调整配筋。"},
    VerdictCase{"Diameter",          Edition::Gb50010_2002, CheckKind::Concentrated, {{"vv", "80"}, {"aa", "600"}, {"d", "4"}, {"s", "50"}},
                "结论：d = 4 mm < dmin = 6 mm，箍筋最小直径不满足，须调整配筋。"},
    // The section limit governs; what else fails is named after it.
    VerdictCase{"SectionFirst",      Edition::Gb50010_2010, CheckKind::General, {{"vv", "300"}, {"b", "120"}, {"h", "1200"}, {"s", "350"}},
                "结论：V = 300.00 kN > 0.2 βc fc b h0 = 268.42 kN，截面限制条件不满足；受剪承载力、箍筋最大间距亦不满足，须调整截面尺寸或混凝土强度等级。"},
    VerdictCase{"StoppedOnInputs",   Edition::Gb50010_2010, CheckKind::General, {{"vv", "150"}, {"c", "22"}},
                "结论：输入有误，未进行验算，无结论（见“提示”）。"},
    VerdictCase{"NoForce",           Edition::Gbj10_89,     CheckKind::Concentrated, {},
                "结论：输入有误，未进行验算，无结论（见“提示”）。"}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

// A seismic frame beam's end: a published design text's beam (GB 50010-2010,
// grade 2, 300 × 650, a 40, C25, fyv 300, ln 6.9 m, ΣMb 813 kN·m,
// VGb 110 kN: Vb = 251.39 kN), 2 legs of 8 mm at 100 mm.
const Changes kSeismicBeam{{"seismic", "2"}, {"b", "300"},   {"h", "650"},   {"a", "40"},
                           {"c", "25"},      {"fyv", "300"}, {"s", "100"},   {"ln", "6900"},
                           {"mbl", "-413"},  {"mbr", "400"}, {"vgb", "110"}, {"dl", "20"}};

Changes seismicBeamWith(Changes more)
{
    Changes changes = kSeismicBeam;
    changes.insert(changes.end(), more.begin(), more.end());
    return changes;
}

// The book names the grade in its title and running head, derives the
// design shear, judges the seismic rules with their clauses and gives the
// hinge zone's detailing as a table to tick.
TEST(SeismicBook, DerivesTheDesignShearAndTicksTheHingeZone)
{
    const std::string html =
        bookFor(CheckKind::General, inputsWith(kSeismicBeam), false, Edition::Gb50010_2010);
    expectHolds(html, {
                          "<h1>箍筋抗剪计算书（GB 50010-2010 · 抗震二级）</h1>",
                          "验算框架梁梁端斜截面受剪承载力（抗震二级）",
                          "@top-right { content: \"抗震二级\"; ",
                          "<h2 class=\"new-page\">三、梁端剪力设计值</h2>",
                          "<h2>四、计算过程</h2>",
                          "<h2>五、验算</h2>",
                          "<h2>六、梁端箍筋加密区</h2>",
                          "<h2>七、提示</h2>",
                          "八、签字",
                      });
    EXPECT_EQ(readLine(html, "<p class=\"equation\">", "</p>"),
              "ηvb = 1.2（第 11.3.2 条）\n"
              "ΣMb = |Mbl| + |Mbr| = |−413| + |400| = 813 kN·m（第 11.3.2 条）\n"
              "ln = ln / 1000 = 6900 / 1000 = 6.9 m（第 11.3.2 条）\n"
              "Vb = ηvb × ΣMb / ln + VGb = 1.2 × 813 / 6.9 + 110 = 251.39 kN（第 11.3.2 条）\n"
              "V = Vb = 251.39 kN\n");
    EXPECT_EQ(
        readLine(html, "<h2>五、验算</h2>", "</ol>"),
        "五、验算\n\n"
        "跨高比（第 11.3.5 条）：ln/h = 10.62 ≥ 4，满足。\n"
        "截面限制条件（第 11.3.3 条）：V = 251.39 kN ≤ 0.2 βc fc b h0 / γRE = 512.40 kN，满足。\n"
        "受剪承载力（第 11.3.4 条）：V = 251.39 kN ≤ Vu = 331.28 kN，满足。\n"
        "最小配箍率（第 11.3.9 条）：ρsv = 0.3351% ≥ ρsv,min = 0.1185%，满足。\n"
        "加密区箍筋最大间距（表 11.3.6-2）：s = 100 mm ≤ sh,max = 100 mm，满足。\n"
        "加密区箍筋最小直径（表 11.3.6-2）：d = 8 mm ≥ dh,min = 8 mm，满足。\n");
    const std::string hinge = readLine(html, "<h2>六、梁端箍筋加密区</h2>", "</table>");
    for (const std::string_view row :
         {"加密区长度（梁两端各）≥ lh = 975 mm见施工图□",
          "箍筋最大间距sh,max = 100 mms = 100 mm满足", "箍筋肢距≤ 250 mm见施工图□",
          "第一个箍筋距框架节点边缘≤ 50 mm见施工图□",
          "加密区以外箍筋间距≤ 2s = 2 × 100 = 200 mm，且满足非抗震最大间距（表 9.2.9）"})
        EXPECT_NE(hinge.find(row), std::string::npos) << row << " in " << hinge;
    // The design table is the hinge zone's.
    const std::string designed =
        bookFor(CheckKind::General, inputsWith(kSeismicBeam), true, Edition::Gb50010_2010);
    EXPECT_NE(designed.find("表中为梁端加密区的箍筋（加密区长度 <i>l<sub>h</sub></i> = 975 mm）"),
              std::string::npos);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Seismic, Verdict, ::testing::Values(
    VerdictCase{"SeismicPasses",        Edition::Gb50010_2010, CheckKind::General, kSeismicBeam,
                "结论：V = 251.39 kN ≤ Vu = 331.28 kN，ρsv = 0.3351% ≥ ρsv,min = 0.1185%，s = 100 mm ≤ sh,max = 100 mm，d = 8 mm ≥ dh,min = 8 mm，满足。"},
    VerdictCase{"SeismicHingeSpacing",  Edition::Gb50010_2010, CheckKind::General, seismicBeamWith({{"s", "150"}}),
                "结论：s = 150 mm > sh,max = 100 mm，加密区箍筋最大间距不满足，须调整配筋。"},
    // The typed force governs where it is above Vb.
    VerdictCase{"SeismicTypedForce",    Edition::Gb50010_2002, CheckKind::General, seismicBeamWith({{"vv", "400"}}),
                "结论：V = 400.00 kN > Vu = 385.38 kN，受剪承载力不满足，须调整配筋。"}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

// A beam in shear and torsion: the published example (GB 50010-2002,
// 300 × 500, C30, 2φ8@100, V 85 kN, T 20 kN·m: one outer leg 41.61 mm²)
// states the outer leg in words, cites each rule's clause and concludes by
// the torsion check's own comparisons; a T beam's flange shows its share.
TEST(TorsionBook, StatesTheOuterLegAndItsRules)
{
    const Changes beam{{"vv", "85"}, {"t", "20"}, {"b", "300"},
                       {"h", "500"}, {"c", "30"}, {"s", "100"}};
    const std::string html =
        bookFor(CheckKind::Torsion, inputsWith(beam), false, Edition::Gb50010_2002);
    expectHolds(html, {"<h1>剪扭构件计算书（GB 50010-2002）</h1>", "受扭纵筋截面面积",
                       "核心 250 × 450（箍筋内表面以内）"});
    EXPECT_EQ(readLine(html, "<h2>四、验算</h2>", "</ol>"),
              "四、验算\n\n"
              "截面限制条件（第 7.6.1 条）：V/(bh0) + T/(0.8Wt) = 1.998 N/mm² ≤ kβcfc = 3.575 "
              "N/mm²，满足。\n"
              "是否按计算配筋（第 7.6.2 条）：V/(bh0) + T/Wt = 1.72 N/mm² > 0.7ft = 1.001 "
              "N/mm²，需按计算配置箍筋和受扭纵筋。\n"
              "外侧单肢箍筋（第 7.6.8 条）：受剪部分 s·(Asv/s)/n = 100 × 0.1244 / 2 = 6.22 mm²，"
              "受扭部分 s·Ast1/s = 100 × 0.3539 = 35.39 mm²，两者之和为外侧单肢所需："
              "A1,req = 41.61 mm² ≤ A1 = 50.27 mm²，满足。\n"
              "最小配箍率（第 10.2.12 条）：ρsv = 0.3351% ≥ ρsv,min = 0.1907%，满足。\n"
              "受扭纵筋（第 10.2.5 条）：所需 Astl,req = 416.20 "
              "mm²，沿截面周边均匀对称布置（未输入实配 Astl，未核对）。\n"
              "箍筋最大间距（表 10.2.10）：s = 100 mm ≤ smax = 200 mm，满足。\n"
              "箍筋最小直径（第 10.2.11 条）：d = 8 mm ≥ dmin = 6 mm，满足。\n");

    Changes shortLeg = beam;
    shortLeg.emplace_back("d", "6");
    shortLeg.emplace_back("astl", "300");
    const std::string failing =
        bookFor(CheckKind::Torsion, inputsWith(shortLeg), false, Edition::Gb50010_2002);
    EXPECT_EQ(readLine(failing, "<p class=\"with-check conclusion\">", "</p>"),
              "结论：A1,req = 41.61 mm² > A1 = 28.27 mm²，外侧单肢箍筋面积不满足；最小配箍率、"
              "受扭纵筋亦不满足，须调整配筋。");

    const std::string tBeam = bookFor(CheckKind::Torsion,
                                      inputsWith({{"vv", "80"},
                                                  {"t", "15"},
                                                  {"b", "250"},
                                                  {"h", "500"},
                                                  {"hff", "150"},
                                                  {"bff", "400"},
                                                  {"c", "25"},
                                                  {"fyv", "270"},
                                                  {"s", "100"}}),
                                      false, Edition::Gb50010_2010);
    expectHolds(tBeam, {"受压翼缘承担 <i>T′<sub>f</sub></i> = 1720963 N·mm",
                        "（第 6.4.5 条）；翼缘箍筋不是本验算的输入，未核对。",
                        "外侧单肢箍筋（第 6.4.9 条）"});
}

struct CapacityCase {
    const char* name;
    Edition edition;
    CheckKind kind;
    Changes changes;
    const char* heading; // the comparison's title, with the clause cited
    const char* formula; // Vu as the edition writes it
};

void PrintTo(const CapacityCase& row, std::ostream* os)
{
    *os << row.name;
}

class CapacityAsWritten : public ::testing::TestWithParam<CapacityCase> {};

// Vu is written as each edition's code writes it, with Asv/s, then with the
// numbers put in and the result the check showed.
TEST_P(CapacityAsWritten, ReadsAsTheCode)
{
    const CapacityCase& c = GetParam();
    const std::string html = bookFor(c.kind, inputsWith(c.changes), false, c.edition);
    const std::size_t item = html.find("<li>受剪承载力");
    ASSERT_NE(item, std::string::npos);
    EXPECT_EQ(readText(html.substr(item, html.find("：", item) - item)), c.heading);
    const std::string equation = readLine(html, "<span class=\"equation\">", "</span>");
    EXPECT_NE(equation.find("\n　　" + std::string(c.formula) + "\n　　= "), std::string::npos)
        << equation;
    const std::string vu(runCheck(c.edition, c.kind, inputsWith(c.changes)).shown(ResultBox::vu));
    EXPECT_TRUE(equation.ends_with("\n　　= " + vu + " kN")) << equation;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryEdition, CapacityAsWritten, ::testing::Values(
    CapacityCase{"General89",      Edition::Gbj10_89,     CheckKind::General,      {{"vv", "150"}},
                 "受剪承载力", "Vu = 0.07·fc·b·h0 + 1.5·fyv·(Asv/s)·h0"},
    CapacityCase{"BentUpBars89",   Edition::Gbj10_89,     CheckKind::General,      {{"vv", "150"}, {"asb", "201.1"}},
                 "受剪承载力", "Vu = 0.07·fc·b·h0 + 1.5·fyv·(Asv/s)·h0 + 0.8·fyv·Asb·sin(αs)"},
    CapacityCase{"Concentrated89", Edition::Gbj10_89,     CheckKind::Concentrated, {{"vv", "150"}, {"aa", "600"}},
                 "受剪承载力", "Vu = 0.2 / (λ + 1.5)·fc·b·h0 + 1.25·fyv·(Asv/s)·h0"},
    CapacityCase{"General2002",    Edition::Gb50010_2002, CheckKind::General,      {{"vv", "150"}},
                 "受剪承载力（第 7.5.4 条）", "Vu = 0.7·ft·b·h0 + 1.25·fyv·(Asv/s)·h0"},
    CapacityCase{"Concentrated2002", Edition::Gb50010_2002, CheckKind::Concentrated, {{"vv", "150"}, {"aa", "600"}},
                 "受剪承载力（第 7.5.4 条）", "Vu = 1.75 / (λ + 1)·ft·b·h0 + fyv·(Asv/s)·h0"},
    CapacityCase{"General2010",    Edition::Gb50010_2010, CheckKind::General,      {{"vv", "150"}},
                 "受剪承载力（第 6.3.4 条）", "Vu = αcv·ft·b·h0 + fyv·(Asv/s)·h0"},
    CapacityCase{"Concentrated2010", Edition::Gb50010_2010, CheckKind::Concentrated, {{"vv", "150"}, {"aa", "600"}},
                 "受剪承载力（第 6.3.4 条）", "Vu = αcv·ft·b·h0 + fyv·(Asv/s)·h0"},
    CapacityCase{"BentUpBars2010", Edition::Gb50010_2010, CheckKind::General,      {{"vv", "150"}, {"asb", "201.1"}},
                 "受剪承载力（第 6.3.4、6.3.5 条）", "Vu = αcv·ft·b·h0 + fyv·(Asv/s)·h0 + 0.8·fyv·Asb·sin(αs)"}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

// Every force a book's working or comparisons give is in kN, for every
// edition and check.
TEST(CalculationBook, GivesForcesInKilonewtons)
{
    for (const EditionName& edition : kEditionNames) {
        for (const CheckKind kind : {CheckKind::General, CheckKind::Concentrated}) {
            for (const char* force : {"150", "40"}) {
                const std::string html = bookFor(
                    kind, inputsWith({{"vv", force}, {"asb", "201.1"}}), true, edition.edition);
                SCOPED_TRACE(std::string(edition.name) + " " + force);
                EXPECT_EQ(html.find(" N</td>"), std::string::npos);
                EXPECT_EQ(html.find(" N，"), std::string::npos);
                EXPECT_NE(html.find(" kN</td>"), std::string::npos);
            }
        }
    }
}

TEST(CalculationBook, SaysWhyNothingWasWorkedOut)
{
    const std::string html =
        bookFor(CheckKind::Concentrated, inputsWith({{"b", "12a"}, {"vv", "1"}}));
    expectHolds(html, {"未进行计算", "Dear！b 的输入“12a”不是有效数字", "截面尺寸无法按比例绘制",
                       "结论：输入有误，未进行验算，无结论"});
    EXPECT_EQ(html.find("<ol>"), std::string::npos); // nothing was compared
}

TEST(CalculationBook, EscapesEveryInputText)
{
    const std::string html =
        bookFor(CheckKind::General, inputsWith({{"vv", "<script>alert(1)</script>"},
                                                {"b", "\"><img src=x onerror=alert(1)>"},
                                                {"aa", "a&b'\n"}}));
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_EQ(html.find("<img"), std::string::npos);
    expectHolds(html,
                {"&lt;script&gt;alert(1)&lt;/script&gt;", "&quot;&gt;&lt;img", "a&amp;b&#39;\\n"});
}

// A process whose locale writes numbers with a decimal comma (as a window's
// does once Qt adopts the user's locale) writes the same book: the drawing's
// coordinates keep their points.
TEST(CalculationBook, IsTheSameUnderADecimalCommaLocale)
{
    const DesignInputs inputs =
        inputsWith({{"vv", "150"}, {"b", "200"}, {"h", "500"}, {"hff", "100"}, {"a", "37.5"}});
    const std::string svg = sectionSvg(CheckKind::General, inputs);
    const std::string html = bookFor(CheckKind::General, inputs, true, Edition::Gb50010_2010);
    // Its name differs by C library: glibc's, then the Windows runtime's.
    const bool set = std::setlocale(LC_ALL, "de_DE.UTF-8") ||
                     std::setlocale(LC_ALL, "German_Germany.1252") ||
                     std::setlocale(LC_ALL, "de-DE");
#ifdef __linux__
    ASSERT_TRUE(set) << "the de_DE.UTF-8 locale is missing";
#else
    if (!set)
        GTEST_SKIP() << "no German locale here";
#endif
    const std::string svgWithComma = sectionSvg(CheckKind::General, inputs);
    const std::string htmlWithComma =
        bookFor(CheckKind::General, inputs, true, Edition::Gb50010_2010);
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(svgWithComma, svg);
    EXPECT_EQ(htmlWithComma, html);
    EXPECT_NE(svg.find(".5"), std::string::npos); // a coordinate with a decimal was written
}

// A negative zero (a typed "-0", or zero times a negative) is a zero: the
// working and the book show it as 0, never as "−0" to subtract or to read.
struct MinusZeroCase {
    const char* name;
    Edition edition;
    CheckKind kind;
    Changes changes;
    const char* holds; // in the book, where the zero is put in
};

void PrintTo(const MinusZeroCase& row, std::ostream* os)
{
    *os << row.name;
}

// Where text shows a zero with a minus sign: "−0" or "-0" not followed by
// more of a number.
bool showsMinusZero(std::string_view text)
{
    for (const std::string_view minus : {"−0", "-0"}) {
        for (std::size_t at = text.find(minus); at != std::string_view::npos;
             at = text.find(minus, at + 1)) {
            const std::size_t after = at + minus.size();
            if (after == text.size() ||
                (!std::isdigit(static_cast<unsigned char>(text[after])) && text[after] != '.'))
                return true;
        }
    }
    return false;
}

class MinusZero : public ::testing::TestWithParam<MinusZeroCase> {};

TEST_P(MinusZero, IsShownAsZero)
{
    const MinusZeroCase& c = GetParam();
    const DesignInputs inputs = inputsWith(c.changes);
    const CheckOutcome outcome = explainCheck(c.edition, c.kind, inputs);
    ASSERT_FALSE(outcome.working.empty());
    for (const WorkingLine& line : outcome.working) {
        SCOPED_TRACE(line.name());
        EXPECT_FALSE(showsMinusZero(line.substituted)) << line.substituted;
        EXPECT_FALSE(showsMinusZero(workingNumber(line.value))) << workingNumber(line.value);
        EXPECT_FALSE(showsMinusZero(quantityText(line.quantity, line.value)));
    }
    // From the drawing on: the table of inputs repeats the texts as typed.
    const std::string html = bookFor(c.kind, inputs, false, c.edition);
    const std::size_t drawn = html.find("<h2>二、截面</h2>");
    ASSERT_NE(drawn, std::string::npos);
    const std::string_view worked = std::string_view(html).substr(drawn);
    EXPECT_FALSE(showsMinusZero(worked));
    EXPECT_NE(worked.find(c.holds), std::string::npos) << "missing: " << c.holds;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Inputs, MinusZero, ::testing::Values(
    MinusZeroCase{"CoverTypedAsMinusZero", Edition::Gbj10_89,     CheckKind::General,      {{"vv", "150"}, {"a", "-0"}},  "350 − 0"},
    MinusZeroCase{"ForceTypedAsMinusZero", Edition::Gbj10_89,     CheckKind::General,      {{"vv", "-0"}},                "</i> = 0.00 kN ≤"},
    MinusZeroCase{"ForceLaterEdition",     Edition::Gb50010_2010, CheckKind::General,      {{"vv", "-0"}, {"a", "-0"}},   "</i> = 0.00 kN ≤"},
    MinusZeroCase{"LoadDistance",          Edition::Gbj10_89,     CheckKind::Concentrated, {{"vv", "150"}, {"aa", "-0"}}, "0 / 315"},
    MinusZeroCase{"FlangesTypedAsMinusZero", Edition::Gb50010_2002, CheckKind::General,    {{"vv", "150"}, {"hf", "-0"}, {"hff", "-0"}}, "315 − 0"}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(NotationHtml, SetsTheCodeSubscripts)
{
    EXPECT_EQ(notationHtml("fc × b × h0"), "f<sub>c</sub> × b × h<sub>0</sub>");
    EXPECT_EQ(notationHtml("0.2 + 0.025 × (6 − hw/b)"), "0.2 + 0.025 × (6 − h<sub>w</sub>/b)");
    EXPECT_EQ(notationHtml("100 × 0.02 × fc / fyv"), "100 × 0.02 × f<sub>c</sub> / f<sub>yv</sub>");
    EXPECT_EQ(notationHtml("a<b"), "a&lt;b");
}

struct DrawingCase {
    const char* name;
    CheckKind kind;
    Changes changes;
    std::vector<std::string_view> holds; // empty: no drawing
};

void PrintTo(const DrawingCase& row, std::ostream* os)
{
    *os << row.name;
}

class SectionDrawing : public ::testing::TestWithParam<DrawingCase> {};

TEST_P(SectionDrawing, DimensionsWhatTheSectionHas)
{
    const DrawingCase& c = GetParam();
    const std::string svg = sectionSvg(c.kind, inputsWith(c.changes));
    if (c.holds.empty()) {
        EXPECT_EQ(svg, "");
        return;
    }
    for (const std::string_view part : c.holds)
        EXPECT_NE(svg.find(part), std::string::npos) << "missing: " << part;
}

constexpr const char* kSub = "<tspan baseline-shift=\"sub\" font-size=\"9\">";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, SectionDrawing, ::testing::Values(
    DrawingCase{"Rectangle",   CheckKind::General,      {},
                {"b</tspan> = 240", "h</tspan> = 350", std::string_view("a</tspan> = 35"), "2肢 Φ8@150"}},
    DrawingCase{"ISection",    CheckKind::General,      {{"b", "120"}, {"h", "1200"}, {"hf", "100"}, {"hff", "100"}, {"n", "4"}},
                {"b</tspan> = 120", "h</tspan> = 1200", "4肢 Φ8", "翼缘宽度为示意"}},
    // The concentrated-load check takes the section as rectangular.
    DrawingCase{"FlangesIgnored", CheckKind::Concentrated, {{"hff", "100"}}, {"b</tspan> = 240"}},
    DrawingCase{"NotANumber",  CheckKind::General,      {{"h", "35O"}},  {}},
    DrawingCase{"ZeroWidth",   CheckKind::General,      {{"b", "0"}},    {}},
    DrawingCase{"AAboveTop",   CheckKind::General,      {{"a", "400"}},  {}},
    DrawingCase{"FlangesTooDeep", CheckKind::General,   {{"hf", "200"}, {"hff", "200"}}, {}},
    // Found by fuzzing the book: no scale brings these to the page.
    DrawingCase{"TooSmallToScale", CheckKind::Concentrated, {{"b", "2.2e-308"}, {"h", "2.2e-308"}, {"a", "0"}}, {}},
    DrawingCase{"TooLargeToScale", CheckKind::General, {{"b", "1e308"}, {"h", "1e308"}, {"hff", "1e307"}}, {}}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(SectionDrawing, SubscriptsEffectiveDepthAndFlanges)
{
    const std::string svg =
        sectionSvg(CheckKind::General, inputsWith({{"hf", "100"}, {"hff", "80"}, {"h", "600"}}));
    const std::string italicH = "<tspan font-style=\"italic\">h</tspan>";
    EXPECT_NE(svg.find(italicH + kSub + "0</tspan> = 565"), std::string::npos);
    EXPECT_NE(svg.find(italicH + "′" + kSub + "f</tspan> = 80"), std::string::npos);
    EXPECT_NE(svg.find(italicH + kSub + "f</tspan> = 100"), std::string::npos);
}

// Each dimension line as drawn: the size it names and its length in px.
struct DrawnDimension {
    double mm;
    double px;
};

std::vector<DrawnDimension> drawnDimensions(const std::string& svg)
{
    std::vector<DrawnDimension> found;
    const auto number = [&](std::size_t from, std::string_view key) {
        const std::size_t at = svg.find(key, from) + key.size();
        return std::stod(svg.substr(at, svg.find('"', at) - at));
    };
    for (std::size_t at = svg.find("<g class=\"dimension\""); at != std::string::npos;
         at = svg.find("<g class=\"dimension\"", at + 1)) {
        const double x1 = number(at, "x1=\""), y1 = number(at, "y1=\"");
        const double x2 = number(at, "x2=\""), y2 = number(at, "y2=\"");
        found.push_back({number(at, "data-mm=\""), std::hypot(x2 - x1, y2 - y1)});
    }
    return found;
}

// The drawing is to scale: every dimension names an input (or h0 = h − a)
// and its line is that size at the one scale of the drawing.
TEST(SectionDrawing, DrawsEveryDimensionToOneScale)
{
    struct Case {
        Changes changes;
        std::vector<double> sizes; // b, h0, h, then hf′, a, hf as present
    };
    for (const Case& c : std::vector<Case>{
             {{}, {240, 315, 350, 35}},
             {{{"hff", "100"}}, {240, 315, 350, 100, 35}},
             {{{"h", "1200"}, {"b", "120"}, {"hf", "150"}, {"hff", "90"}, {"a", "60"}},
              {120, 1140, 1200, 90, 60, 150}},
             {{{"b", "1000"}, {"h", "300"}, {"a", "8"}}, {1000, 292, 300, 8}},
         }) {
        const std::vector<DrawnDimension> drawn =
            drawnDimensions(sectionSvg(CheckKind::General, inputsWith(c.changes)));
        ASSERT_EQ(drawn.size(), c.sizes.size());
        const double scale = drawn[0].px / drawn[0].mm;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].mm, c.sizes[i]) << i;
            EXPECT_NEAR(drawn[i].px, drawn[i].mm * scale, 0.15) << i;
        }
    }
}

} // namespace
} // namespace tovrane::book
