// Every check by every edition: the steps in order for worked examples, the
// section-size bands, the detailing limit, the concrete table, the strength
// cap, the spacing and diameter rules, and the comparisons made on the
// shown texts. Warnings appear by id here; their texts are tested below.
//
// The expectations of the GB 50010 rows were worked out by hand from the
// clauses (a short script of the formulas, independent of this code), and
// the published examples named in each row agree with them.

#include "engine/run_check.h"
#include "engine/warning_catalogue.h"
#include "step_matchers.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tovrane {
namespace {

using test::CheckRow;
using test::inputsWith;
using test::Step;
using test::stepIds;
using Changes = std::vector<std::pair<std::string, std::string>>;

using namespace test::rows;

class CheckTable : public ::testing::TestWithParam<CheckRow> {};

TEST_P(CheckTable, GivesTheStepsInOrder)
{
    const CheckRow& row = GetParam();
    EXPECT_EQ(stepIds(runCheck(row.edition, row.kind, inputsWith(row.changes))), row.expected);
}

const Step kSection{"warning", "section"};
const Step kDetailing{"warning", "detailing"};
const Step kShort{"warning", "capacity"};
const Step kMinimum{"warning", "min-ratio"};
const Step kSpacing{"warning", "spacing"};
const Step kDiameter{"warning", "diameter"};
const Step kEmpty{"warning", "empty-v"};
const Step kGrade{"warning", "grade"};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Gbj10_89, CheckTable, ::testing::Values(
    CheckRow{"WorkedExample",        Gbj, Gen, {{"vv", "150"}},
        {{"vu", "119.42"}, kShort, {"psv", "0.2793"}, {"psvmin", "0.0952"}}},
    CheckRow{"EnoughCapacity",       Gbj, Gen, {{"vv", "100"}},
        {{"vu", "119.42"}, {"psv", "0.2793"}, {"psvmin", "0.0952"}}},
    CheckRow{"DetailingSuffices",    Gbj, Gen, {{"vv", "50"}},  {kDetailing}},
    // 0.07 × fc b h0 = 52920 N with the opening inputs: the limit itself is detailing.
    CheckRow{"AtDetailingLimit",     Gbj, Gen, {{"vv", "52.92"}}, {kDetailing}},
    CheckRow{"AboveDetailingLimit",  Gbj, Gen, {{"vv", "52.93"}},
        {{"vu", "119.42"}, {"psv", "0.2793"}, {"psvmin", "0.0952"}}},
    CheckRow{"EmptyForce",           Gbj, Gen, {{"vv", ""}},    {kEmpty}},
    // A shear pasted with its sign is checked by its magnitude.
    CheckRow{"NegativeForce",        Gbj, Gen, {{"vv", "-150"}},
        {{"vu", "119.42"}, kShort, {"psv", "0.2793"}, {"psvmin", "0.0952"}}},
    CheckRow{"NegativeWithinDetailing", Gbj, Gen, {{"vv", "-50"}}, {kDetailing}},
    CheckRow{"BentUpBars",           Gbj, Gen, {{"vv", "120"}, {"asb", "201.1"}, {"sb", "45"}},
        {{"vu", "143.31"}, {"psv", "0.2793"}, {"psvmin", "0.0952"}}},
    // The capacity is compared as shown, to two decimals.
    CheckRow{"ForceEqualsShownVu",   Gbj, Gen, {{"vv", "119.42"}},
        {{"vu", "119.42"}, {"psv", "0.2793"}, {"psvmin", "0.0952"}}},
    CheckRow{"ForceAboveShownVu",    Gbj, Gen, {{"vv", "119.43"}},
        {{"vu", "119.42"}, kShort, {"psv", "0.2793"}, {"psvmin", "0.0952"}}},
    CheckRow{"ISectionAboveLimit02", Gbj, Gen, {{"vv", "300"}, {"b", "120"}, {"h", "1200"}, {"hf", "100"}, {"hff", "100"}},
        {kSection, {"vu", "343.81"}, {"psv", "0.5585"}, {"psvmin", "0.0952"}}},
    CheckRow{"TSection",             Gbj, Gen, {{"vv", "150"}, {"b", "200"}, {"h", "500"}, {"hff", "100"}},
        {{"vu", "163.27"}, {"psv", "0.3351"}, {"psvmin", "0.0952"}}},
    CheckRow{"TensionFlangeOnly",    Gbj, Gen, {{"vv", "450"}, {"b", "200"}, {"h", "1000"}, {"hf", "100"}},
        {{"vu", "338.83"}, kShort, {"psv", "0.3351"}, {"psvmin", "0.0952"}}},
    CheckRow{"InterpolatedLimit",    Gbj, Gen, {{"vv", "450"}, {"b", "200"}, {"h", "1000"}},
        {kSection, {"vu", "338.83"}, kShort, {"psv", "0.3351"}, {"psvmin", "0.0952"}}},
    CheckRow{"BelowInterpolated",    Gbj, Gen, {{"vv", "400"}, {"b", "200"}, {"h", "1000"}},
        {{"vu", "338.83"}, kShort, {"psv", "0.3351"}, {"psvmin", "0.0952"}}},
    CheckRow{"BelowMinimumRatio",    Gbj, Gen, {{"vv", "150"}, {"c", "60"}, {"d", "6"}, {"s", "300"}},
        {{"vu", "158.94"}, {"psv", "0.0785"}, {"psvmin", "0.2524"}, kMinimum}},
    // ρsv,min = 0.02 × 10 / 71.608 % shows as 0.2793 like ρsv: equal texts pass.
    CheckRow{"RatiosShownEqual",     Gbj, Gen, {{"vv", "60"}, {"fyv", "71.608"}},
        {{"vu", "75.60"}, {"psv", "0.2793"}, {"psvmin", "0.2793"}}},
    // An unknown grade is no error: fc counts as 0, so every positive V exceeds the limit.
    CheckRow{"UnknownGrade",         Gbj, Gen, {{"vv", "150"}, {"c", "22"}},
        {kSection, {"vu", "66.50"}, kShort, {"psv", "0.2793"}, {"psvmin", "0.0000"}}},
    CheckRow{"GradeWithDecimals",    Gbj, Gen, {{"vv", "150"}, {"c", "20.0"}},
        {{"vu", "119.42"}, kShort, {"psv", "0.2793"}, {"psvmin", "0.0952"}}},
    // The load distance is not read by the general check.
    CheckRow{"IgnoresTheLoadDistance", Gbj, Gen, {{"vv", "150"}, {"aa", "not a number"}},
        {{"vu", "119.42"}, kShort, {"psv", "0.2793"}, {"psvmin", "0.0952"}}},

    // λ0 = 1000 / 315 > 3, so λ = 3 and kd = 0.2 / 4.5.
    CheckRow{"ConcentratedExample",  Gbj, Con, {{"vv", "150"}},
        {{"vu", "89.02"}, kShort, {"psv", "0.2793"}, {"psvmin", "0.0952"}}},
    CheckRow{"RatioExactly3",        Gbj, Con, {{"vv", "150"}, {"aa", "945"}},
        {{"vu", "89.02"}, kShort, {"psv", "0.2793"}, {"psvmin", "0.0952"}}},
    CheckRow{"RatioBetween",         Gbj, Con, {{"vv", "80"}, {"aa", "600"}},
        {{"vu", "99.83"}, {"psv", "0.2793"}, {"psvmin", "0.0952"}}},
    // The section-size warning does not stop the check.
    CheckRow{"SectionLimitGoesOn",   Gbj, Con, {{"vv", "200"}, {"aa", "600"}},
        {kSection, {"vu", "99.83"}, kShort, {"psv", "0.2793"}, {"psvmin", "0.0952"}}},
    CheckRow{"RatioBelow14",         Gbj, Con, {{"vv", "60"}, {"aa", "300"}},
        {{"vu", "107.56"}, {"psv", "0.2793"}, {"psvmin", "0.0952"}}},
    CheckRow{"RatioExactly14",       Gbj, Con, {{"vv", "60"}, {"aa", "441"}},
        {{"vu", "107.56"}, {"psv", "0.2793"}, {"psvmin", "0.0952"}}},
    CheckRow{"NegativeDistance",     Gbj, Con, {{"vv", "60"}, {"aa", "-50"}}, {{"warning", "not-positive"}}},
    CheckRow{"DetailingAtLambda14",  Gbj, Con, {{"vv", "50"}, {"aa", "300"}}, {kDetailing}},
    // kd × fc b h0 = 33600 N: the limit itself still counts as detailing.
    CheckRow{"AtConcentratedDetailingLimit",    Gbj, Con, {{"vv", "33.6"}},  {kDetailing}},
    CheckRow{"AboveConcentratedDetailingLimit", Gbj, Con, {{"vv", "33.61"}},
        {{"vu", "89.02"}, {"psv", "0.2793"}, {"psvmin", "0.0952"}}},
    CheckRow{"ConcentratedBentUpBars", Gbj, Con, {{"vv", "150"}, {"asb", "201.1"}, {"sb", "45"}},
        {{"vu", "112.91"}, kShort, {"psv", "0.2793"}, {"psvmin", "0.0952"}}},
    // The flanges are not read, and the bend angle counts only with bars.
    CheckRow{"IgnoresTheFlanges",    Gbj, Con, {{"vv", "150"}, {"hf", "x"}, {"hff", ""}, {"sb", "75"}},
        {{"vu", "89.02"}, kShort, {"psv", "0.2793"}, {"psvmin", "0.0952"}}},
    CheckRow{"ConcentratedEmptyForce", Gbj, Con, {{"vv", ""}}, {kEmpty}},
    CheckRow{"ConcentratedNegativeForce", Gbj, Con, {{"vv", "-150"}},
        {{"vu", "89.02"}, kShort, {"psv", "0.2793"}, {"psvmin", "0.0952"}}},
    // No spacing or diameter rules in this edition.
    CheckRow{"NoDetailingRules",     Gbj, Gen, {{"vv", "150"}, {"d", "4"}, {"s", "300"}, {"h", "900"}},
        {{"vu", "168.15"}, {"psv", "0.0349"}, {"psvmin", "0.0952"}, kMinimum}}
), [](const auto& row) { return std::string(row.param.name); });

INSTANTIATE_TEST_SUITE_P(Gb50010, CheckTable, ::testing::Values(
    // The window's opening section, V = 150 kN.
    CheckRow{"Opening2010",          G10, Gen, {{"vv", "150"}},
        {{"vu", "102.55"}, kShort, {"psv", "0.2793"}, {"psvmin", "0.1257"}}},
    // 2002 takes the stirrups at 1.25 fyv Asv/s h0 in the general check.
    CheckRow{"Opening2002",          G02, Gen, {{"vv", "150"}},
        {{"vu", "113.63"}, kShort, {"psv", "0.2793"}, {"psvmin", "0.1257"}}},
    // Textbook example of GB 50010-2002 (200×450, C25, fyv 300, 2φ8@150):
    // Vu ≈ 178.1 kN with Asv1 = 50.3 mm².
    CheckRow{"Textbook2002Capacity", G02, Gen, {{"vv", "150"}, {"b", "200"}, {"h", "450"}, {"c", "25"}, {"fyv", "300"}},
        {{"vu", "178.09"}, {"psv", "0.3351"}, {"psvmin", "0.1016"}}},
    // The design example of GB 50010-2010 under a concentrated load, checked
    // with 2φ8@150 (its design is in the design tests).
    CheckRow{"Textbook2010Concentrated", G10, Con, {{"vv", "187.5"}, {"b", "250"}, {"h", "700"}, {"c", "30"}, {"fyv", "270"}, {"aa", "1500"}},
        {{"vu", "248.13"}, {"psv", "0.2681"}, {"psvmin", "0.1271"}}},
    CheckRow{"Concentrated2002",     G02, Con, {{"vv", "150"}},
        {{"vu", "80.72"}, kShort, {"psv", "0.2793"}, {"psvmin", "0.1257"}}},
    CheckRow{"LambdaBetween",        G10, Con, {{"vv", "80"}, {"aa", "600"}},
        {{"vu", "94.43"}, {"psv", "0.2793"}, {"psvmin", "0.1257"}}},
    // λ held at 1.5 gives αcv = 0.7, as in the general check.
    CheckRow{"LambdaHeldAt15",       G10, Con, {{"vv", "150"}, {"aa", "300"}},
        {{"vu", "102.55"}, kShort, {"psv", "0.2793"}, {"psvmin", "0.1257"}}},
    // λ = 3: αcv ft b h0 = 0.4375 × 1.1 × 240 × 315 = 36382.5 N.
    CheckRow{"AtConcentratedVc",     G10, Con, {{"vv", "36.38"}}, {kDetailing}},
    CheckRow{"AboveConcentratedVc",  G10, Con, {{"vv", "36.39"}},
        {{"vu", "80.72"}, {"psv", "0.2793"}, {"psvmin", "0.1257"}}},
    // 0.7 ft b h0 = 58212 N: V equal to it is detailing.
    CheckRow{"AtGeneralVc",          G10, Gen, {{"vv", "58.212"}}, {kDetailing}},
    CheckRow{"AboveGeneralVc",       G10, Gen, {{"vv", "58.22"}},
        {{"vu", "102.55"}, {"psv", "0.2793"}, {"psvmin", "0.1257"}}},
    CheckRow{"SectionUpTo4",         G10, Gen, {{"vv", "200"}, {"b", "200"}, {"h", "400"}},
        {kSection, {"vu", "107.58"}, kShort, {"psv", "0.3351"}, {"psvmin", "0.1257"}}},
    CheckRow{"SectionBetween",       G10, Gen, {{"vv", "450"}, {"b", "200"}, {"h", "1000"}},
        {kSection, {"vu", "284.43"}, kShort, {"psv", "0.3351"}, {"psvmin", "0.1257"}}},
    CheckRow{"BelowBetween",         G10, Gen, {{"vv", "400"}, {"b", "200"}, {"h", "1000"}},
        {{"vu", "284.43"}, kShort, {"psv", "0.3351"}, {"psvmin", "0.1257"}}},
    CheckRow{"SectionFrom6",         G10, Gen, {{"vv", "600"}, {"b", "120"}, {"h", "1200"}, {"hf", "100"}, {"hff", "100"}},
        {kSection, {"vu", "271.61"}, kShort, {"psv", "0.5585"}, {"psvmin", "0.1257"}}},
    // βc = 0.8 at C80: 0.25 × 0.8 × 35.9 × 200 × 365 = 524140 N.
    CheckRow{"BetaCAtC80Exceeded",   G10, Gen, {{"vv", "600"}, {"c", "80"}, {"b", "200"}, {"h", "400"}},
        {kSection, {"vu", "164.81"}, kShort, {"psv", "0.3351"}, {"psvmin", "0.2537"}}},
    CheckRow{"BetaCAtC80Met",        G10, Gen, {{"vv", "520"}, {"c", "80"}, {"b", "200"}, {"h", "400"}},
        {{"vu", "164.81"}, kShort, {"psv", "0.3351"}, {"psvmin", "0.2537"}}},
    // 2010 caps fyv at 360 N/mm²; 2002 takes it as entered.
    CheckRow{"StrengthCapped2010",   G10, Gen, {{"vv", "150"}, {"fyv", "435"}},
        {{"vu", "134.21"}, kShort, {"psv", "0.2793"}, {"psvmin", "0.0733"}}},
    CheckRow{"StrengthAsEntered2002", G02, Gen, {{"vv", "150"}, {"fyv", "435"}},
        {{"vu", "173.01"}, {"psv", "0.2793"}, {"psvmin", "0.0607"}}},
    CheckRow{"UnknownGradeStops",    G10, Gen, {{"vv", "150"}, {"c", "22"}}, {kGrade}},
    CheckRow{"GradeBelowTable",      G02, Con, {{"vv", "150"}, {"c", "10"}}, {kGrade}},
    CheckRow{"GradeWithDecimals2010", G10, Gen, {{"vv", "150"}, {"c", "20.0"}},
        {{"vu", "102.55"}, kShort, {"psv", "0.2793"}, {"psvmin", "0.1257"}}},
    CheckRow{"EmptyForce2010",       G10, Gen, {{"vv", ""}}, {kEmpty}},
    // After the capacity: the left-hand spacing column (200 mm for h = 350).
    CheckRow{"SpacingAfterCapacity", G10, Gen, {{"vv", "150"}, {"d", "6"}, {"s", "250"}},
        {{"vu", "73.17"}, kShort, {"psv", "0.0942"}, {"psvmin", "0.1257"}, kMinimum, kSpacing}},
    CheckRow{"SpacingAtItsLimit",    G10, Gen, {{"vv", "150"}, {"d", "10"}, {"s", "200"}},
        {{"vu", "110.17"}, kShort, {"psv", "0.3272"}, {"psvmin", "0.1257"}}},
    CheckRow{"Spacing2002",          G02, Gen, {{"vv", "150"}, {"d", "6"}, {"s", "250"}},
        {{"vu", "76.92"}, kShort, {"psv", "0.0942"}, {"psvmin", "0.1257"}, kMinimum, kSpacing}},
    CheckRow{"DiameterAfterCapacity", G10, Gen, {{"vv", "40"}, {"h", "140"}, {"a", "20"}, {"s", "400"}, {"d", "4"}},
        {{"vu", "23.76"}, kShort, {"psv", "0.0262"}, {"psvmin", "0.1257"}, kMinimum, kDiameter}},
    // With detailing alone: the right-hand column (400 mm for h = 900) and 8 mm above 800.
    CheckRow{"DetailingSpacingAndDiameter", G10, Gen, {{"vv", "60"}, {"h", "900"}, {"b", "300"}, {"s", "450"}, {"d", "6"}},
        {kDetailing, kSpacing, kDiameter}},
    CheckRow{"DetailingDiameterOnly", G10, Gen, {{"vv", "150"}, {"h", "900"}, {"b", "300"}, {"d", "6"}, {"s", "200"}},
        {kDetailing, kDiameter}},
    // No spacing limit up to h = 150.
    CheckRow{"ShallowBeamNoSpacingLimit", G10, Gen, {{"vv", "150"}, {"h", "140"}, {"a", "20"}, {"s", "400"}},
        {kSection, {"vu", "28.51"}, kShort, {"psv", "0.1047"}, {"psvmin", "0.1257"}, kMinimum}}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

// Each edition's texts: GBJ 10-89 word for word, the later editions naming
// their clause. The value a spacing or diameter warning names is filled in.
struct TextRow {
    const char* name;
    Edition edition;
    CheckKind kind;
    Changes changes;
    WarningId id;
    std::string text;
};

void PrintTo(const TextRow& row, std::ostream* os)
{
    *os << row.name;
}

class WarningTexts : public ::testing::TestWithParam<TextRow> {};

TEST_P(WarningTexts, AreTheEditionsOwn)
{
    const TextRow& row = GetParam();
    const ShearCheckResult result = runCheck(row.edition, row.kind, inputsWith(row.changes));
    const auto step = std::ranges::find(result.steps, row.id, &CheckStep::id);
    ASSERT_NE(step, result.steps.end());
    EXPECT_EQ(step->text, row.text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(ByEdition, WarningTexts, ::testing::Values(
    TextRow{"GbjEmpty",       Gbj, Gen, {{"vv", ""}}, WarningId::EmptyV, "Dear！请您输入V值！"},
    TextRow{"GbjSection025",  Gbj, Con, {{"vv", "200"}, {"aa", "600"}}, WarningId::Section,
            "Dear！V≤0.25fcbh0 请您调整截面尺寸或砼强度！"},
    TextRow{"GbjSection020",  Gbj, Gen, {{"vv", "300"}, {"b", "120"}, {"h", "1200"}, {"hf", "100"}, {"hff", "100"}},
            WarningId::Section, "Dear！V≤0.2fcbh0 请您调整截面尺寸或砼强度！"},
    TextRow{"GbjSectionBetween", Gbj, Gen, {{"vv", "450"}, {"b", "200"}, {"h", "1000"}}, WarningId::Section,
            "Dear！请您调整截面尺寸或砼强度！"},
    TextRow{"GbjDetailing",   Gbj, Gen, {{"vv", "50"}}, WarningId::Detailing, "Dear！请您按构造要求配筋即可！"},
    TextRow{"GbjCapacity",    Gbj, Gen, {{"vv", "150"}}, WarningId::Capacity, "Dear！Vu<v 请您调整配筋！"},
    TextRow{"GbjMinRatio",    Gbj, Gen, {{"vv", "150"}, {"c", "60"}, {"d", "6"}, {"s", "300"}}, WarningId::MinRatio,
            "Dear！不满足最小配筋率的要求，请调整！"},
    TextRow{"G10Section",     G10, Gen, {{"vv", "200"}, {"b", "200"}, {"h", "400"}}, WarningId::Section,
            "Dear！不满足 V≤0.25βcfcbh0（GB 50010-2010 第 6.3.1 条），请您调整截面尺寸或砼强度！"},
    TextRow{"G02Section020",  G02, Gen, {{"vv", "600"}, {"b", "120"}, {"h", "1200"}, {"hf", "100"}, {"hff", "100"}},
            WarningId::Section, "Dear！不满足 V≤0.2βcfcbh0（GB 50010-2002 第 7.5.1 条），请您调整截面尺寸或砼强度！"},
    TextRow{"G10Detailing",   G10, Gen, {{"vv", "50"}}, WarningId::Detailing,
            "Dear！V≤Vc（GB 50010-2010 第 6.3.7 条），请您按构造要求配筋即可！"},
    TextRow{"G02Capacity",    G02, Gen, {{"vv", "150"}}, WarningId::Capacity,
            "Dear！Vu<V（GB 50010-2002 第 7.5.4 条），请您调整配筋！"},
    TextRow{"G10MinRatio",    G10, Gen, {{"vv", "150"}, {"d", "6"}, {"s", "250"}}, WarningId::MinRatio,
            "Dear！配箍率小于最小配箍率 0.24ft/fyv（GB 50010-2010 第 9.2.9 条），请调整！"},
    TextRow{"G10Spacing",     G10, Gen, {{"vv", "150"}, {"d", "6"}, {"s", "250"}}, WarningId::Spacing,
            "Dear！箍筋间距大于最大间距 200 mm（GB 50010-2010 表 9.2.9），请调整！"},
    TextRow{"G02Diameter",    G02, Gen, {{"vv", "150"}, {"h", "900"}, {"b", "300"}, {"d", "6"}, {"s", "200"}}, WarningId::Diameter,
            "Dear！箍筋直径小于最小直径 8 mm（GB 50010-2002 第 10.2.11 条），请调整！"},
    TextRow{"G10Grade",       G10, Gen, {{"vv", "150"}, {"c", "22"}}, WarningId::Grade,
            "Dear！GB 50010-2010 中没有混凝土强度等级 C22（C15～C80，级差 5），请您检查！"}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

// An outcome used again for the next row of a batch keeps nothing of the
// last: not its detailing limits, not its quantities.
TEST(ReusedOutcome, KeepsNothingOfTheLastCheck)
{
    CheckOutcome outcome;
    assessCheck(G10, Gen, textsOf(inputsWith({{"vv", "150"}})), outcome);
    ASSERT_EQ(outcome.quantities.smax, 200);
    assessCheck(Gbj, Gen, textsOf(inputsWith({{"vv", "150"}})), outcome);
    EXPECT_EQ(outcome.quantities.smax, kNoLimit);
    EXPECT_EQ(outcome.quantities.dmin, 0);
    EXPECT_EQ(outcome.quantities.fc, 10);
    assessCheck(G10, Gen, textsOf(inputsWith({{"vv", ""}})), outcome);
    EXPECT_EQ(outcome.reach, CheckReach::Inputs);
    EXPECT_EQ(outcome.quantities.fc, 0);
    EXPECT_EQ(outcome.quantities.Vu, 0);
}

// The concrete tables: the grade is matched exactly, so 20, 20.0 and 20.00
// are one grade and 22 is none.
TEST(ConcreteGrades, AreMatchedExactly)
{
    EXPECT_EQ(findGrade(ConcreteGradeTable, 20)->fc, 10);
    EXPECT_EQ(findGrade(ConcreteGradeTable, 7.5)->fc, 3.7);
    EXPECT_EQ(findGrade(ConcreteGradeTable, 60)->fc, 26.5);
    EXPECT_EQ(findGrade(ConcreteGradeTable, 22), nullptr);
    EXPECT_EQ(findGrade(ConcreteGradeTable4_1_4, 30)->ft, 1.43);
    EXPECT_EQ(findGrade(ConcreteGradeTable4_1_4, 80)->fc, 35.9);
    EXPECT_EQ(findGrade(ConcreteGradeTable4_1_4, 10), nullptr);
}

// Worked quantities of published examples (GB 50010-2002 textbook example:
// 250×600, a 35, C25, fyv 210, V 150 kN; GB 50010-2010 example: 250×700,
// a 35, C30, aa 1500): the section limit, the concrete's share and the
// minimum ratio.
TEST(PublishedExamples, GiveTheLimitsAndTheMinimumRatio)
{
    const CheckOutcome uniform =
        assessCheck(G02, Gen, inputsWith({{"vv", "150"}, {"b", "250"}, {"h", "600"}, {"c", "25"}}));
    EXPECT_NEAR(uniform.quantities.shearLimit / 1000, 420.2, 0.05);
    EXPECT_NEAR(uniform.quantities.Vc / 1000, 125.6, 0.05);
    EXPECT_EQ(uniform.result.shown(ResultBox::psvmin), "0.1451");

    const CheckOutcome concentrated = assessCheck(G10, Con,
                                                  inputsWith({{"vv", "187.5"},
                                                              {"b", "250"},
                                                              {"h", "700"},
                                                              {"c", "30"},
                                                              {"fyv", "270"},
                                                              {"aa", "1500"}}));
    EXPECT_NEAR(concentrated.quantities.shearLimit / 1000, 594.3, 0.05);
    EXPECT_NEAR(concentrated.quantities.lambda, 2.256, 0.0005);
    EXPECT_EQ(concentrated.result.shown(ResultBox::psvmin), "0.1271");
}

} // namespace
} // namespace tovrane
