// A mistyped value or a zero divisor never ends the program and never shows a
// made-up number: the check gives one warning that names the control, and no
// result box is set.

#include "engine/messages.h"
#include "engine/run_check.h"
#include "step_matchers.h"

#include <gtest/gtest.h>

namespace tovrane {
namespace {

using test::EditionCheck;
using test::inputsWith;
using test::Step;
using test::steps;

struct InvalidCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> changes;
    std::string warning;
};

void PrintTo(const InvalidCase& row, std::ostream* os)
{
    *os << row.name;
}

class InvalidInput : public ::testing::TestWithParam<std::tuple<EditionCheck, InvalidCase>> {};

TEST_P(InvalidInput, GivesOneWarningAndNoResult)
{
    const auto& [check, c] = GetParam();
    EXPECT_EQ(steps(runCheck(check.edition, check.kind, inputsWith(c.changes))),
              (std::vector<Step>{{"warning", c.warning}}));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryCheck, InvalidInput, ::testing::Combine(
    ::testing::ValuesIn(test::everyCheck()),
    ::testing::Values(
        InvalidCase{"LetterInWidth",    {{"vv", "150"}, {"b", "12a"}},  "Dear！b 的输入“12a”不是有效数字，请您检查！"},
        InvalidCase{"CommaInForce",     {{"vv", "1,5"}},                "Dear！vv 的输入“1,5”不是有效数字，请您检查！"},
        InvalidCase{"BlankForce",       {{"vv", "  "}},                 "Dear！vv 的输入“  ”不是有效数字，请您检查！"},
        InvalidCase{"EmptySpacing",     {{"vv", "150"}, {"s", ""}},     "Dear！s 的输入“”不是有效数字，请您检查！"},
        InvalidCase{"BadAngle",         {{"vv", "150"}, {"sb", "45度"}}, "Dear！sb 的输入“45度”不是有效数字，请您检查！"},
        // The grade is read before the force is tested.
        InvalidCase{"BadGradeNoForce",  {{"c", "C20"}},                 "Dear！c 的输入“C20”不是有效数字，请您检查！"},
        InvalidCase{"ZeroWidth",        {{"vv", "150"}, {"b", "0"}},    "Dear！b 不能为 0，无法计算，请您检查！"},
        InvalidCase{"ZeroSpacing",      {{"vv", "150"}, {"s", "0.0"}},  "Dear！s 不能为 0，无法计算，请您检查！"},
        InvalidCase{"ZeroSteel",        {{"vv", "150"}, {"fyv", "-0"}}, "Dear！fyv 不能为 0，无法计算，请您检查！"},
        // A sign slipped into a length, strength, count or angle; the force
        // alone is taken by its magnitude.
        InvalidCase{"NegativeWidth",    {{"vv", "150"}, {"b", "-1"}},   "Dear！b 不能为负，无法计算，请您检查！"},
        InvalidCase{"NegativeHeight",   {{"vv", "150"}, {"h", "-350"}}, "Dear！h 不能为负，无法计算，请您检查！"},
        InvalidCase{"NegativeCover",    {{"vv", "150"}, {"a", "-35"}},  "Dear！a 不能为负，无法计算，请您检查！"},
        InvalidCase{"NegativeSteel",    {{"vv", "150"}, {"fyv", "-210"}}, "Dear！fyv 不能为负，无法计算，请您检查！"},
        InvalidCase{"NegativeGrade",    {{"vv", "150"}, {"c", "-20"}},  "Dear！c 不能为负，无法计算，请您检查！"},
        InvalidCase{"NegativeLegs",     {{"vv", "150"}, {"n", "-2"}},   "Dear！n 不能为负，无法计算，请您检查！"},
        InvalidCase{"NegativeDiameter", {{"vv", "150"}, {"d", "-8"}},   "Dear！d 不能为负，无法计算，请您检查！"},
        InvalidCase{"NegativeSpacing",  {{"vv", "150"}, {"s", "-150"}}, "Dear！s 不能为负，无法计算，请您检查！"},
        InvalidCase{"NegativeBentUp",   {{"vv", "150"}, {"asb", "-100"}}, "Dear！asb 不能为负，无法计算，请您检查！"},
        InvalidCase{"NegativeAngle",    {{"vv", "150"}, {"asb", "100"}, {"sb", "-45"}}, "Dear！sb 不能为负，无法计算，请您检查！"},
        // a above h: every capacity term would turn negative.
        InvalidCase{"CoverAboveHeight", {{"vv", "150"}, {"a", "400"}},  std::string(warning::kNegativeEffectiveDepth)},
        InvalidCase{"Overflow",         {{"vv", "1e306"}},              std::string(warning::kOutOfRange)},
        // Asv/s = n π d² / (4 s) overflows alone while Tsv, formed over h0, does not.
        InvalidCase{"StirrupAreaPerSpacingOverflows", {{"vv", "150"}, {"b", "1e5"}, {"h", "1e-300"}, {"a", "0"}, {"s", "1e-307"}}, std::string(warning::kOutOfRange)},
        InvalidCase{"HugeDiameter",     {{"vv", "150"}, {"d", "1e200"}}, std::string(warning::kOutOfRange)}
    )),
    [](const auto& row) {
        return test::checkName(std::get<0>(row.param)) + std::get<1>(row.param).name;
    });
// clang-format on

TEST(InvalidInput, GeneralCheckReadsTheFlanges)
{
    EXPECT_EQ(steps(runCheck(kDefaultEdition, CheckKind::General,
                             inputsWith({{"vv", "150"}, {"hff", "abc"}}))),
              (std::vector<Step>{{"warning", "Dear！hff 的输入“abc”不是有效数字，请您检查！"}}));
    EXPECT_EQ(steps(runCheck(kDefaultEdition, CheckKind::General,
                             inputsWith({{"vv", "150"}, {"hf", "-80"}}))),
              (std::vector<Step>{{"warning", "Dear！hf 不能为负，无法计算，请您检查！"}}));
}

TEST(InvalidInput, ConcentratedCheckReadsTheLoadDistance)
{
    EXPECT_EQ(steps(runCheck(kDefaultEdition, CheckKind::Concentrated,
                             inputsWith({{"vv", "150"}, {"aa", "1 m"}}))),
              (std::vector<Step>{{"warning", "Dear！aa 的输入“1 m”不是有效数字，请您检查！"}}));
}

TEST(InvalidInput, NegativeLoadDistanceIsRefusedWhereItIsRead)
{
    const DesignInputs inputs = inputsWith({{"vv", "150"}, {"aa", "-1000"}});
    EXPECT_EQ(steps(runCheck(kDefaultEdition, CheckKind::Concentrated, inputs)),
              (std::vector<Step>{{"warning", "Dear！aa 不能为负，无法计算，请您检查！"}}));
    // The general check does not read it.
    EXPECT_EQ(runCheck(kDefaultEdition, CheckKind::General, inputs).steps.front().kind,
              CheckStep::Kind::SetResult);
}

TEST(InvalidInput, NoLegsStaysACheckOfTheConcreteAlone)
{
    const ShearCheckResult result =
        runCheck(kDefaultEdition, CheckKind::General, inputsWith({{"vv", "150"}, {"n", "0"}}));
    EXPECT_EQ(result.shown(ResultBox::vu), "52.92");
    EXPECT_EQ(result.shown(ResultBox::psv), "0.0000");
}

TEST(InvalidInput, ConcentratedCheckRefusesZeroEffectiveDepth)
{
    EXPECT_EQ(steps(runCheck(kDefaultEdition, CheckKind::Concentrated,
                             inputsWith({{"vv", "150"}, {"a", "350"}}))),
              (std::vector<Step>{{"warning", std::string(warning::kZeroEffectiveDepth)}}));
}

TEST(InvalidInput, ZeroDepthIsACheckOfNoCapacityWhereNothingDividesByIt)
{
    // h = a: the general check forms no λ, so it shows Vu 0 and its warnings.
    const ShearCheckResult result =
        runCheck(kDefaultEdition, CheckKind::General, inputsWith({{"vv", "150"}, {"a", "350"}}));
    EXPECT_EQ(result.shown(ResultBox::vu), "0.00");
}

} // namespace
} // namespace tovrane
