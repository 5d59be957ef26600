// The stirrup design: when it stops, the required area and that every
// spacing it gives passes the check while the next 10 mm does not.

#include "engine/stirrup_design.h"
#include "step_matchers.h"

#include <gtest/gtest.h>

namespace tovrane {
namespace {

using test::inputsWith;
using Changes = std::vector<std::pair<std::string, std::string>>;

TEST(StirrupDesign, GivesTheTableOfTheWorkedExample)
{
    const StirrupDesign design = designStirrups(CheckKind::General, inputsWith({{"vv", "150"}}));
    EXPECT_TRUE(design.warnings.empty());
    EXPECT_EQ(design.requiredText, "0.9784");
    // Asv / 0.9784 mm²/mm, floored to the 10 mm grid and capped at 300.
    const std::vector<StirrupArrangement> expected{
        {2, 4, std::nullopt}, {2, 6, 50},  {2, 8, 100}, {2, 10, 160}, {2, 12, 230}, {2, 14, 300},
        {4, 4, 50},           {4, 6, 110}, {4, 8, 200}, {4, 10, 300}, {4, 12, 300}, {4, 14, 300}};
    EXPECT_EQ(design.arrangements, expected);
}

struct DesignCase {
    const char* name;
    CheckKind kind;
    Changes changes;
};

void PrintTo(const DesignCase& row, std::ostream* os)
{
    *os << row.name;
}

class StirrupDesignAgrees : public ::testing::TestWithParam<DesignCase> {};

TEST_P(StirrupDesignAgrees, WithTheCheckAtEachSpacingAndTheNext)
{
    const DesignCase& c = GetParam();
    const DesignInputs inputs = inputsWith(c.changes);
    const StirrupDesign design = designStirrups(c.kind, inputs);
    ASSERT_TRUE(design.warnings.empty());
    ASSERT_EQ(design.arrangements.size(), 12u);
    for (const StirrupArrangement& arrangement : design.arrangements) {
        SCOPED_TRACE("n " + std::to_string(arrangement.n) + " d " + std::to_string(arrangement.d));
        DesignInputs trial = inputs;
        trial.n = std::to_string(arrangement.n);
        trial.d = std::to_string(arrangement.d);
        const auto passesAt = [&](int s) {
            trial.s = std::to_string(s);
            return stirrupsPass(c.kind, trial);
        };
        if (!arrangement.s) {
            EXPECT_FALSE(passesAt(kDesignSpacingMin));
            continue;
        }
        EXPECT_TRUE(passesAt(*arrangement.s));
        if (*arrangement.s < kDesignSpacingMax) {
            EXPECT_FALSE(passesAt(*arrangement.s + kDesignSpacingStep));
        }
        // The required area per spacing is what the spacing gives, or less.
        const double asvPerS =
            arrangement.n * 3.1415926 * arrangement.d * arrangement.d / 4 / *arrangement.s;
        EXPECT_GE(asvPerS, design.required - 5e-5);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(BothChecks, StirrupDesignAgrees, ::testing::Values(
    DesignCase{"GeneralWorkedExample", CheckKind::General,      {{"vv", "150"}}},
    DesignCase{"GeneralBentUpBars",    CheckKind::General,      {{"vv", "180"}, {"asb", "402"}, {"sb", "45"}}},
    DesignCase{"MinimumRatioGoverns",  CheckKind::General,      {{"vv", "160"}, {"c", "60"}}},
    DesignCase{"TSection",             CheckKind::General,      {{"vv", "200"}, {"b", "200"}, {"h", "500"}, {"hff", "100"}}},
    DesignCase{"Concentrated",         CheckKind::Concentrated, {{"vv", "150"}}},
    DesignCase{"ConcentratedShortSpan",CheckKind::Concentrated, {{"vv", "120"}, {"aa", "300"}}}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

struct StopCase {
    const char* name;
    CheckKind kind;
    Changes changes;
    std::vector<std::string> warnings;
};

void PrintTo(const StopCase& row, std::ostream* os)
{
    *os << row.name;
}

class StirrupDesignStops : public ::testing::TestWithParam<StopCase> {};

TEST_P(StirrupDesignStops, WithTheWarningsAlone)
{
    const StopCase& c = GetParam();
    const StirrupDesign design = designStirrups(c.kind, inputsWith(c.changes));
    EXPECT_EQ(design.warnings, c.warnings);
    EXPECT_TRUE(design.arrangements.empty());
    EXPECT_TRUE(design.requiredText.empty());
}

const std::string k020{warning::kSectionLimit020};
const std::string k025{warning::kSectionLimit025};
const std::string kDetailing{warning::kDetailingSuffices};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, StirrupDesignStops, ::testing::Values(
    StopCase{"EmptyForce",        CheckKind::General,      {},                       {std::string(warning::kEnterShearForce)}},
    StopCase{"NotANumber",        CheckKind::General,      {{"vv", "15o"}},          {"Dear！vv 的输入“15o”不是有效数字，请您检查！"}},
    StopCase{"SectionTooSmall",   CheckKind::General,      {{"vv", "300"}, {"b", "120"}, {"h", "1200"}, {"hf", "100"}, {"hff", "100"}}, {k020}},
    StopCase{"DetailingSuffices", CheckKind::General,      {{"vv", "50"}},           {kDetailing}},
    // A negative effective depth puts V above the section limit and below Vc at once.
    StopCase{"BothWarnings",      CheckKind::General,      {{"vv", "-100"}, {"a", "665"}}, {k025, kDetailing}},
    StopCase{"ConcentratedLimit", CheckKind::Concentrated, {{"vv", "200"}, {"aa", "600"}}, {k025}}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

} // namespace
} // namespace tovrane
