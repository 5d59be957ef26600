// Values at the edges of the double range never end the program: the check
// gives one warning, or results whose texts read back.

#include "engine/number_text.h"
#include "engine/run_check.h"
#include "engine/stirrup_design.h"
#include "step_matchers.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tovrane {
namespace {

using test::inputsWith;
using Changes = std::vector<std::pair<std::string, std::string>>;

struct ExtremeCase {
    const char* name;
    CheckKind kind;
    Changes changes;
    bool outOfRange = false; // the one warning that the values are out of range
};

void PrintTo(const ExtremeCase& row, std::ostream* os)
{
    *os << row.name;
}

class ExtremeInput : public ::testing::TestWithParam<ExtremeCase> {};

TEST_P(ExtremeInput, GivesOneWarningOrResultsThatReadBack)
{
    const ExtremeCase& c = GetParam();
    const DesignInputs inputs = inputsWith(c.changes);
    const CheckOutcome outcome = explainCheck(kDefaultEdition, c.kind, inputs);
    const auto& steps = outcome.result.steps;
    ASSERT_FALSE(steps.empty());
    const auto results = std::ranges::count_if(
        steps, [](const CheckStep& step) { return step.kind == CheckStep::Kind::SetResult; });
    if (results == 0) {
        EXPECT_EQ(steps.size(), 1u);
        EXPECT_TRUE(steps.front().text.starts_with("Dear！"));
    }
    for (const CheckStep& step : steps) {
        if (step.kind == CheckStep::Kind::SetResult) {
            EXPECT_TRUE(toNumber(step.text).has_value()) << step.text;
        }
    }
    EXPECT_EQ(outcome.result, runCheck(kDefaultEdition, c.kind, inputs));
    designStirrups(kDefaultEdition, c.kind, inputs); // must not throw either

    if (c.outOfRange) {
        const std::vector<test::Step> outOfRange{{"warning", std::string(warning::kOutOfRange)}};
        EXPECT_EQ(test::steps(outcome.result), outOfRange);
        EXPECT_TRUE(outcome.working.empty());
        EXPECT_FALSE(outcome.utilisation.has_value());
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Reproducers, ExtremeInput, ::testing::Values(
    // Rows marked true give only the out-of-range warning: in the first two
    // a shown ratio rounds past the largest double and cannot be compared.
    ExtremeCase{"RatioAtLargestDouble",   CheckKind::General, {{"n", "5.722235069124862e305"}, {"b", "0.25"}, {"s", "1"}, {"d", "1"}, {"fyv", "0.001"}, {"vv", "150"}}, true},
    ExtremeCase{"MinimumAtLargestDouble", CheckKind::General, {{"c", "60"}, {"vv", "1000"}, {"fyv", "2.9482228625220426e-307"}}, true},
    ExtremeCase{"SmallestSteel",          CheckKind::Concentrated, {{"vv", "150"}, {"fyv", "4.9e-324"}}, true},
    ExtremeCase{"HugeForce",              CheckKind::Concentrated, {{"vv", "1.7976931348623157e305"}}},
    ExtremeCase{"NegativeHugeForce",      CheckKind::General, {{"vv", "-1.7976931348623157e305"}}},
    ExtremeCase{"HugeAngleWithBars",      CheckKind::General, {{"vv", "150"}, {"asb", "201.1"}, {"sb", "1e308"}}},
    ExtremeCase{"TinySpacing",            CheckKind::General, {{"vv", "150"}, {"s", "1e-300"}}}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(ExtremeInput, NoBentUpBarsMeansNoBentUpBarTermWhateverTheAngle)
{
    const ShearCheckResult plain =
        runCheck(kDefaultEdition, CheckKind::General, inputsWith({{"vv", "150"}}));
    for (const char* angle : {"1e308", "-1e308", "0", "90"})
        EXPECT_EQ(runCheck(kDefaultEdition, CheckKind::General,
                           inputsWith({{"vv", "150"}, {"sb", angle}})),
                  plain)
            << angle;
    // An angle that is not a number is still named.
    EXPECT_EQ(test::steps(runCheck(kDefaultEdition, CheckKind::General,
                                   inputsWith({{"vv", "150"}, {"sb", "x"}}))),
              (std::vector<test::Step>{{"warning", "Dear！sb 的输入“x”不是有效数字，请您检查！"}}));
}

} // namespace
} // namespace tovrane
