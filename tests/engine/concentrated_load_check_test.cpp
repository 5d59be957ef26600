// The concentrated-load check: the shear-span ratio and its bounds, the
// detailing limit kd × fc b h0 and the worked example.

#include "engine/concentrated_load_check.h"
#include "engine/general_check.h"
#include "step_matchers.h"

#include <gtest/gtest.h>

namespace tovrane {
namespace {

using test::CheckCase;
using test::inputsWith;
using test::Step;
using test::steps;

// Each CheckCase row names its changes to the opening inputs and the steps expected, in order.
class ConcentratedLoadCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(ConcentratedLoadCheck, GivesTheStepsInOrder)
{
    const CheckCase& c = GetParam();
    // steps reduces the result to kind/text pairs, so the order and the shown texts must match
    // exactly.
    EXPECT_EQ(steps(runConcentratedLoadCheck(inputsWith(c.changes))), c.expected);
}

// These warning constants are held as std::string so they can sit in Step rows as expected texts.
const std::string k025{warning::kSectionLimit025};
const std::string kDetailing{warning::kDetailingSuffices};
const std::string kShort{warning::kCapacityShort};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Examples, ConcentratedLoadCheck, ::testing::Values(
    // λ0 = 1000 / 315 > 3, so λ = 3 and kd = 0.2 / 4.5.
    CheckCase{"WorkedExample",      {{"vv", "150"}},
        {{"vu", "89.02"}, {"warning", kShort}, {"psv", "0.2793"}, {"psvmin", "0.0952"}}},
    CheckCase{"RatioExactly3",      {{"vv", "150"}, {"aa", "945"}},
        {{"vu", "89.02"}, {"warning", kShort}, {"psv", "0.2793"}, {"psvmin", "0.0952"}}},
    CheckCase{"RatioBetween",       {{"vv", "80"}, {"aa", "600"}},
        {{"vu", "99.83"}, {"psv", "0.2793"}, {"psvmin", "0.0952"}}},
    // The section-size warning does not stop the check.
    CheckCase{"SectionLimitGoesOn", {{"vv", "200"}, {"aa", "600"}},
        {{"warning", k025}, {"vu", "99.83"}, {"warning", kShort}, {"psv", "0.2793"}, {"psvmin", "0.0952"}}},
    CheckCase{"RatioBelow14",       {{"vv", "60"}, {"aa", "300"}},
        {{"vu", "107.56"}, {"psv", "0.2793"}, {"psvmin", "0.0952"}}},
    CheckCase{"RatioExactly14",     {{"vv", "60"}, {"aa", "441"}},
        {{"vu", "107.56"}, {"psv", "0.2793"}, {"psvmin", "0.0952"}}},
    CheckCase{"NegativeDistance",   {{"vv", "60"}, {"aa", "-50"}},
        {{"vu", "107.56"}, {"psv", "0.2793"}, {"psvmin", "0.0952"}}},
    CheckCase{"DetailingAtLambda14", {{"vv", "50"}, {"aa", "300"}},
        {{"warning", kDetailing}}},
    CheckCase{"DetailingSuffices",  {{"vv", "30"}},
        {{"warning", kDetailing}}},
    // kd × fc b h0 = 33600 N: the limit itself still counts as detailing.
    CheckCase{"AtDetailingLimit",   {{"vv", "33.6"}},
        {{"warning", kDetailing}}},
    CheckCase{"AboveDetailingLimit", {{"vv", "33.61"}},
        {{"vu", "89.02"}, {"psv", "0.2793"}, {"psvmin", "0.0952"}}},
    CheckCase{"BentUpBars",         {{"vv", "150"}, {"asb", "201.1"}, {"sb", "45"}},
        {{"vu", "112.91"}, {"warning", kShort}, {"psv", "0.2793"}, {"psvmin", "0.0952"}}},
    CheckCase{"EmptyForce",         {{"vv", ""}},
        {{"warning", std::string(warning::kEnterShearForce)}}}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(ShearSpanRatio, IsHeldBetween14And3)
{
    // The asserts show a/h0 held between 1.4 and 3. For example, 300/315 ≈ 0.95 rises to 1.4,
    // while 945/315 is exactly 3 and stays 3.
    EXPECT_DOUBLE_EQ(shearSpanRatio(300, 315), 1.4);
    EXPECT_DOUBLE_EQ(shearSpanRatio(441, 315), 1.4);
    EXPECT_DOUBLE_EQ(shearSpanRatio(600, 315), 600.0 / 315);
    EXPECT_DOUBLE_EQ(shearSpanRatio(945, 315), 3);
    EXPECT_DOUBLE_EQ(shearSpanRatio(1000, 315), 3);
    // A negative ratio is held at the lower bound in the same way as a small positive one.
    EXPECT_DOUBLE_EQ(shearSpanRatio(500, -10), 1.4); // a > h: λ0 < 0
}

TEST(ConcentratedLoadCheck, IgnoresTheFlanges)
{
    // The flange fields hf and hff change nothing here, even when one is not a number or is empty.
    // The whole result is compared, not just its steps.
    const auto withFlanges = inputsWith({{"vv", "150"}, {"hf", "100"}, {"hff", "100"}});
    EXPECT_EQ(runConcentratedLoadCheck(withFlanges),
              runConcentratedLoadCheck(inputsWith({{"vv", "150"}})));
    EXPECT_EQ(runConcentratedLoadCheck(inputsWith({{"vv", "150"}, {"hf", "x"}, {"hff", ""}})),
              runConcentratedLoadCheck(inputsWith({{"vv", "150"}})));
}

TEST(ConcentratedLoadCheck, BendAngleHasNoEffectWithoutBentUpBars)
{
    // An angle sb without a bent-up bar area asb leaves the result as if no angle were typed.
    EXPECT_EQ(runConcentratedLoadCheck(inputsWith({{"vv", "150"}, {"sb", "75"}})),
              runConcentratedLoadCheck(inputsWith({{"vv", "150"}})));
}

TEST(ConcentratedLoadCheck, GivesLessCapacityThanTheGeneralCheck)
{
    const auto inputs = inputsWith({{"vv", "150"}});
    // With vv 150 both checks pass the detailing limit, so the front step is the capacity vu. The
    // same inputs give the smaller capacity in the concentrated check.
    EXPECT_EQ(runConcentratedLoadCheck(inputs).steps.front().text, "89.02");
    EXPECT_EQ(runGeneralCheck(inputs).steps.front().text, "119.42");
}

} // namespace
} // namespace tovrane
