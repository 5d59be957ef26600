// The shear check of a member with axial force: a table of cases over both
// kinds, both editions and every grade, each checked against the rules
// written out once more apart from the engine (column_model.h); the
// refusals; the published frame-column example; and the design table
// against the check at s and s + 10.

#include "column_model.h"
#include "engine/check_family.h"
#include "engine/run_check.h"
#include "engine/stirrup_design.h"
#include "step_matchers.h"

#include <gtest/gtest.h>

namespace tovrane {
namespace {

using test::Step;
using test::stepIds;
using namespace test::rows;
using Changes = std::vector<std::pair<std::string, std::string>>;
// Short names for the two axial-force kinds, used beside the edition aliases G10, G02 and Gbj from
// test::rows.
constexpr CheckKind Comp = CheckKind::Compression;
constexpr CheckKind Tens = CheckKind::Tension;

// A frame column 300 × 400 of C30, 2φ8@100, V = 170 kN, N = 712 kN, a clear
// height of 3 m, its bars 20 mm.
const Changes kColumn{{"vv", "170"},  {"b", "300"}, {"h", "400"},   {"a", "40"},  {"c", "30"},
                      {"fyv", "270"}, {"n", "2"},   {"d", "8"},     {"s", "100"}, {"nn", "712"},
                      {"hn", "3000"}, {"dl", "20"}, {"dlmax", "20"}};

// One row of the column table: an edition and kind, and the texts it changes on top of the frame
// column kColumn.
struct ColumnRow {
    const char* name;
    Edition edition;
    CheckKind kind;
    Changes changes;
};

// Lets GoogleTest print a failing row by its name instead of by its bytes.
void PrintTo(const ColumnRow& row, std::ostream* os)
{
    *os << row.name;
}

// Builds a column's inputs in layers, so the row's texts always win over the shared column.
DesignInputs columnInputs(const Changes& changes)
{
    // Starts from the column family's opening texts, not the beam's; among them, aa opens blank.
    DesignInputs inputs = openingInputs(Family::Column);
    // kColumn first, then the row's changes: a name in both takes the row's text, so {"fyv",
    // "210"} replaces the column's 270.
    for (const Changes* list : {&kColumn, &changes}) {
        // Each name is looked up in the field table, and its text is written through the member
        // pointer found.
        for (const auto& [name, text] : *list)
            inputs.*findInputField(name)->text = text;
    }
    return inputs;
}

// Gives the separate model the same texts the engine reads, keyed by field name, so both sides
// judge one set of inputs.
test::column::Texts modelTexts(const DesignInputs& inputs)
{
    test::column::Texts texts;
    // Walks every field of kInputFields, including the ones a column ignores, so the model sees
    // blanks as blanks.
    for (const InputField& field : kInputFields)
        texts[std::string(field.name)] = inputs.*field.text;
    return texts;
}

class ColumnTable : public ::testing::TestWithParam<ColumnRow> {};

// The expected steps come from the rules in column_model.h, not from stored lists, so each row is
// worked twice by independent code.
TEST_P(ColumnTable, AgreesWithTheRulesWrittenApart)
{
    const ColumnRow& row = GetParam();
    const DesignInputs inputs = columnInputs(row.changes);
    // The model takes two flags: any edition but G10 counts as the 2002 rules and any kind but
    // Tens as compression; the rows here use only G10 and G02.
    const std::vector<Step> expected =
        test::column::expectedSteps(row.edition == G10, row.kind == Tens, modelTexts(inputs));
    // Only the kind and id of each step are compared, in order; the texts are not.
    EXPECT_EQ(stepIds(runCheck(row.edition, row.kind, inputs)), expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(NonSeismic, ColumnTable, ::testing::Values(
    ColumnRow{"Published",            G10, Comp, {{"fyv", "210"}, {"s", "150"}}},
    ColumnRow{"LambdaBelowOne",       G10, Comp, {{"lambda", "0.8"}}},
    ColumnRow{"LambdaTwo",            G10, Comp, {{"lambda", "2"}}},
    ColumnRow{"LambdaThree",          G10, Comp, {{"lambda", "3"}}},
    ColumnRow{"LambdaBeyond",         G02, Comp, {{"lambda", "4.5"}}},
    ColumnRow{"LambdaFromMoment",     G10, Comp, {{"mc", "-120"}}},
    ColumnRow{"NBelowItsCap",         G10, Comp, {{"nn", "300"}}},
    ColumnRow{"NAtItsCap",            G02, Comp, {{"nn", "514.8"}}},
    ColumnRow{"NegativeN",            G10, Comp, {{"nn", "-900"}}},
    ColumnRow{"Detailing",            G10, Comp, {{"vv", "60"}}},
    ColumnRow{"OtherMemberUniform",   G10, Comp, {{"frame", "0"}, {"hn", ""}}},
    ColumnRow{"OtherMemberFromAa",    G02, Comp, {{"frame", "0"}, {"aa", "900"}}},
    ColumnRow{"OtherMemberLowLambda", G10, Comp, {{"frame", "0"}, {"lambda", "1"}}},
    ColumnRow{"SectionLimit",         G10, Comp, {{"vv", "420"}, {"nn", "100"}}},
    ColumnRow{"NarrowSection",        G02, Comp, {{"vv", "300"}, {"b", "80"}, {"h", "600"}}},
    ColumnRow{"SpacingAboveShortSide",G10, Comp, {{"b", "250"}, {"s", "260"}, {"vv", "60"}}},
    ColumnRow{"SpacingAbove15Dl",     G02, Comp, {{"dl", "14"}, {"s", "220"}, {"vv", "60"}}},
    ColumnRow{"DiameterBelowQuarter", G10, Comp, {{"dlmax", "36"}}},
    ColumnRow{"HeavySteel",           G10, Comp, {{"rhoc", "3.5"}, {"dl", "16"}, {"s", "170"}, {"d", "6"}}},
    ColumnRow{"BarsLeftEmpty",        G10, Comp, {{"dl", ""}, {"dlmax", ""}, {"s", "350"}, {"vv", "60"}}},
    ColumnRow{"Tension",              G10, Tens, {{"lambda", "2"}, {"nn", "300"}}},
    ColumnRow{"TensionFloor",         G02, Tens, {{"s", "300"}, {"d", "6"}, {"nn", "100"}, {"vv", "50"}}},
    ColumnRow{"TensionStirrupsAlone", G10, Tens, {{"nn", "2000"}, {"vv", "120"}}},
    ColumnRow{"TensionOtherMember",   G02, Tens, {{"frame", "0"}, {"nn", "200"}}}));

// The seismic rows set a grade of 1 to 4 and mostly the end moments mct and mcb, from which the
// check derives its own shear beside the typed V.
INSTANTIATE_TEST_SUITE_P(Seismic, ColumnTable, ::testing::Values(
    ColumnRow{"Grade1ByCapacities",   G10, Comp, {{"seismic", "1"}, {"mct", "150"}, {"mcb", "140"}, {"mcuat", "180"}, {"mcuab", "170"}, {"d", "10"}}},
    ColumnRow{"Grade1OtherStructure", G10, Comp, {{"seismic", "1"}, {"structure", "0"}, {"mct", "150"}, {"mcb", "140"}, {"d", "10"}}},
    ColumnRow{"Grade1AtLeastCapacity",G02, Comp, {{"seismic", "1"}, {"mct", "150"}, {"mcb", "140"}, {"mcuat", "250"}, {"mcuab", "240"}, {"d", "10"}}},
    ColumnRow{"Grade1MomentsAlone",   G02, Comp, {{"seismic", "1"}, {"mct", "150"}, {"mcb", "140"}, {"d", "10"}}},
    ColumnRow{"Grade2",               G10, Comp, {{"seismic", "2"}, {"mct", "150"}, {"mcb", "-140"}}},
    ColumnRow{"Grade2Root",           G10, Comp, {{"seismic", "2"}, {"mct", "150"}, {"mcb", "140"}, {"root", "1"}}},
    ColumnRow{"Grade3Root",           G02, Comp, {{"seismic", "3"}, {"mct", "150"}, {"mcb", "140"}, {"root", "1"}, {"s", "150"}}},
    ColumnRow{"Grade4Root",           G10, Comp, {{"seismic", "4"}, {"mct", "150"}, {"mcb", "140"}, {"root", "1"}, {"d", "6"}}},
    ColumnRow{"Grade4By2002",         G02, Comp, {{"seismic", "4"}, {"mct", "150"}, {"mcb", "140"}, {"nn", "1500"}}},
    ColumnRow{"Corner2010Grade3",     G10, Comp, {{"seismic", "3"}, {"mct", "150"}, {"mcb", "140"}, {"corner", "1"}}},
    ColumnRow{"Corner2002Grade2",     G02, Comp, {{"seismic", "2"}, {"mct", "150"}, {"mcb", "140"}, {"corner", "1"}}},
    ColumnRow{"Corner2002Grade3",     G02, Comp, {{"seismic", "3"}, {"mct", "150"}, {"mcb", "140"}, {"corner", "1"}}},
    ColumnRow{"TypedVAboveVc",        G10, Comp, {{"seismic", "3"}, {"mct", "60"}, {"mcb", "50"}}},
    ColumnRow{"VFromTheEndsAlone",    G10, Comp, {{"seismic", "2"}, {"mct", "150"}, {"mcb", "140"}, {"vv", ""}}},
    ColumnRow{"VTypedAlone",          G02, Comp, {{"seismic", "2"}}},
    // λ = M / (V h0) with the V typed beside M, not the larger Vc.
    ColumnRow{"LambdaFromMomentBelowVc", G10, Comp, {{"seismic", "2"}, {"vv", "100"}, {"mc", "150"}, {"mct", "300"}, {"mcb", "300"}, {"dl", ""}}},
    ColumnRow{"LambdaFromMomentAndVc", G02, Comp, {{"seismic", "3"}, {"vv", ""}, {"mc", "150"}, {"mct", "300"}, {"mcb", "300"}}},
    ColumnRow{"Grade1RaisedCap",      G10, Comp, {{"seismic", "1"}, {"structure", "0"}, {"d", "14"}, {"s", "150"}, {"dl", "28"}}},
    ColumnRow{"Grade1NotRaisedAt12",  G10, Comp, {{"seismic", "1"}, {"structure", "0"}, {"d", "12"}, {"s", "150"}, {"dl", "28"}}},
    ColumnRow{"Grade1NotRaisedBy2002",G02, Comp, {{"seismic", "1"}, {"structure", "0"}, {"d", "14"}, {"s", "150"}, {"dl", "28"}}},
    ColumnRow{"Grade2RaisedCap",      G02, Comp, {{"seismic", "2"}, {"d", "10"}, {"s", "150"}, {"dl", "25"}}},
    ColumnRow{"Grade2RootNotRaised",  G10, Comp, {{"seismic", "2"}, {"d", "10"}, {"s", "150"}, {"dl", "25"}, {"root", "1"}}},
    ColumnRow{"ShortColumn2010",      G10, Comp, {{"seismic", "3"}, {"hn", "1400"}, {"dl", "14"}, {"s", "90"}, {"nn", "900"}}},
    ColumnRow{"ShortColumn2002",      G02, Comp, {{"seismic", "3"}, {"hn", "1400"}, {"dl", "14"}, {"s", "90"}, {"nn", "900"}}},
    ColumnRow{"ShortColumnGrade4",    G10, Comp, {{"seismic", "4"}, {"lambda", "1.8"}, {"d", "6"}}},
    ColumnRow{"Grade4HeavySteel",     G10, Comp, {{"seismic", "4"}, {"rhoc", "3.2"}, {"d", "6"}}},
    ColumnRow{"Grade3SmallSection",   G10, Comp, {{"seismic", "3"}, {"d", "6"}}},
    ColumnRow{"Grade3LargerSection",  G10, Comp, {{"seismic", "3"}, {"b", "450"}, {"d", "6"}}},
    ColumnRow{"AxialRatioOver",       G10, Comp, {{"seismic", "2"}, {"nn", "1500"}}},
    ColumnRow{"AxialRatioC70",        G10, Comp, {{"seismic", "1"}, {"structure", "0"}, {"c", "70"}, {"nn", "2750"}, {"d", "10"}}},
    ColumnRow{"AxialRatioC80",        G02, Comp, {{"seismic", "2"}, {"c", "80"}, {"nn", "3100"}}},
    ColumnRow{"DlLeftEmpty",          G10, Comp, {{"seismic", "3"}, {"dl", ""}, {"s", "150"}}},
    ColumnRow{"SeismicSectionShort",  G10, Comp, {{"seismic", "2"}, {"lambda", "1.5"}, {"vv", "350"}}},
    ColumnRow{"SeismicTension",       G10, Tens, {{"seismic", "2"}, {"nn", "300"}, {"mct", "150"}, {"mcb", "140"}}},
    ColumnRow{"SeismicTensionFloor",  G02, Tens, {{"seismic", "3"}, {"nn", "600"}, {"s", "150"}, {"d", "6"}, {"vv", "60"}}}));
// clang-format on

// A check the inputs stop: its one warning.
struct RefusalRow {
    // Names the case in the test's output.
    const char* name;
    Edition edition;
    // The texts that, laid over kColumn, make the check refuse.
    Changes changes;
    // The warning expected as the one and only step.
    WarningId id;
};

void PrintTo(const RefusalRow& row, std::ostream* os)
{
    *os << row.name;
}

class ColumnRefusal : public ::testing::TestWithParam<RefusalRow> {};

// A refusal must stop before any quantity is worked: one step, and a reach of Inputs.
TEST_P(ColumnRefusal, StopsOnItsInputs)
{
    const RefusalRow& row = GetParam();
    const CheckOutcome outcome = assessCheck(row.edition, Comp, columnInputs(row.changes));
    // Asserted, not expected, so steps[0] is never read from an empty list.
    ASSERT_EQ(outcome.result.steps.size(), 1u);
    EXPECT_EQ(outcome.result.steps[0].id, row.id);
    EXPECT_EQ(outcome.reach, CheckReach::Inputs);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Inputs, ColumnRefusal, ::testing::Values(
    RefusalRow{"NoClausesByGbj",     Gbj, {},                              WarningId::ColumnKind},
    RefusalRow{"NoAxialForce",       G10, {{"nn", ""}},                    WarningId::EmptyN},
    RefusalRow{"AxialForceNoNumber", G10, {{"nn", "7l2"}},                 WarningId::NotANumber},
    RefusalRow{"NothingForLambda",   G10, {{"hn", ""}},                    WarningId::EmptyLambda},
    RefusalRow{"AFlange",            G02, {{"hf", "100"}},                 WarningId::ColumnSection},
    RefusalRow{"AFlangeWidth",       G10, {{"bff", "600"}},                WarningId::ColumnSection},
    RefusalRow{"LambdaZero",         G10, {{"lambda", "0"}},               WarningId::NotPositive},
    RefusalRow{"ClearHeightNegative",G10, {{"hn", "-3000"}},               WarningId::NotPositive},
    RefusalRow{"AaZeroOtherMember",  G02, {{"frame", "0"}, {"aa", "0"}},   WarningId::NotPositive},
    RefusalRow{"FlagNotZeroOrOne",   G10, {{"root", "2"}},                 WarningId::Flag},
    RefusalRow{"GradeForAnotherMember", G10, {{"seismic", "2"}, {"frame", "0"}}, WarningId::SeismicGrade},
    RefusalRow{"GradeUnknown",       G10, {{"seismic", "5"}},              WarningId::SeismicGrade},
    RefusalRow{"OneMomentAlone",     G10, {{"seismic", "2"}, {"mct", "150"}}, WarningId::SeismicInputs},
    RefusalRow{"MomentsWithoutHn",   G02, {{"seismic", "2"}, {"mct", "150"}, {"mcb", "140"}, {"hn", ""}, {"lambda", "3"}}, WarningId::SeismicInputs},
    RefusalRow{"Grade1WithoutCapacities", G10, {{"seismic", "1"}, {"mct", "150"}, {"mcb", "140"}}, WarningId::ColumnMcua},
    RefusalRow{"Grade1OneMomentBesideCapacities", G10, {{"seismic", "1"}, {"mct", "150"}, {"mcuat", "180"}, {"mcuab", "170"}}, WarningId::SeismicInputs},
    RefusalRow{"OneCapacityAlone",   G02, {{"seismic", "1"}, {"mcuat", "150"}}, WarningId::ColumnMcua}));
// clang-format on

// The frame column worked in the examples published with GB 50010-2010
// §6.3.12: 300 × 400, as = 40, C30, fyv = 210, Hn = 3.0 m, N = 712 kN,
// V = 170 kN gives λ = 3, N taken as 0.3 fc A = 514.8 kN, the concrete and
// axial force's share 103.6 kN and a required Asv/s of 0.878.
TEST(PublishedColumn, AgreesWithTheWorkedExample)
{
    // fyv 210 turns kColumn into the published column; s stays at 100 and the bar diameters are
    // blanked.
    const DesignInputs inputs = columnInputs({{"fyv", "210"}, {"dl", ""}, {"dlmax", ""}});
    const CheckOutcome outcome = assessCheck(G10, Comp, inputs);
    // h0 = 400 − 40 = 360, so Hn / 2h0 = 3000 / 720 ≈ 4.17, and the check holds λ at 3;
    // EXPECT_DOUBLE_EQ demands exactly 3.
    EXPECT_DOUBLE_EQ(outcome.quantities.lambda, 3);
    // The concrete and axial force's share, worked with N already cut to 514.8 kN.
    EXPECT_NEAR(outcome.quantities.Vc / 1000, 103.6, 0.05);
    const StirrupDesign design = designStirrups(G10, Comp, inputs);
    // Only the first five characters are compared, so the required Asv/s must read 0.878 whatever
    // digits or units follow.
    EXPECT_EQ(design.requiredText.substr(0, 5), "0.878");
    // The working notes, asked for in N, must mention the cap: 0.3 fc A = 0.3 × 14.3 × 120000 =
    // 514800 N, below the 712 kN given.
    const CheckOutcome explained = explainCheck(G10, Comp, inputs, ForceUnit::N);
    // Any note containing the text 0.3fcA passes; its wording elsewhere is not checked.
    const auto capped = std::ranges::any_of(explained.notes, [](const std::string& note) {
        return note.find("0.3fcA") != std::string::npos;
    });
    EXPECT_TRUE(capped) << "the working says N was capped";
}

// Every row of the design table passes the check at its spacing, and a
// spacing 10 mm wider would fail it: for every grade and both kinds.
struct DesignRow {
    // Names the case in the test's output.
    const char* name;
    Edition edition;
    CheckKind kind;
    // Texts laid over kColumn before the design is asked for.
    Changes changes;
};

void PrintTo(const DesignRow& row, std::ostream* os)
{
    *os << row.name;
}

class ColumnDesign : public ::testing::TestWithParam<DesignRow> {};

// Each arrangement the design offers is fed back into the check, which ties the design table to
// stirrupsPass at its own spacing.
TEST_P(ColumnDesign, RowsAgreeWithTheCheck)
{
    const DesignRow& row = GetParam();
    const DesignInputs inputs = columnInputs(row.changes);
    const StirrupDesign design = designStirrups(row.edition, row.kind, inputs);
    // An empty table would pass the loop vacuously, so one row at least is required.
    ASSERT_FALSE(design.arrangements.empty());
    for (const StirrupArrangement& arrangement : design.arrangements) {
        // Arrangements with no spacing carry nothing to check and are skipped.
        if (!arrangement.s)
            continue;
        // A fresh copy per arrangement, so no trial carries the texts of the one before.
        DesignInputs trial = inputs;
        trial.n = std::to_string(arrangement.n);
        trial.d = std::to_string(arrangement.d);
        // The spacing is written as text, as a user would type it, so the check parses it like any
        // other input.
        trial.s = std::to_string(*arrangement.s);
        EXPECT_TRUE(stirrupsPass(row.edition, row.kind, trial))
            << trial.n << "φ" << trial.d << "@" << trial.s;
        // Past kDesignSpacingMax the table never offers a spacing, so no failure is expected
        // there; without this skip the widest rows would be asked to fail.
        if (*arrangement.s + kDesignSpacingStep > kDesignSpacingMax)
            continue;
        // One step wider must fail, which shows the table gives the widest spacing that passes,
        // not merely one that passes.
        trial.s = std::to_string(*arrangement.s + kDesignSpacingStep);
        EXPECT_FALSE(stirrupsPass(row.edition, row.kind, trial))
            << trial.n << "φ" << trial.d << "@" << trial.s;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryGrade, ColumnDesign, ::testing::Values(
    DesignRow{"NonSeismic",       G10, Comp, {}},
    DesignRow{"NonSeismicByDetailing", G02, Comp, {{"vv", "60"}}},
    DesignRow{"NonSeismicTension", G10, Tens, {{"nn", "400"}}},
    DesignRow{"Grade1",           G10, Comp, {{"seismic", "1"}, {"structure", "0"}}},
    DesignRow{"Grade2",           G02, Comp, {{"seismic", "2"}, {"mct", "150"}, {"mcb", "140"}}},
    DesignRow{"Grade3Tension",    G10, Tens, {{"seismic", "3"}, {"nn", "300"}}},
    DesignRow{"Grade4",           G10, Comp, {{"seismic", "4"}, {"root", "1"}}},
    DesignRow{"Grade2Tension",    G02, Tens, {{"seismic", "2"}, {"nn", "500"}}}));
// clang-format on

// A blank aa of a column is its own opening text: another member's λ is then
// 1.5, never the beam's aa of 1000 over h0.
TEST(ColumnOpening, AaOpensEmptyForAColumn)
{
    // A column opens with aa blank, so nothing of the beam's load distance leaks into a column's
    // λ.
    EXPECT_EQ(openingInputs(Family::Column).aa, "");
    // Every other family keeps the common opening aa.
    EXPECT_EQ(openingInputs(Family::Shear).aa, openingInputs().aa);
    // An other member (frame 0) with hn blank has neither Hn nor aa to work λ from.
    const CheckOutcome outcome = assessCheck(G10, Comp, columnInputs({{"frame", "0"}, {"hn", ""}}));
    // With nothing to work it from, λ is taken as 1.5, exactly.
    EXPECT_DOUBLE_EQ(outcome.quantities.lambda, 1.5);
}

} // namespace
} // namespace tovrane
