// The general beam check: worked examples, the section-size limits by hw/b,
// the detailing limit and the comparisons made on the shown texts.

#include "engine/general_check.h"
#include "engine/messages.h"
#include "step_matchers.h"

#include <gtest/gtest.h>

namespace tovrane {
namespace {

using test::CheckCase;
using test::inputsWith;
using test::Step;
using test::steps;

// Each row's changes are applied to the opening inputs, and the steps must match in order.
class GeneralCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(GeneralCheck, GivesTheStepsInOrder)
{
    const CheckCase& c = GetParam();
    EXPECT_EQ(steps(runGeneralCheck(inputsWith(c.changes))), c.expected);
}

using namespace std::string_literals;
const std::string k025{warning::kSectionLimit025};
const std::string k020{warning::kSectionLimit020};
// This is the warning for hw/b between the two bounds, as in the InterpolatedLimit row.
const std::string kBetween{warning::kSectionLimitBetween};
const std::string kDetailing{warning::kDetailingSuffices};
const std::string kShort{warning::kCapacityShort};
// Unlike the other warnings, this one comes after psv and psvmin, as the BelowMinimumRatio row
// shows.
const std::string kMinimum{warning::kBelowMinimumRatio};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Examples, GeneralCheck, ::testing::Values(
    CheckCase{"WorkedExample",        {{"vv", "150"}},
        {{"vu", "119.42"}, {"warning", kShort}, {"psv", "0.2793"}, {"psvmin", "0.0952"}}},
    CheckCase{"EnoughCapacity",       {{"vv", "100"}},
        {{"vu", "119.42"}, {"psv", "0.2793"}, {"psvmin", "0.0952"}}},
    CheckCase{"DetailingSuffices",    {{"vv", "50"}},
        {{"warning", kDetailing}}},
    CheckCase{"EmptyForce",           {{"vv", ""}},
        {{"warning", std::string(warning::kEnterShearForce)}}},
    CheckCase{"BentUpBars",           {{"vv", "120"}, {"asb", "201.1"}, {"sb", "45"}},
        {{"vu", "143.31"}, {"psv", "0.2793"}, {"psvmin", "0.0952"}}},
    // The capacity is compared as shown, to two decimals.
    CheckCase{"ForceEqualsShownVu",   {{"vv", "119.42"}},
        {{"vu", "119.42"}, {"psv", "0.2793"}, {"psvmin", "0.0952"}}},
    CheckCase{"ForceAboveShownVu",    {{"vv", "119.43"}},
        {{"vu", "119.42"}, {"warning", kShort}, {"psv", "0.2793"}, {"psvmin", "0.0952"}}},
    CheckCase{"ISectionAboveLimit02", {{"vv", "300"}, {"b", "120"}, {"h", "1200"}, {"hf", "100"}, {"hff", "100"}},
        {{"warning", k020}, {"vu", "343.81"}, {"psv", "0.5585"}, {"psvmin", "0.0952"}}},
    CheckCase{"TSection",             {{"vv", "150"}, {"b", "200"}, {"h", "500"}, {"hff", "100"}},
        {{"vu", "163.27"}, {"psv", "0.3351"}, {"psvmin", "0.0952"}}},
    CheckCase{"TensionFlangeOnly",    {{"vv", "450"}, {"b", "200"}, {"h", "1000"}, {"hf", "100"}},
        {{"vu", "338.83"}, {"warning", kShort}, {"psv", "0.3351"}, {"psvmin", "0.0952"}}},
    CheckCase{"InterpolatedLimit",    {{"vv", "450"}, {"b", "200"}, {"h", "1000"}},
        {{"warning", kBetween}, {"vu", "338.83"}, {"warning", kShort}, {"psv", "0.3351"}, {"psvmin", "0.0952"}}},
    CheckCase{"BelowInterpolated",    {{"vv", "400"}, {"b", "200"}, {"h", "1000"}},
        {{"vu", "338.83"}, {"warning", kShort}, {"psv", "0.3351"}, {"psvmin", "0.0952"}}},
    CheckCase{"BelowMinimumRatio",    {{"vv", "150"}, {"c", "60"}, {"d", "6"}, {"s", "300"}},
        {{"vu", "158.94"}, {"psv", "0.0785"}, {"psvmin", "0.2524"}, {"warning", kMinimum}}},
    // An unknown grade is no error: fc counts as 0, so every positive V exceeds the limit.
    CheckCase{"UnknownGrade",         {{"vv", "150"}, {"c", "22"}},
        {{"warning", k025}, {"vu", "66.50"}, {"warning", kShort}, {"psv", "0.2793"}, {"psvmin", "0.0000"}}},
    CheckCase{"GradeWithDecimals",    {{"vv", "150"}, {"c", "20.0"}},
        {{"vu", "119.42"}, {"warning", kShort}, {"psv", "0.2793"}, {"psvmin", "0.0952"}}}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(WebHeight, RestsOnTheTensionFlangeAlone)
{
    // The arguments are h, the tension flange hf, the compression flange hf′ (the hff field) and
    // h0, as the four cases show.
    EXPECT_DOUBLE_EQ(webHeight(350, 0, 0, 315), 315);   // rectangle: h0
    EXPECT_DOUBLE_EQ(webHeight(500, 0, 100, 465), 365); // T, flange in compression: h0 − hf′
    EXPECT_DOUBLE_EQ(webHeight(1200, 100, 100, 1165), 1000); // I: h − hf′ − hf
    EXPECT_DOUBLE_EQ(webHeight(1000, 100, 0, 965), 900);     // tension flange only: h − hf
}

// vv is in kN, so 52.92 sits exactly on the 52920 N limit.
TEST(GeneralCheckDetailingLimit, IsInclusive)
{
    // 0.07 × fc b h0 = 52920 N with the opening inputs.
    EXPECT_EQ(steps(runGeneralCheck(inputsWith({{"vv", "52.92"}}))),
              (std::vector<Step>{{"warning", kDetailing}}));
    // Just above the limit the detailing shortcut is not taken, and the capacity comes first.
    EXPECT_EQ(steps(runGeneralCheck(inputsWith({{"vv", "52.93"}}))).front(),
              (Step{"vu", "119.42"}));
}

TEST(GeneralCheck, IgnoresTheLoadDistance)
{
    // The load distance aa is not read by this check, so even text that is not a number leaves the
    // whole result unchanged.
    EXPECT_EQ(runGeneralCheck(inputsWith({{"vv", "150"}, {"aa", "not a number"}})),
              runGeneralCheck(inputsWith({{"vv", "150"}})));
}

} // namespace
} // namespace tovrane
