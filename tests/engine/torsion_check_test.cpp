// The check of a beam in shear and torsion: the modulus shared among web
// and flanges, the section limit, detailing alone, an action left out, βt
// and the outer leg that carries both, the minimums, by both editions and
// kinds, step by step.
//
// The expected steps were worked out from the clauses by a short script of
// the formulas, independent of this code.

#include "engine/run_check.h"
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

// The published worked example quoted with the torsion check's requirements
// (#24): GB 50010-2002, 300 × 500, a 35, C30, fyv 210, ccor 25, ζ 1.2,
// V 85 kN, T 20 kN·m, 2φ8@100: βt 1.177 → 1.0, Asv = 12.4 mm² (two legs),
// Ast1 = 35.4 mm², one outer leg 41.6 mm².
const Changes kBeam{{"vv", "85"}, {"t", "20"},    {"b", "300"}, {"h", "500"}, {"a", "35"},
                    {"c", "30"},  {"fyv", "210"}, {"n", "2"},   {"d", "8"},   {"s", "100"}};

DesignInputs beam(const Changes& changes)
{
    Changes all = kBeam;
    all.insert(all.end(), changes.begin(), changes.end());
    return inputsWith(all);
}

class TorsionTable : public ::testing::TestWithParam<CheckRow> {};

TEST_P(TorsionTable, GivesTheStepsInOrder)
{
    const CheckRow& row = GetParam();
    EXPECT_EQ(stepIds(runCheck(row.edition, row.kind, beam(row.changes))), row.expected);
}

using namespace test::rows;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Torsion, TorsionTable, ::testing::Values(
    CheckRow{"Published2002", G02, Tor, {},
             {{"a1req", "41.61"}, {"psv", "0.3351"}, {"psvmin", "0.1907"}, {"astlreq", "416.20"}}},
    CheckRow{"OuterLegShort", G02, Tor, {{"d", "6"}},
             {{"a1req", "41.61"}, {"warning", "capacity"}, {"psv", "0.1885"}, {"psvmin", "0.1907"}, {"warning", "min-ratio"}, {"astlreq", "416.20"}}},
    CheckRow{"DetailingAlone", G02, Tor, {{"vv", "20"}, {"t", "2"}},
             {{"warning", "detailing"}, {"psv", "0.3351"}, {"psvmin", "0.1907"}, {"astlreq", "247.68"}}},
    CheckRow{"SectionTooSmall", G02, Tor, {{"t", "60"}},
             {{"warning", "section"}, {"a1req", "170.41"}, {"warning", "capacity"}, {"psv", "0.3351"}, {"psvmin", "0.1907"}, {"astlreq", "1930.89"}}},
    CheckRow{"PureTorsion", G02, Tor, {{"vv", "60"}},
             {{"a1req", "35.39"}, {"psv", "0.3351"}, {"psvmin", "0.1907"}, {"astlreq", "452.21"}}},
    CheckRow{"ShearAlone", G02, Tor, {{"vv", "200"}, {"t", "4"}},
             {{"a1req", "24.73"}, {"psv", "0.3351"}, {"psvmin", "0.1907"}, {"astlreq", "110.77"}}},
    CheckRow{"ZetaLow", G02, Tor, {{"zeta", "0.5"}},
             {{"warning", "zeta"}, {"a1req", "61.05"}, {"warning", "capacity"}, {"psv", "0.3351"}, {"psvmin", "0.1907"}, {"astlreq", "379.93"}}},
    CheckRow{"ZetaCapped", G02, Tor, {{"zeta", "2"}},
             {{"a1req", "35.95"}, {"psv", "0.3351"}, {"psvmin", "0.1907"}, {"astlreq", "495.38"}}},
    CheckRow{"LongitudinalShort", G02, Tor, {{"astl", "300"}},
             {{"a1req", "41.61"}, {"psv", "0.3351"}, {"psvmin", "0.1907"}, {"astlreq", "416.20"}, {"warning", "torsion-longitudinal"}}},
    CheckRow{"NegativeTorque", G02, Tor, {{"t", "-20"}},
             {{"a1req", "41.61"}, {"psv", "0.3351"}, {"psvmin", "0.1907"}, {"astlreq", "416.20"}}},
    CheckRow{"Spacing", G10, Tor, {{"s", "250"}, {"d", "12"}, {"n", "4"}},
             {{"a1req", "98.19"}, {"psv", "0.6032"}, {"psvmin", "0.1907"}, {"astlreq", "416.20"}, {"warning", "spacing"}}},
    CheckRow{"By2010", G10, Tor, {},
             {{"a1req", "43.16"}, {"psv", "0.3351"}, {"psvmin", "0.1907"}, {"astlreq", "416.20"}}},
    CheckRow{"Concentrated2010", G10, CTo, {{"aa", "1000"}, {"vv", "120"}},
             {{"a1req", "68.47"}, {"warning", "capacity"}, {"psv", "0.3351"}, {"psvmin", "0.1907"}, {"astlreq", "416.20"}}},
    CheckRow{"ConcentratedShortSpan", G02, CTo, {{"aa", "400"}, {"vv", "150"}},
             {{"a1req", "76.45"}, {"warning", "capacity"}, {"psv", "0.3351"}, {"psvmin", "0.1907"}, {"astlreq", "416.20"}}},
    CheckRow{"TBeam2010", G10, Tor, {{"b", "250"}, {"h", "500"}, {"hff", "150"}, {"bff", "400"}, {"t", "15"}, {"vv", "80"}, {"c", "25"}, {"fyv", "270"}},
             {{"a1req", "34.73"}, {"psv", "0.4021"}, {"psvmin", "0.1317"}, {"astlreq", "329.26"}}},
    CheckRow{"ZeroShear", G10, Tor, {{"vv", "0"}},
             {{"a1req", "35.39"}, {"psv", "0.3351"}, {"psvmin", "0.1907"}, {"astlreq", "606.70"}}},
    // After detailing the spacing table's right-hand column: 250 mm passes at h = 500.
    CheckRow{"DetailingSpacing", G02, Tor, {{"vv", "20"}, {"t", "2"}, {"s", "250"}},
             {{"warning", "detailing"}, {"psv", "0.1340"}, {"psvmin", "0.1907"}, {"warning", "min-ratio"}, {"astlreq", "247.68"}}},
    // What stops the check before anything is worked out.
    CheckRow{"NoTorque", G02, Tor, {{"t", ""}}, {{"warning", "empty-t"}}},
    CheckRow{"NoShear", G02, Tor, {{"vv", ""}}, {{"warning", "empty-v"}}},
    CheckRow{"GbjNotCovered", Edition::Gbj10_89, Tor, {}, {{"warning", "torsion-kind"}}},
    CheckRow{"SeismicGrade", G10, Tor, {{"seismic", "2"}}, {{"warning", "torsion-kind"}}},
    CheckRow{"MistypedZeta", G10, Tor, {{"zeta", "1,2"}}, {{"warning", "not-a-number"}}},
    CheckRow{"ZetaZero", G10, Tor, {{"zeta", "0"}}, {{"warning", "not-positive"}}},
    CheckRow{"NoCore", G10, Tor, {{"ccor", "150"}}, {{"warning", "not-positive"}}},
    CheckRow{"LongitudinalStrengthZero", G10, Tor, {{"fy", "0"}}, {{"warning", "not-positive"}}},
    // Found by review: each of these gave a figure on the unsafe side.
    CheckRow{"NegativeLongitudinalStrength", G10, Tor, {{"fy", "-300"}, {"astl", "0"}}, {{"warning", "not-positive"}}},
    CheckRow{"NegativeCover", G10, Tor, {{"ccor", "-10"}}, {{"warning", "not-positive"}}},
    CheckRow{"CoverAboveTheHeight", G10, Tor, {{"a", "700"}}, {{"warning", "negative-depth"}}},
    CheckRow{"NoLegs", G10, Tor, {{"n", "0"}, {"vv", "0"}}, {{"warning", "not-positive"}}},
    CheckRow{"FlangeAsTallAsTheBeam", G10, Tor, {{"hff", "600"}, {"bff", "400"}}, {{"warning", "not-positive"}}},
    CheckRow{"NegativeFlange", G10, Tor, {{"hff", "-100"}, {"bff", "600"}}, {{"warning", "not-positive"}}},
    CheckRow{"NegativeFlangeWidth", G10, Tor, {{"hff", "100"}, {"bff", "-600"}}, {{"warning", "not-positive"}}},
    CheckRow{"NegativeTorsionBars", G10, Tor, {{"astl", "-300"}}, {{"warning", "not-positive"}}},
    // A flange height without a width is no flange: the web is the whole
    // height, and the section limit is the narrow web's.
    CheckRow{"FlangeWithoutWidthIsNone", G10, Tor, {{"vv", "120"}, {"t", "3"}, {"b", "100"}, {"h", "700"}, {"fyv", "270"}, {"hff", "150"}},
             {{"warning", "section"}, {"a1req", "34.67"}, {"psv", "1.0053"}, {"psvmin", "0.1483"}, {"astlreq", "229.43"}}},
    // No torque needs no torsion bars.
    CheckRow{"NoTorqueNoShear", G10, Tor, {{"vv", "0"}, {"t", "0"}},
             {{"warning", "detailing"}, {"psv", "0.3351"}, {"psvmin", "0.1907"}, {"astlreq", "0.00"}}}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

// The published T beam (250 × 500, b′f 400, h′f 150, T 15 kN·m): Wt =
// 14,708,333 mm³ and the flange's share 1.72 kN·m.
TEST(TorsionWorking, SharesTheTorqueAmongWebAndFlange)
{
    const CheckOutcome outcome = explainCheck(G10, Tor,
                                              beam({{"b", "250"},
                                                    {"h", "500"},
                                                    {"hff", "150"},
                                                    {"bff", "400"},
                                                    {"t", "15"},
                                                    {"vv", "80"}}));
    const auto value = [&](Quantity quantity) {
        const auto line = std::ranges::find(outcome.working, quantity, &WorkingLine::quantity);
        return line == outcome.working.end() ? -1.0 : line->value;
    };
    EXPECT_NEAR(value(Quantity::Wt), 14708333.3, 0.1);
    EXPECT_NEAR(value(Quantity::Tfc) / 1e6, 1.72, 0.005);
    EXPECT_GT(value(Quantity::Ast1fcOverS), 0); // the flange's own stirrups, for the book
    // βt before and after it is held between 0.5 and 1 (the published rectangle: 1.177 → 1).
    const CheckOutcome published = explainCheck(G02, Tor, beam({}));
    EXPECT_TRUE(std::ranges::any_of(published.notes, [](const std::string& note) {
        return note.find("βt 按公式为 1.177，取 1") != std::string::npos;
    }));
}

// A leg of no area cannot carry a share: the ratio of the leg needed to the
// leg provided is not formed (it was once given as inf in the batch's
// utilisation column), while the steps still say the leg is short.
TEST(TorsionOutcome, FormsNoRatioForALegOfNoArea)
{
    const CheckOutcome none = assessCheck(G10, Tor, beam({{"d", "0"}}));
    EXPECT_FALSE(none.utilisation.has_value());
    const std::vector<Step> steps = stepIds(none.result);
    EXPECT_NE(std::ranges::find(steps, Step{"warning", "capacity"}), steps.end());
    const CheckOutcome some = assessCheck(G10, Tor, beam({}));
    ASSERT_TRUE(some.utilisation.has_value());
    EXPECT_NEAR(*some.utilisation, some.quantities.a1req / (3.14159265 * 8 * 8 / 4), 1e-6);
}

} // namespace
} // namespace tovrane
