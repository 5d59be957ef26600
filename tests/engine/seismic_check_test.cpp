// The seismic check of a frame beam's end: the design shear from the end
// moments, the section and capacity with γRE, the grade's minimum ratio and
// the hinge zone's stirrups, step by step, by both later editions and kinds.
//
// The expected steps were worked out by hand from the clauses (a short
// script of the formulas, independent of this code).

#include "engine/run_check.h"
#include "engine/seismic_check.h"
#include "engine/stirrup_design.h"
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

// A grade-2 frame beam by GB 50010-2010: 300 × 650, a = 40, C25, HRB335
// stirrups 2φ8@100, clear span 6.9 m, end moments −420 and 393 kN·m, VGb
// 110 kN. The published worked example quoted with the seismic check's
// requirements (#23) gives Vb = 251.39 kN and Asv/s = 0.634 mm²/mm.
const Changes kFrameBeam{{"seismic", "2"}, {"b", "300"},   {"h", "650"},    {"a", "40"},
                         {"c", "25"},      {"fyv", "300"}, {"n", "2"},      {"d", "8"},
                         {"s", "100"},     {"ln", "6900"}, {"mbl", "-420"}, {"mbr", "393"},
                         {"vgb", "110"},   {"vv", ""}};

DesignInputs frameBeam(const Changes& changes)
{
    Changes all = kFrameBeam;
    all.insert(all.end(), changes.begin(), changes.end());
    return inputsWith(all);
}

class SeismicTable : public ::testing::TestWithParam<CheckRow> {};

TEST_P(SeismicTable, GivesTheStepsInOrder)
{
    const CheckRow& row = GetParam();
    EXPECT_EQ(stepIds(runCheck(row.edition, row.kind, frameBeam(row.changes))), row.expected);
}

using namespace test::rows;
const Step kSeismicRatio2{"psvmin", "0.1185"};
const Step kRatio{"psv", "0.3351"};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Seismic, SeismicTable, ::testing::Values(
    CheckRow{"FromTheMoments", G10, Gen, {},
               {{"vb", "251.39"}, {"vu", "331.28"}, kRatio, kSeismicRatio2}},
    CheckRow{"TypedForceAboveVb", G10, Gen, {{"vv", "340"}},
               {{"vb", "251.39"}, {"vu", "331.28"}, {"warning", "capacity"}, kRatio, kSeismicRatio2}},
    // Grade 1, both ends hogging: the smaller moment counts as zero.
    CheckRow{"Grade1BothHogging", G10, Gen, {{"seismic", "1"}, {"mbr", "-393"}},
               {{"vb", "189.13"}, {"vu", "331.28"}, kRatio, {"psvmin", "0.1270"},
                {"warning", "hinge-diameter"}}},
    // Grade 2 adds them, on the safe side.
    CheckRow{"Grade2BothHogging", G10, Gen, {{"mbr", "-393"}},
               {{"vb", "251.39"}, {"vu", "331.28"}, kRatio, kSeismicRatio2}},
    CheckRow{"Grade4TakesVAsTyped", G10, Gen, {{"seismic", "4"}, {"vv", "150"}},
               {{"vu", "331.28"}, kRatio, {"psvmin", "0.1101"}}},
    CheckRow{"HingeSpacing", G10, Gen, {{"s", "150"}},
               {{"vb", "251.39"}, {"vu", "259.13"}, {"psv", "0.2234"}, kSeismicRatio2,
                {"warning", "hinge-spacing"}}},
    // d > 12 with four legs lifts the 100 mm cap to 150.
    CheckRow{"LargeStirrupsLiftTheCap", G10, Gen, {{"d", "14"}, {"n", "4"}, {"s", "150"}},
               {{"vb", "251.39"}, {"vu", "998.62"}, {"psv", "1.3683"}, kSeismicRatio2}},
    CheckRow{"LongitudinalBarLimitsSpacing", G10, Gen, {{"dl", "12"}},
               {{"vb", "251.39"}, {"vu", "331.28"}, kRatio, kSeismicRatio2,
                {"warning", "hinge-spacing"}}},
    CheckRow{"HeavyTensionSteel", G10, Gen, {{"rhol", "2.5"}},
               {{"vb", "251.39"}, {"vu", "331.28"}, kRatio, kSeismicRatio2,
                {"warning", "hinge-diameter"}}},
    CheckRow{"ShortSpan", G10, Gen, {{"ln", "1500"}},
               {{"warning", "span-depth"}, {"vb", "760.40"}, {"warning", "section"},
                {"vu", "331.28"}, {"warning", "capacity"}, kRatio, kSeismicRatio2}},
    CheckRow{"Concentrated", G10, Con, {{"aa", "1000"}},
               {{"vb", "251.39"}, {"vu", "325.21"}, kRatio, kSeismicRatio2}},
    CheckRow{"General2002", G02, Gen, {},
               {{"vb", "251.39"}, {"vu", "385.38"}, kRatio, kSeismicRatio2}},
    CheckRow{"SomeMomentsMissing", G10, Gen, {{"mbr", ""}, {"vgb", ""}},
               {{"warning", "seismic-inputs"}}},
    CheckRow{"NoForceNoMoments", G10, Gen, {{"ln", ""}, {"mbl", ""}, {"mbr", ""}, {"vgb", ""}},
               {{"warning", "empty-v"}}},
    CheckRow{"UnknownGrade", G10, Gen, {{"seismic", "5"}}, {{"warning", "seismic-grade"}}},
    CheckRow{"GradeUnderGbj", Edition::Gbj10_89, Gen, {}, {{"warning", "seismic-grade"}}},
    CheckRow{"MistypedMoment", G10, Gen, {{"mbl", "-42o"}}, {{"warning", "not-a-number"}}},
    CheckRow{"ZeroSpan", G10, Gen, {{"ln", "0"}}, {{"warning", "not-positive"}}},
    CheckRow{"NegativeBar", G10, Gen, {{"dl", "-20"}}, {{"warning", "not-positive"}}},
    // An analysis's signed gravity shear counts by its magnitude.
    CheckRow{"NegativeGravityShear", G10, Gen, {{"vgb", "-110"}},
               {{"vb", "251.39"}, {"vu", "331.28"}, kRatio, kSeismicRatio2}},
    // The span alone: its own rules, V as typed (ln/h = 1625 / 650 = 2.5: the
    // short spans' limit 0.15 βc fc b h0 / γRE = 384.3 kN, and below 4).
    CheckRow{"SpanAloneAtTwoAndAHalf", G10, Gen,
               {{"mbl", ""}, {"mbr", ""}, {"vgb", ""}, {"ln", "1625"}, {"vv", "390"}},
               {{"warning", "span-depth"}, {"warning", "section"}, {"vu", "331.28"},
                {"warning", "capacity"}, kRatio, kSeismicRatio2}},
    CheckRow{"SpanAtFourPasses", G10, Gen,
               {{"mbl", ""}, {"mbr", ""}, {"vgb", ""}, {"ln", "2600"}, {"vv", "300"}},
               {{"vu", "331.28"}, kRatio, kSeismicRatio2}},
    // ln/h = 3.999998 shows as 4.000 and is judged as shown.
    CheckRow{"SpanAtFourAsShownPasses", G10, Gen,
               {{"mbl", ""}, {"mbr", ""}, {"vgb", ""}, {"ln", "2599.9987"}, {"vv", "300"}},
               {{"vu", "331.28"}, kRatio, kSeismicRatio2}},
    // The 150 mm cap for d > 12 mm and four legs is a note to 2010's table
    // alone; 2002 keeps the grade's 100.
    CheckRow{"LargeStirrupsLiftNoCap2002", G02, Gen, {{"d", "14"}, {"n", "4"}, {"s", "150"}},
               {{"vb", "251.39"}, {"vu", "1219.57"}, {"psv", "1.3683"}, kSeismicRatio2,
                {"warning", "hinge-spacing"}}},
    // ρl above 2.5 %: 2010 §11.3.7 and 2002 §11.3.1 (the diameter grows too).
    CheckRow{"TensionRatioAbove2Point5", G10, Gen, {{"rhol", "2.6"}},
               {{"vb", "251.39"}, {"vu", "331.28"}, kRatio, kSeismicRatio2,
                {"warning", "hinge-diameter"}, {"warning", "tension-ratio"}}},
    CheckRow{"TensionRatioAbove2Point5In2002", G02, Gen, {{"rhol", "2.6"}, {"d", "10"}},
               {{"vb", "251.39"}, {"vu", "537.57"}, {"psv", "0.5236"}, kSeismicRatio2,
                {"warning", "tension-ratio"}}},
    CheckRow{"NegativeWidth", G10, Gen, {{"b", "-1"}}, {{"warning", "not-positive"}}},
    CheckRow{"NegativeTensionRatio", G10, Gen, {{"rhol", "-1"}}, {{"warning", "not-positive"}}},
    CheckRow{"CoverAboveTheHeight", G10, Gen, {{"a", "700"}}, {{"warning", "negative-depth"}}},
    CheckRow{"MomentsWithoutSpan", G10, Gen, {{"ln", ""}}, {{"warning", "seismic-inputs"}}},
    // The edges of the hinge rules: ρl of 2 % adds nothing, three legs of
    // 14 or grade 3 lift no cap, and a deep beam's grade-4 stirrups are at
    // least the non-seismic 8 mm.
    CheckRow{"TensionRatioAtTwo", G10, Gen, {{"rhol", "2"}},
               {{"vb", "251.39"}, {"vu", "331.28"}, kRatio, kSeismicRatio2}},
    CheckRow{"ThreeLegsLiftNoCap", G10, Gen, {{"d", "14"}, {"n", "3"}, {"s", "150"}},
               {{"vb", "251.39"}, {"vu", "777.68"}, {"psv", "1.0263"}, kSeismicRatio2,
                {"warning", "hinge-spacing"}}},
    CheckRow{"Grade3LiftsNoCap", G10, Gen, {{"seismic", "3"}, {"d", "14"}, {"n", "4"}, {"s", "160"}},
               {{"vb", "239.61"}, {"vu", "943.39"}, {"psv", "1.2828"}, {"psvmin", "0.1101"},
                {"warning", "hinge-spacing"}}},
    CheckRow{"DeepBeamGrade4", G10, Gen,
               {{"seismic", "4"}, {"vv", "300"}, {"h", "900"}, {"d", "6"}, {"ln", ""}, {"mbl", ""},
                {"mbr", ""}, {"vgb", ""}},
               {{"vu", "333.54"}, {"psv", "0.1885"}, {"psvmin", "0.1101"},
                {"warning", "hinge-diameter"}}}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

// GB 50010-2010 §11.3.3 gives the 0.20 limit alone; a short span's 0.15 is
// taken on the safe side and cited where it is written.
TEST(SeismicCheck, CitesTheShortSpansLimitWhereItIsWritten)
{
    const Changes shortSpan{{"ln", "1500"}};
    const auto sectionWarning = [&](Edition edition) {
        for (const CheckStep& step : runCheck(edition, Gen, frameBeam(shortSpan)).steps)
            if (step.id == WarningId::Section)
                return step.text;
        return std::string();
    };
    EXPECT_EQ(sectionWarning(G10), "Dear！不满足 V≤0.15βcfcbh0/γRE（JGJ 3-2010 第 6.2.6 条、GB "
                                   "50010-2002 第 11.3.3 条），请您调整截面尺寸或砼强度！");
    EXPECT_EQ(
        sectionWarning(G02),
        "Dear！不满足 V≤0.15βcfcbh0/γRE（GB 50010-2002 第 11.3.3 条），请您调整截面尺寸或砼强度！");
    const CheckOutcome explained = explainCheck(G10, Gen, frameBeam(shortSpan));
    EXPECT_TRUE(std::ranges::any_of(explained.notes, [](const std::string& note) {
        return note.find("本梁不在其内；按 JGJ 3-2010 第 6.2.6 条") != std::string::npos;
    }));
}

// The hinge zone's leg spacing: 20d grows past 250 mm, but never past
// 300 mm under 2010 (§11.3.8).
TEST(SeismicCheck, HoldsTheLegSpacingToTheEditionsCap)
{
    const SeismicGradeRow& grade2 = seismicGradeRow(2);
    EXPECT_EQ(hingeLegSpacing(kGb50010Seismic2010, grade2, 16), 300);
    EXPECT_EQ(hingeLegSpacing(kGb50010Seismic2002, grade2, 16), 320);
    EXPECT_EQ(hingeLegSpacing(kGb50010Seismic2010, grade2, 10), 250);
    EXPECT_EQ(hingeLegSpacing(kGb50010Seismic2010, seismicGradeRow(4), 16), 300);
}

TEST(SeismicCheck, NamesWhatIsMissingAndWhy)
{
    const ShearCheckResult missing = runCheck(G10, Gen, frameBeam({{"mbr", ""}, {"vgb", ""}}));
    EXPECT_EQ(missing.steps.front().text,
              "Dear！按强剪弱弯求梁端剪力设计值 Vb 还需输入 mbr、vgb（GB 50010-2010 第 11.3.2 "
              "条），请您检查！");
    const ShearCheckResult gbj = runCheck(Edition::Gbj10_89, Gen, frameBeam({}));
    EXPECT_NE(gbj.steps.front().text.find("GBJ 10-89 没有框架梁的抗震验算条文"), std::string::npos)
        << gbj.steps.front().text;
}

// The design table of the same beam: Asv/s = (γRE Vb − 0.6 αcv ft b h0) /
// (fyv h0) = 0.634 mm²/mm, the rows at the end of the beam, in its hinge zone.
TEST(SeismicCheck, DesignsTheEndOfThePublishedFrameBeam)
{
    const StirrupDesign design = designStirrups(G10, Gen, frameBeam({}));
    ASSERT_TRUE(design.warnings.empty());
    EXPECT_NEAR(design.required, 0.634, 0.0005);
    EXPECT_EQ(design.hingeLength, 975); // 1.5 h
    // 2φ8 passes at 100 mm, the hinge zone's largest spacing, not above it.
    const auto twoEight = std::ranges::find_if(
        design.arrangements, [](const auto& row) { return row.n == 2 && row.d == 8; });
    ASSERT_NE(twoEight, design.arrangements.end());
    EXPECT_EQ(twoEight->s, 100);
}

// GB 50010-2002, general loads, 300 × 500, a = 35, C25, HPB235 2φ8@200: the
// textbook's Vu ≈ 159.8 kN takes Asv = 100.6 mm² where the check takes
// 2 × π × 8² / 4 = 100.53.
TEST(SeismicCheck, AgreesWithThe2002Textbook)
{
    const CheckOutcome outcome = assessCheck(G02, Gen,
                                             inputsWith({{"seismic", "3"},
                                                         {"vv", "100"},
                                                         {"b", "300"},
                                                         {"h", "500"},
                                                         {"a", "35"},
                                                         {"c", "25"},
                                                         {"fyv", "210"},
                                                         {"n", "2"},
                                                         {"d", "8"},
                                                         {"s", "200"}}));
    EXPECT_NEAR(outcome.quantities.Vu, 159.8, 0.1);
    EXPECT_EQ(outcome.result.shown(ResultBox::vu), "159.72");
}

// The working names each clause and says what the check leaves to the
// engineer.
TEST(SeismicCheck, ExplainsTheDesignShearAndTheHingeZone)
{
    const CheckOutcome outcome = explainCheck(G10, Gen, frameBeam({{"asb", "201"}}));
    const auto line = [&](Quantity quantity) {
        const auto found = std::ranges::find(outcome.working, quantity, &WorkingLine::quantity);
        return found == outcome.working.end() ? WorkingLine{} : *found;
    };
    EXPECT_EQ(line(Quantity::Vb).substituted, "1.2 × 813 / 6.9 + 110");
    EXPECT_EQ(line(Quantity::Vb).clause, "11.3.2");
    EXPECT_EQ(line(Quantity::V).substituted, "1000 × 251.39");
    EXPECT_EQ(line(Quantity::hingeLength).value, 975);
    EXPECT_EQ(line(Quantity::hingeSpacing).value, 100);
    EXPECT_EQ(line(Quantity::hingeDiameter).value, 8);
    const auto says = [&](std::string_view words) {
        return std::ranges::any_of(outcome.notes, [&](const std::string& note) {
            return note.find(words) != std::string::npos;
        });
    };
    EXPECT_TRUE(says("不计弯起钢筋"));
    EXPECT_TRUE(says("适用于梁全长"));
    EXPECT_TRUE(says("未输入 dl"));
}

// Nothing changes for a grade of 0: the same steps as with no grade at all.
TEST(SeismicCheck, GradeZeroIsTheNonSeismicCheck)
{
    for (const Edition edition : {Edition::Gbj10_89, G02, G10}) {
        const DesignInputs plain = inputsWith({{"vv", "150"}});
        const DesignInputs zero = inputsWith({{"vv", "150"}, {"seismic", "0"}, {"ln", "6900"}});
        EXPECT_EQ(runCheck(edition, Gen, plain), runCheck(edition, Gen, zero));
    }
}

} // namespace
} // namespace tovrane
