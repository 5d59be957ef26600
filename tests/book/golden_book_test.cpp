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
    GoldenCase{"gb50010-2010-concentrated", Edition::Gb50010_2010, CheckKind::Concentrated, {{"vv", "187.5"}, {"b", "250"}, {"h", "700"}, {"c", "30"}, {"fyv", "270"}, {"aa", "1500"}}, true}
), [](const auto& row) {
    std::string name = row.param.name;
    for (char& ch : name)
        ch = ch == '-' ? '_' : ch;
    return name;
});
// clang-format on

} // namespace
} // namespace tovrane::book
