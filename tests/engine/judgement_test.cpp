// The judgements a check records with its working: one per rule it judged,
// in the order its clauses are judged, each agreeing with the steps it
// gave: a warning where a rule was not met (for the detailing test, the
// note where it was), the shown texts it compared in the result boxes.
// The fast path records none.

#include "engine/number_text.h"
#include "engine/run_check.h"
#include "step_matchers.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tovrane {
namespace {

using test::inputsWith;
using Changes = std::vector<std::pair<std::string, std::string>>;

struct JudgementRow {
    const char* name;
    Edition edition;
    CheckKind kind;
    Changes changes;
    std::vector<WarningId> rules; // in the order judged
};

void PrintTo(const JudgementRow& row, std::ostream* os)
{
    *os << row.name;
}

// The published beam in shear and torsion (torsion_check_test.cpp).
const Changes kTorsionBeam{{"vv", "85"}, {"t", "20"},    {"b", "300"}, {"h", "500"}, {"a", "35"},
                           {"c", "30"},  {"fyv", "210"}, {"n", "2"},   {"d", "8"},   {"s", "100"}};

Changes torsionBeam(const Changes& changes)
{
    Changes all = kTorsionBeam;
    all.insert(all.end(), changes.begin(), changes.end());
    return all;
}

bool shownInABox(const ShearCheckResult& result, std::string_view text)
{
    return std::ranges::any_of(
        kResultBoxRows, [&](const ResultBoxRow& row) { return result.shown(row.box) == text; });
}

// Where the check compared shown texts, each reads as the value compared,
// and what was judged is what a result box shows (Vu, the needed leg, the
// ratios, the bars needed; not the leg provided).
void expectShownSides(const Judgement& judged, const ShearCheckResult& result)
{
    bool boxed = false;
    for (const JudgedSide* side : {&judged.left, &judged.right}) {
        if (side->shown.empty())
            continue;
        EXPECT_EQ(toNumber(side->shown), side->value) << side->shown;
        boxed = boxed || shownInABox(result, side->shown);
    }
    if (!judged.left.shown.empty() || !judged.right.shown.empty()) {
        EXPECT_TRUE(boxed) << "neither side is in a box";
    }
}

class Judgements : public ::testing::TestWithParam<JudgementRow> {};

TEST_P(Judgements, AgreeWithTheSteps)
{
    const JudgementRow& row = GetParam();
    const DesignInputs inputs = inputsWith(row.changes);
    const CheckOutcome outcome = explainCheck(row.edition, row.kind, inputs);
    const ShearCheckResult& result = outcome.result;

    std::vector<WarningId> rules;
    for (const Judgement& judged : outcome.judgements) {
        SCOPED_TRACE(warningIdName(judged.rule));
        rules.push_back(judged.rule);
        const double left = judged.left.value;
        const double right = judged.right.value;
        EXPECT_EQ(judged.met, judged.relation == Relation::AtMost ? left <= right : left >= right)
            << left << " against " << right;
        EXPECT_EQ(result.warns(judged.rule),
                  judged.rule == WarningId::Detailing ? judged.met : !judged.met);
        expectShownSides(judged, result);
    }
    EXPECT_EQ(rules, row.rules);
    // Every warning about the beam comes from a rule judged.
    for (const CheckStep& step : result.steps) {
        if (step.kind == CheckStep::Kind::Warning && !isInputWarning(step.id)) {
            EXPECT_NE(std::ranges::find(rules, step.id), rules.end()) << warningIdName(step.id);
        }
    }
    // The fast path gives the same steps and keeps no judgement.
    const CheckOutcome fast = assessCheck(row.edition, row.kind, inputs);
    EXPECT_EQ(fast.result, result);
    EXPECT_TRUE(fast.judgements.empty());
}

using namespace test::rows;
using enum WarningId;

// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryFamily, Judgements, ::testing::Values(
    JudgementRow{"ShearPasses", G10, Gen, {{"vv", "100"}},
                 {Section, Detailing, Capacity, MinRatio, Spacing, Diameter}},
    JudgementRow{"ShearFails", G10, Gen, {{"vv", "150"}, {"s", "250"}, {"d", "6"}},
                 {Section, Detailing, Capacity, MinRatio, Spacing, Diameter}},
    JudgementRow{"ShearWithinTheConcrete", G10, Gen, {{"vv", "40"}},
                 {Section, Detailing, Spacing, Diameter}},
    JudgementRow{"GbjHasNoSpacingNorDiameterRule", Gbj, Gen, {{"vv", "150"}},
                 {Section, Detailing, Capacity, MinRatio}},
    // No largest spacing below 150 mm of height: no spacing rule to judge.
    JudgementRow{"LowBeamSectionFails", G02, Con, {{"vv", "150"}, {"h", "140"}, {"a", "30"}, {"b", "300"}, {"s", "100"}, {"d", "10"}},
                 {Section, Detailing, Capacity, MinRatio, Diameter}},
    JudgementRow{"SeismicPasses", G10, Gen, {{"seismic", "2"}, {"vv", "100"}, {"ln", "5000"}, {"rhol", "1.5"}, {"s", "80"}},
                 {SpanDepth, Section, Capacity, MinRatio, HingeSpacing, HingeDiameter, TensionRatio}},
    JudgementRow{"SeismicWithoutSpanNorTensionRatio", G10, Gen, {{"seismic", "3"}, {"vv", "100"}, {"s", "100"}},
                 {Section, Capacity, MinRatio, HingeSpacing, HingeDiameter}},
    JudgementRow{"SeismicFails", G02, Con, {{"seismic", "1"}, {"ln", "1000"}, {"mbl", "-300"}, {"mbr", "250"}, {"vgb", "40"}, {"rhol", "3"}, {"aa", "600"}},
                 {SpanDepth, Section, Capacity, MinRatio, HingeSpacing, HingeDiameter, TensionRatio}},
    JudgementRow{"TorsionPasses", G02, Tor, torsionBeam({}),
                 {Zeta, Section, Detailing, Capacity, MinRatio, Spacing, Diameter}},
    JudgementRow{"TorsionFails", G02, Tor, torsionBeam({{"zeta", "0.5"}, {"t", "60"}, {"d", "6"}, {"astl", "300"}}),
                 {Zeta, Section, Detailing, Capacity, MinRatio, TorsionLongitudinal, Spacing, Diameter}},
    JudgementRow{"TorsionDetailingAlone", G10, Tor, torsionBeam({{"vv", "20"}, {"t", "2"}, {"astl", "600"}}),
                 {Zeta, Section, Detailing, MinRatio, TorsionLongitudinal, Spacing, Diameter}},
    JudgementRow{"StoppedOnItsInputs", G10, Gen, {{"vv", "1,5"}}, {}},
    JudgementRow{"StoppedInTheWorking", G10, Tor, torsionBeam({{"ccor", "150"}}), {}}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

// A seismic check judges the force it checked: the larger of V typed and
// Vb as shown, whichever it is.
TEST(SeismicJudgement, ComparesTheForceChecked)
{
    const Changes fromMoments{
        {"seismic", "1"}, {"ln", "1000"}, {"mbl", "-300"}, {"mbr", "250"}, {"vgb", "40"}};
    for (const auto& [typed, checked] :
         {std::pair{"", 755.0}, std::pair{"100", 755.0}, std::pair{"800", 800.0}}) {
        Changes changes = fromMoments;
        changes.emplace_back("vv", typed);
        const CheckOutcome outcome = explainCheck(G02, Gen, inputsWith(changes));
        ASSERT_EQ(outcome.result.shown(ResultBox::vb), "755.00");
        const auto capacity =
            std::ranges::find(outcome.judgements, WarningId::Capacity, &Judgement::rule);
        ASSERT_NE(capacity, outcome.judgements.end());
        EXPECT_EQ(capacity->left.value, checked) << "V typed: " << typed;
        EXPECT_EQ(capacity->right.shown, outcome.result.shown(ResultBox::vu));
    }
}

} // namespace
} // namespace tovrane
