// The calculation books of the worked examples, byte for byte against
// golden pages that were read by eye once: any change to what a checker
// reads shows here first. TOVRANE_UPDATE_GOLDEN=1 writes them anew, to be
// read again before they are committed.

#include "../engine/step_matchers.h"
#include "book/calculation_book.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace tovrane::book {
namespace {

using Changes = std::vector<std::pair<std::string, std::string>>;

struct GoldenCase {
    const char* name; // the golden file's name, without .html
    Edition edition;
    CheckKind kind;
    Changes changes;
    bool withDesign;
};

void PrintTo(const GoldenCase& row, std::ostream* os)
{
    *os << row.name;
}

class GoldenBook : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenBook, IsThePageThatWasRead)
{
    const GoldenCase& c = GetParam();
    BookContent content = bookOf(c.edition, c.kind, test::inputsWith(c.changes), c.withDesign,
                                 "2002.09.0007", "2026-12-13");
    content.heading = {"综合楼", "KL-3 支座", "张工"};
    const std::string page = renderCalculationBook(content);
    const std::string path = std::string(TOVRANE_GOLDEN_DIR) + "/" + c.name + ".html";
    if (std::getenv("TOVRANE_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << page;
        GTEST_SKIP() << "wrote " << path;
    }
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file) << "no golden page " << path;
    const std::string golden{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(page, golden) << "the book of " << c.name << " changed";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(WorkedExamples, GoldenBook, ::testing::Values(
    GoldenCase{"gbj10-89-general",       Edition::Gbj10_89,     CheckKind::General,      {{"vv", "150"}}, true},
    GoldenCase{"gbj10-89-concentrated",  Edition::Gbj10_89,     CheckKind::Concentrated, {{"vv", "80"}, {"aa", "600"}}, false},
    GoldenCase{"gbj10-89-t-section",     Edition::Gbj10_89,     CheckKind::General,      {{"vv", "150"}, {"b", "200"}, {"h", "500"}, {"hff", "100"}}, false},
    GoldenCase{"gbj10-89-i-section",     Edition::Gbj10_89,     CheckKind::General,      {{"vv", "300"}, {"b", "120"}, {"h", "1200"}, {"hf", "100"}, {"hff", "100"}}, false},
    GoldenCase{"gb50010-2002-general",   Edition::Gb50010_2002, CheckKind::General,      {{"vv", "150"}, {"b", "200"}, {"h", "450"}, {"c", "25"}, {"fyv", "300"}}, true},
    GoldenCase{"gb50010-2002-concentrated", Edition::Gb50010_2002, CheckKind::Concentrated, {{"vv", "80"}, {"aa", "600"}}, false},
    GoldenCase{"gb50010-2010-general",   Edition::Gb50010_2010, CheckKind::General,      {{"vv", "150"}}, false},
    GoldenCase{"gb50010-2010-concentrated", Edition::Gb50010_2010, CheckKind::Concentrated, {{"vv", "187.5"}, {"b", "250"}, {"h", "700"}, {"c", "30"}, {"fyv", "270"}, {"aa", "1500"}}, true},
    // A frame beam's end, its design shear from the end moments.
    GoldenCase{"gb50010-2010-seismic-grade-2", Edition::Gb50010_2010, CheckKind::General, {{"seismic", "2"}, {"b", "300"}, {"h", "650"}, {"a", "40"}, {"c", "25"}, {"fyv", "300"}, {"s", "100"}, {"ln", "6900"}, {"mbl", "-413"}, {"mbr", "400"}, {"vgb", "110"}, {"dl", "20"}, {"rhol", "1.6"}}, true},
    // The same, a typed force below Vb beside the moments.
    GoldenCase{"gb50010-2002-seismic-grade-1", Edition::Gb50010_2002, CheckKind::General, {{"seismic", "1"}, {"vv", "250"}, {"b", "300"}, {"h", "700"}, {"a", "40"}, {"c", "30"}, {"fyv", "300"}, {"d", "10"}, {"s", "100"}, {"ln", "7200"}, {"mbl", "-520"}, {"mbr", "380"}, {"vgb", "120"}, {"dl", "22"}, {"rhol", "1.5"}}, false},
    // A T beam in shear and torsion, its flange's share worked out.
    GoldenCase{"gb50010-2010-torsion",      Edition::Gb50010_2010, CheckKind::Torsion, {{"vv", "120"}, {"t", "18"}, {"b", "250"}, {"h", "550"}, {"hff", "120"}, {"bff", "500"}, {"c", "30"}, {"fyv", "270"}, {"fy", "360"}, {"d", "10"}, {"s", "100"}, {"astl", "678"}}, true},
    GoldenCase{"gb50010-2002-concentrated-torsion", Edition::Gb50010_2002, CheckKind::ConcentratedTorsion, {{"vv", "140"}, {"t", "12"}, {"aa", "1200"}, {"b", "250"}, {"h", "500"}, {"c", "25"}, {"fyv", "210"}, {"d", "10"}, {"s", "100"}}, false},
    // Stopped by the section limit: the verdict 不满足.
    GoldenCase{"gb50010-2010-torsion-section-fails", Edition::Gb50010_2010, CheckKind::Torsion, {{"vv", "150"}, {"t", "45"}, {"b", "250"}, {"h", "500"}, {"c", "25"}, {"fyv", "270"}, {"d", "10"}, {"s", "100"}}, false},
    // The frame column of the published example, with its design table.
    GoldenCase{"gb50010-2010-column",        Edition::Gb50010_2010, CheckKind::Compression, {{"vv", "170"}, {"nn", "712"}, {"hn", "3000"}, {"b", "300"}, {"h", "400"}, {"a", "40"}, {"c", "30"}, {"fyv", "210"}, {"d", "8"}, {"s", "100"}, {"dl", "20"}, {"dlmax", "20"}}, true},
    // A grade-2 column, its design shear from the end moments, over its axial ratio.
    GoldenCase{"gb50010-2002-column-seismic-grade-2", Edition::Gb50010_2002, CheckKind::Compression, {{"seismic", "2"}, {"vv", "120"}, {"nn", "2000"}, {"hn", "3000"}, {"mct", "180"}, {"mcb", "-160"}, {"root", "1"}, {"b", "400"}, {"h", "400"}, {"a", "40"}, {"c", "30"}, {"fyv", "300"}, {"d", "8"}, {"s", "100"}, {"dl", "20"}}, false},
    // A member in tension whose stirrups fall short of their floor.
    GoldenCase{"gb50010-2010-tension",       Edition::Gb50010_2010, CheckKind::Tension, {{"vv", "50"}, {"nn", "100"}, {"lambda", "2"}, {"b", "300"}, {"h", "400"}, {"a", "40"}, {"c", "30"}, {"fyv", "270"}, {"d", "6"}, {"s", "300"}}, false}
), [](const auto& row) {
    std::string name = row.param.name;
    for (char& ch : name)
        ch = ch == '-' ? '_' : ch;
    return name;
});
// clang-format on

} // namespace
} // namespace tovrane::book
