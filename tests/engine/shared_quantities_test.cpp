// What both checks share: the grade table, the shared quantities and the
// section-size limit with its interpolation.

#include "engine/concrete_grades.h"
#include "engine/shear_check.h"
#include "engine/shear_quantities.h"

#include <gtest/gtest.h>

#include <optional>

namespace tovrane {
namespace {

TEST(LookupFc, MatchesTheGradeAsANumber)
{
    EXPECT_EQ(lookupFc("20"), 10);
    EXPECT_EQ(lookupFc("20.0"), 10);
    EXPECT_EQ(lookupFc("20.00"), 10);
    EXPECT_EQ(lookupFc("7.5"), 3.7);
    EXPECT_EQ(lookupFc("60"), 26.5);
    EXPECT_EQ(lookupFc("22"), std::nullopt);
    EXPECT_EQ(lookupFc("C20"), std::nullopt);
}

TEST(ComputeShearQuantities, WorkedExample)
{
    InputNumbers x{.vv = 150,
                   .fyv = 210,
                   .c = 20,
                   .b = 240,
                   .h = 350,
                   .a = 35,
                   .n = 2,
                   .d = 8,
                   .s = 150,
                   .asb = 201.1,
                   .sb = 45};
    const ShearQuantities q = computeShearQuantities(x, 10);
    EXPECT_DOUBLE_EQ(q.V, 150000);
    EXPECT_DOUBLE_EQ(q.h0, 315);
    EXPECT_DOUBLE_EQ(q.fcbh0, 756000);
    EXPECT_NEAR(q.Tsv, 44334.15, 0.005);
    EXPECT_NEAR(q.Tsb, 29861.83, 0.005);
}

struct SectionCase {
    const char* name;
    double ratio; // hw / b
    double limit; // k × fcbh0 with fcbh0 = 1e6
    std::optional<std::string_view> warningAbove;
};

void PrintTo(const SectionCase& row, std::ostream* os)
{
    *os << row.name;
}

class SectionSize : public ::testing::TestWithParam<SectionCase> {};

// With b = 100 and fcbh0 = 1e6 N, V at the limit passes and V one newton
// above it gets the warning of its hw/b range.
TEST_P(SectionSize, WarnsOnlyAboveTheLimit)
{
    const SectionCase& c = GetParam();
    const double hw = c.ratio * 100;
    EXPECT_EQ(checkSectionSize(c.limit, 1e6, hw, 100), std::nullopt);
    EXPECT_EQ(checkSectionSize(c.limit + 1, 1e6, hw, 100), c.warningAbove);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(ByRatio, SectionSize, ::testing::Values(
    SectionCase{"Ratio3_9", 3.9, 250000, warning::kSectionLimit025},
    SectionCase{"Ratio4",   4.0, 250000, warning::kSectionLimit025},
    SectionCase{"Ratio4_5", 4.5, 237500, warning::kSectionLimitBetween},
    SectionCase{"Ratio5",   5.0, 225000, warning::kSectionLimitBetween},
    SectionCase{"Ratio5_5", 5.5, 212500, warning::kSectionLimitBetween},
    SectionCase{"Ratio6",   6.0, 200000, warning::kSectionLimit020},
    SectionCase{"Ratio6_1", 6.1, 200000, warning::kSectionLimit020}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(StirrupRatios, InPercent)
{
    InputNumbers x{.fyv = 210, .b = 240, .n = 2, .d = 8, .s = 150};
    EXPECT_NEAR(stirrupRatioPercent(x), 0.279253, 1e-6);
    EXPECT_NEAR(minimumStirrupRatioPercent(10, 210), 0.0952381, 1e-7);
}

TEST(AddCapacityResults, EqualShownRatiosRaiseNoWarning)
{
    // ρsv = 0.2793 and 0.02 fc / fyv shown equal: fyv = 2 fc / 0.2793 %.
    InputNumbers x{.vv = 1, .fyv = 2 * 10 / 0.2793, .b = 240, .n = 2, .d = 8, .s = 150};
    ShearCheckResult result;
    addCapacityResults(100, x, 10, result);
    ASSERT_EQ(result.steps.size(), 3u);
    EXPECT_EQ(result.steps[1].text, "0.2793");
    EXPECT_EQ(result.steps[2].text, "0.2793");
}

TEST(AddCapacityResults, CapacityRoundedUpToTheForcePasses)
{
    InputNumbers x{.vv = 150, .fyv = 210, .b = 240, .n = 2, .d = 8, .s = 150};
    ShearCheckResult result;
    addCapacityResults(149.996, x, 10, result);
    EXPECT_EQ(result.steps.front(), CheckStep::setResult(ResultBox::vu, "150.00"));
    EXPECT_EQ(result.steps.size(), 3u); // no "Vu<v" warning
}

} // namespace
} // namespace tovrane
