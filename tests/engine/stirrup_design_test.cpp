// The stirrup design: when it stops, the required area and that every
// spacing it gives passes the check while the next 10 mm does not.

#include "engine/seismic_check.h"
#include "engine/stirrup_design.h"
#include "step_matchers.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tovrane {
namespace {

using test::inputsWith;
using Changes = std::vector<std::pair<std::string, std::string>>;

TEST(StirrupDesign, GivesTheTableOfTheWorkedExample)
{
    const StirrupDesign design =
        designStirrups(kDefaultEdition, CheckKind::General, inputsWith({{"vv", "150"}}));
    EXPECT_TRUE(design.warnings.empty());
    EXPECT_FALSE(design.detailingRulesApplied);
    EXPECT_EQ(design.requiredText, "0.9784");
    // Asv / 0.9784 mm²/mm, floored to the 10 mm grid and capped at 300.
    const std::vector<StirrupArrangement> expected{
        {2, 4, std::nullopt}, {2, 6, 50},  {2, 8, 100}, {2, 10, 160}, {2, 12, 230}, {2, 14, 300},
        {4, 4, 50},           {4, 6, 110}, {4, 8, 200}, {4, 10, 300}, {4, 12, 300}, {4, 14, 300}};
    EXPECT_EQ(design.arrangements, expected);
}

// The design example of GB 50010-2010 for a beam under a concentrated load
// (250×700, a 35, C30, fyv 270, aa 1500, V 187.5 kN): Asv/s ≈ 0.333 mm²/mm
// (0.334 printed there with λ rounded to 2.26).
TEST(StirrupDesign, AgreesWithThePublishedConcentratedExample)
{
    const StirrupDesign design = designStirrups(Edition::Gb50010_2010, CheckKind::Concentrated,
                                                inputsWith({{"vv", "187.5"},
                                                            {"b", "250"},
                                                            {"h", "700"},
                                                            {"c", "30"},
                                                            {"fyv", "270"},
                                                            {"aa", "1500"}}));
    ASSERT_TRUE(design.warnings.empty());
    EXPECT_NEAR(design.required, 0.333, 0.0005);
    EXPECT_TRUE(design.detailingRulesApplied);
    // 2φ8 gives 100.5 mm² and needs s ≤ 302 mm by strength, but h = 700 allows 250.
    const auto twoEight = std::ranges::find(design.arrangements, StirrupArrangement{2, 8, 250});
    EXPECT_NE(twoEight, design.arrangements.end());
}

TEST(StirrupDesign, LightestArrangementTakesTheLeastAreaThenFewerLegs)
{
    StirrupDesign design;
    design.arrangements = {{2, 8, 100}, {2, 12, std::nullopt}, {4, 6, 50}, {4, 8, 200}};
    // 2φ8@100 and 4φ8@200 give the same Asv/s: the two legs win.
    EXPECT_EQ(lightestArrangement(design), (StirrupArrangement{2, 8, 100}));
    design.arrangements = {{2, 4, std::nullopt}};
    EXPECT_EQ(lightestArrangement(design), std::nullopt);
    // π/5 three ways, equal as shown but not to the last bit: the rule's
    // order decides, not the rounding of each product.
    design.arrangements = {{2, 6, 90}, {2, 8, 160}, {4, 6, 180}};
    EXPECT_EQ(lightestArrangement(design), (StirrupArrangement{2, 6, 90}));
    design.arrangements = {{2, 8, 160}, {4, 6, 180}};
    EXPECT_EQ(lightestArrangement(design), (StirrupArrangement{2, 8, 160}));
}

struct DesignCase {
    const char* name;
    Edition edition;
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
    const StirrupDesign design = designStirrups(c.edition, c.kind, inputs);
    ASSERT_TRUE(design.warnings.empty());
    EXPECT_EQ(design.hingeLength.has_value(), namesSeismicGrade(inputs.seismic));
    EXPECT_EQ(design.torsion.has_value(), isTorsion(c.kind));
    ASSERT_EQ(design.arrangements.size(), 12u);
    for (const StirrupArrangement& arrangement : design.arrangements) {
        SCOPED_TRACE("n " + std::to_string(arrangement.n) + " d " + std::to_string(arrangement.d));
        DesignInputs trial = inputs;
        trial.n = std::to_string(arrangement.n);
        trial.d = std::to_string(arrangement.d);
        const auto passesAt = [&](int s) {
            trial.s = std::to_string(s);
            return stirrupsPass(c.edition, c.kind, trial);
        };
        if (!arrangement.s) {
            EXPECT_FALSE(passesAt(kDesignSpacingMin));
            continue;
        }
        EXPECT_TRUE(passesAt(*arrangement.s));
        if (*arrangement.s < kDesignSpacingMax) {
            EXPECT_FALSE(passesAt(*arrangement.s + kDesignSpacingStep));
        }
        // The required area per spacing is what the spacing gives, or less,
        // but for the rounding of the two ratios compared as shown (each by
        // up to half of 0.0001 %, times b).
        const double asvPerS =
            arrangement.n * 3.1415926 * arrangement.d * arrangement.d / 4 / *arrangement.s;
        const double b = std::stod(inputs.b);
        EXPECT_GE(asvPerS, design.required - 0.0001 / 100 * b - 1e-9);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryEdition, StirrupDesignAgrees, ::testing::Values(
    DesignCase{"GeneralWorkedExample", Edition::Gbj10_89,     CheckKind::General,      {{"vv", "150"}}},
    DesignCase{"GeneralBentUpBars",    Edition::Gbj10_89,     CheckKind::General,      {{"vv", "180"}, {"asb", "402"}, {"sb", "45"}}},
    DesignCase{"MinimumRatioGoverns",  Edition::Gbj10_89,     CheckKind::General,      {{"vv", "160"}, {"c", "60"}}},
    DesignCase{"TSection",             Edition::Gbj10_89,     CheckKind::General,      {{"vv", "200"}, {"b", "200"}, {"h", "500"}, {"hff", "100"}}},
    DesignCase{"Concentrated",         Edition::Gbj10_89,     CheckKind::Concentrated, {{"vv", "150"}}},
    DesignCase{"ConcentratedShortSpan",Edition::Gbj10_89,     CheckKind::Concentrated, {{"vv", "120"}, {"aa", "300"}}},
    DesignCase{"General2002",          Edition::Gb50010_2002, CheckKind::General,      {{"vv", "150"}}},
    DesignCase{"BentUpBars2002",       Edition::Gb50010_2002, CheckKind::General,      {{"vv", "180"}, {"asb", "402"}, {"sb", "45"}}},
    DesignCase{"Concentrated2002",     Edition::Gb50010_2002, CheckKind::Concentrated, {{"vv", "120"}, {"aa", "600"}}},
    DesignCase{"General2010",          Edition::Gb50010_2010, CheckKind::General,      {{"vv", "150"}}},
    DesignCase{"SpacingGoverns2010",   Edition::Gb50010_2010, CheckKind::General,      {{"vv", "120"}, {"h", "600"}, {"b", "250"}}},
    DesignCase{"MinimumRatio2010",     Edition::Gb50010_2010, CheckKind::General,      {{"vv", "150"}, {"c", "60"}, {"fyv", "270"}}},
    DesignCase{"DeepBeam2010",         Edition::Gb50010_2010, CheckKind::General,      {{"vv", "400"}, {"b", "300"}, {"h", "900"}, {"c", "30"}, {"fyv", "360"}}},
    DesignCase{"Concentrated2010",     Edition::Gb50010_2010, CheckKind::Concentrated, {{"vv", "187.5"}, {"b", "250"}, {"h", "700"}, {"c", "30"}, {"fyv", "270"}, {"aa", "1500"}}},
    // Seismic frame beams' ends: the hinge zone's rules among those the
    // stirrups answer, by each grade, edition and kind.
    DesignCase{"SeismicGrade1",        Edition::Gb50010_2010, CheckKind::General,      {{"seismic", "1"}, {"vv", "200"}, {"b", "300"}, {"h", "650"}, {"a", "40"}, {"c", "30"}, {"fyv", "360"}, {"dl", "20"}}},
    DesignCase{"SeismicGrade2Moments", Edition::Gb50010_2010, CheckKind::General,      {{"seismic", "2"}, {"vv", ""}, {"b", "300"}, {"h", "650"}, {"a", "40"}, {"c", "25"}, {"fyv", "300"}, {"ln", "6900"}, {"mbl", "-420"}, {"mbr", "393"}, {"vgb", "110"}}},
    DesignCase{"SeismicGrade3",        Edition::Gb50010_2002, CheckKind::General,      {{"seismic", "3"}, {"vv", "180"}, {"b", "250"}, {"h", "600"}, {"c", "30"}, {"fyv", "300"}, {"rhol", "2.5"}}},
    DesignCase{"SeismicGrade4",        Edition::Gb50010_2002, CheckKind::Concentrated, {{"seismic", "4"}, {"vv", "150"}, {"b", "250"}, {"h", "500"}, {"c", "25"}, {"aa", "800"}}},
    // Beams in shear and torsion: the outer leg among the rules the stirrups
    // answer, by each edition and kind, and the minimum rules alone after detailing.
    DesignCase{"Torsion2002",          Edition::Gb50010_2002, CheckKind::Torsion,      {{"vv", "85"}, {"t", "20"}, {"b", "300"}, {"h", "500"}, {"c", "30"}}},
    DesignCase{"TorsionTBeam2010",     Edition::Gb50010_2010, CheckKind::Torsion,      {{"vv", "80"}, {"t", "15"}, {"b", "250"}, {"h", "500"}, {"hff", "150"}, {"bff", "400"}, {"c", "25"}, {"fyv", "270"}}},
    DesignCase{"TorsionDetailing2010", Edition::Gb50010_2010, CheckKind::Torsion,      {{"vv", "20"}, {"t", "2"}, {"b", "300"}, {"h", "500"}, {"c", "30"}}},
    DesignCase{"ConcentratedTorsion2002", Edition::Gb50010_2002, CheckKind::ConcentratedTorsion, {{"vv", "120"}, {"t", "15"}, {"b", "300"}, {"h", "600"}, {"c", "30"}, {"aa", "900"}}},
    DesignCase{"ConcentratedTorsion2010", Edition::Gb50010_2010, CheckKind::ConcentratedTorsion, {{"vv", "150"}, {"t", "25"}, {"b", "300"}, {"h", "600"}, {"c", "30"}, {"fyv", "360"}, {"aa", "1500"}}}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

struct StopCase {
    const char* name;
    Edition edition;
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
    const StirrupDesign design = designStirrups(c.edition, c.kind, inputsWith(c.changes));
    std::vector<std::string> texts;
    for (const CheckStep& warning : design.warnings)
        texts.push_back(warning.text);
    EXPECT_EQ(texts, c.warnings);
    EXPECT_TRUE(design.arrangements.empty());
    EXPECT_TRUE(design.requiredText.empty());
}

const std::string k020{warning::kSectionLimit020};
const std::string k025{warning::kSectionLimit025};
const std::string kDetailingWarning{warning::kDetailingSuffices};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, StirrupDesignStops, ::testing::Values(
    StopCase{"EmptyForce",        Edition::Gbj10_89, CheckKind::General,      {},                       {std::string(warning::kEnterShearForce)}},
    StopCase{"NotANumber",        Edition::Gbj10_89, CheckKind::General,      {{"vv", "15o"}},          {"Dear！vv 的输入“15o”不是有效数字，请您检查！"}},
    StopCase{"SectionTooSmall",   Edition::Gbj10_89, CheckKind::General,      {{"vv", "300"}, {"b", "120"}, {"h", "1200"}, {"hf", "100"}, {"hff", "100"}}, {k020}},
    StopCase{"DetailingSuffices", Edition::Gbj10_89, CheckKind::General,      {{"vv", "50"}},           {kDetailingWarning}},
    // a above h: no section to design for.
    StopCase{"NegativeDepth",     Edition::Gbj10_89, CheckKind::General,      {{"vv", "-100"}, {"a", "665"}}, {std::string(warning::kNegativeEffectiveDepth)}},
    StopCase{"ConcentratedLimit", Edition::Gbj10_89, CheckKind::Concentrated, {{"vv", "200"}, {"aa", "600"}}, {k025}},
    StopCase{"Detailing2010",     Edition::Gb50010_2010, CheckKind::General, {{"vv", "50"}, {"d", "4"}},
             {"Dear！V≤Vc（GB 50010-2010 第 6.3.7 条），请您按构造要求配筋即可！",
              "Dear！箍筋直径小于最小直径 6 mm（GB 50010-2010 第 9.2.9 条），请调整！"}},
    // Found by fuzzing the book: no area is enough for so weak a steel.
    StopCase{"NoAreaEnough",      Edition::Gbj10_89, CheckKind::General, {{"vv", "150"}, {"fyv", "3.6e-307"}},
             {std::string(warning::kOutOfRange)}},
    StopCase{"Grade2002",         Edition::Gb50010_2002, CheckKind::General, {{"vv", "150"}, {"c", "7.5"}},
             {"Dear！GB 50010-2002 中没有混凝土强度等级 C7.5（C15～C80，级差 5），请您检查！"}}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

} // namespace
} // namespace tovrane
