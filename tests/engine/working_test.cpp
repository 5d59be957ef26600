// The working: which quantities a check explains, their values for the worked
// examples, and that every line's formula and numbers give its value.

#include "engine/number_text.h"
#include "engine/run_check.h"
#include "formula_evaluator.h"
#include "step_matchers.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tovrane {
namespace {

using test::inputsWith;
using Changes = std::vector<std::pair<std::string, std::string>>;

std::vector<std::string> symbols(const std::vector<WorkingLine>& working)
{
    std::vector<std::string> out;
    for (const WorkingLine& line : working)
        out.emplace_back(line.name());
    return out;
}

double valueOf(const std::vector<WorkingLine>& working, std::string_view symbol)
{
    const auto line = std::ranges::find(working, symbol, &WorkingLine::name);
    EXPECT_NE(line, working.end()) << symbol;
    return line == working.end() ? 0 : line->value;
}

const std::vector<std::string> kUpToVc{"fc",  "V",  "h0",   "fcbh0", "Asv", "Tsv",
                                       "Tsb", "hw", "hw/b", "limit", "kd",  "Vc"};

std::vector<std::string> withLambda(std::vector<std::string> symbols)
{
    symbols.insert(std::ranges::find(symbols, "kd"), "lambda");
    return symbols;
}

std::vector<std::string> throughCapacity(std::vector<std::string> symbols)
{
    for (const char* symbol : {"Vu", "V/Vu", "psv", "psvmin"})
        symbols.emplace_back(symbol);
    return symbols;
}

const std::vector<std::string> kLaterUpToVc{"fc",   "ft",    "βc",   "V",   "h0", "hw",
                                            "hw/b", "limit", "Vmax", "αcv", "Vc"};
const std::vector<std::string> kLaterCapacity{"Asv", "Tsv", "Tsb", "Vu", "V/Vu", "psv", "psvmin"};

// The later editions' order: the capped strength after βc, λ before αcv,
// the stirrup terms after Vc, smax and dmin last.
std::vector<std::string> later(bool capped, bool lambda, bool capacity, bool smax)
{
    std::vector<std::string> symbols = kLaterUpToVc;
    if (capped)
        symbols.insert(std::ranges::find(symbols, "V"), "fyv");
    if (lambda)
        symbols.insert(std::ranges::find(symbols, "αcv"), "lambda");
    if (capacity)
        symbols.insert(symbols.end(), kLaterCapacity.begin(), kLaterCapacity.end());
    if (smax)
        symbols.emplace_back("smax");
    symbols.emplace_back("dmin");
    return symbols;
}

struct ExtentCase {
    const char* name;
    Edition edition;
    CheckKind kind;
    Changes changes;
    std::vector<std::string> symbols;
};

void PrintTo(const ExtentCase& row, std::ostream* os)
{
    *os << row.name;
}

class WorkingExtent : public ::testing::TestWithParam<ExtentCase> {};

TEST_P(WorkingExtent, GoesAsFarAsTheCheck)
{
    const ExtentCase& c = GetParam();
    EXPECT_EQ(symbols(explainCheck(c.edition, c.kind, inputsWith(c.changes)).working), c.symbols);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryEdition, WorkingExtent, ::testing::Values(
    ExtentCase{"GeneralCapacity",        Edition::Gbj10_89, CheckKind::General,      {{"vv", "150"}}, throughCapacity(kUpToVc)},
    ExtentCase{"GeneralSectionWarning",  Edition::Gbj10_89, CheckKind::General,      {{"vv", "300"}, {"b", "120"}, {"h", "1200"}},
               throughCapacity(kUpToVc)},
    ExtentCase{"GeneralDetailing",       Edition::Gbj10_89, CheckKind::General,      {{"vv", "50"}},  kUpToVc},
    ExtentCase{"ConcentratedCapacity",   Edition::Gbj10_89, CheckKind::Concentrated, {{"vv", "150"}}, throughCapacity(withLambda(kUpToVc))},
    ExtentCase{"ConcentratedDetailing",  Edition::Gbj10_89, CheckKind::Concentrated, {{"vv", "30"}},  withLambda(kUpToVc)},
    ExtentCase{"EmptyForce",             Edition::Gbj10_89, CheckKind::General,      {},              {}},
    ExtentCase{"NotANumber",             Edition::Gbj10_89, CheckKind::General,      {{"vv", "150"}, {"b", "12a"}}, {}},
    ExtentCase{"ZeroSpacing",            Edition::Gbj10_89, CheckKind::Concentrated, {{"vv", "150"}, {"s", "0"}},   {}},
    ExtentCase{"ZeroEffectiveDepth",     Edition::Gbj10_89, CheckKind::Concentrated, {{"vv", "150"}, {"a", "350"}}, {}},
    ExtentCase{"OutOfRange",             Edition::Gbj10_89, CheckKind::General,      {{"vv", "1e306"}},             {}},
    ExtentCase{"Capacity2010",           Edition::Gb50010_2010, CheckKind::General,      {{"vv", "150"}}, later(true, false, true, true)},
    ExtentCase{"Concentrated2010",       Edition::Gb50010_2010, CheckKind::Concentrated, {{"vv", "150"}}, later(true, true, true, true)},
    ExtentCase{"Detailing2010",          Edition::Gb50010_2010, CheckKind::General,      {{"vv", "50"}},  later(true, false, false, true)},
    ExtentCase{"Capacity2002",           Edition::Gb50010_2002, CheckKind::General,      {{"vv", "150"}}, later(false, false, true, true)},
    // No spacing limit up to h = 150: no smax line.
    ExtentCase{"ShallowBeam2002",        Edition::Gb50010_2002, CheckKind::Concentrated, {{"vv", "150"}, {"h", "140"}, {"a", "20"}},
               later(false, true, true, false)},
    ExtentCase{"UnknownGrade2010",       Edition::Gb50010_2010, CheckKind::General,      {{"vv", "150"}, {"c", "22"}}, {}}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

// π and each input by the symbol formulas write it with, for evaluating a
// working line's numbers; a force by its magnitude where the book takes it so.
std::map<std::string, double, std::less<>> knownInputs(const DesignInputs& inputs, bool magnitudes)
{
    std::map<std::string, double, std::less<>> known{{"π", 3.1415926}};
    for (const InputField& field : kInputFields) {
        if (field.scope != FieldScope::EveryCheck)
            continue;
        const double value = toNumber(inputs.*field.text).value();
        known[std::string(field.name == "vv" ? "vv" : field.symbol)] =
            magnitudes ? std::fabs(value) : value;
    }
    return known;
}

TEST(Working, GivesTheValuesOfTheWorkedExamples)
{
    const auto general =
        explainCheck(kDefaultEdition, CheckKind::General, inputsWith({{"vv", "150"}})).working;
    EXPECT_EQ(valueOf(general, "h0"), 315);
    EXPECT_EQ(valueOf(general, "fcbh0"), 756000);
    EXPECT_NEAR(valueOf(general, "Tsv"), 44334.15, 0.005);
    EXPECT_EQ(valueOf(general, "kd"), 0.07);
    EXPECT_NEAR(valueOf(general, "Vu"), 119.421, 0.0005);
    EXPECT_NEAR(valueOf(general, "V/Vu"), 150 / 119.42123, 1e-6);

    const auto concentrated =
        explainCheck(kDefaultEdition, CheckKind::Concentrated, inputsWith({{"vv", "150"}})).working;
    EXPECT_EQ(valueOf(concentrated, "lambda"), 3);
    EXPECT_DOUBLE_EQ(valueOf(concentrated, "kd"), 0.2 / 4.5);
    EXPECT_NEAR(valueOf(concentrated, "Vu"), 89.018, 0.0005);
}

// One precision rule for a quantity wherever the working prints it.
TEST(Working, PrintsEachQuantityByOneRule)
{
    struct Case {
        const char* symbol;
        double value;
        const char* text;
    };
    for (const Case& c : {
             Case{"Vu", 119.42123, "119.42"}, // as the window shows it
             Case{"psv", 0.279253, "0.2793"}, // likewise
             Case{"V/Vu", 1.256058, "1.256"}, // three decimals
             Case{"V", 300000, "300000"},     // compared as it is, never 3e+05
             Case{"Vc", 52920.5, "52920.5"},  // likewise, not cut to 52921
             Case{"Tsv", 44334.15, "44334"},  // four significant digits, whole part kept
             Case{"hw/b", 1.3125, "1.313"},
             Case{"kd", 0.0444444444, "0.04444"},
             Case{"fcbh0", -756000, "−756000"},
         }) {
        EXPECT_EQ(quantityText(*quantityNamed(c.symbol), c.value), c.text) << c.symbol;
    }
    // A later formula puts an earlier result in as printed.
    const auto general =
        explainCheck(kDefaultEdition, CheckKind::General, inputsWith({{"vv", "150"}})).working;
    const auto line = [&](std::string_view symbol) {
        return *std::ranges::find(general, symbol, &WorkingLine::name);
    };
    EXPECT_EQ(line("Vu").substituted, "(52920 + 1.5 × 44334 + 0.8 × 0) × 0.001");
    EXPECT_EQ(line("V/Vu").substituted, "150 / 119.42");
}

// A stirrup strength the edition does not list is checked as typed and said
// in the working: HPB235's 210 is no longer among GB 50010-2010's steels.
TEST(Working, NotesAStirrupSteelTheEditionDoesNotList)
{
    struct Case {
        Edition edition;
        const char* fyv;
        bool noted;
    };
    for (const Case& c :
         {Case{Edition::Gb50010_2010, "210", true}, Case{Edition::Gb50010_2010, "270", false},
          Case{Edition::Gb50010_2002, "210", false}, Case{Edition::Gb50010_2002, "270", true},
          Case{Edition::Gbj10_89, "250", false}}) {
        const CheckOutcome outcome = explainCheck(c.edition, CheckKind::General,
                                                  inputsWith({{"vv", "150"}, {"fyv", c.fyv}}));
        ASSERT_EQ(outcome.notes.size(), c.noted ? 1u : 0u)
            << editionName(c.edition) << " " << c.fyv;
        if (c.noted) {
            EXPECT_TRUE(
                outcome.notes[0].starts_with(std::string("fyv = ") + c.fyv + " N/mm² 不是 "))
                << outcome.notes[0];
        }
    }
    // The plain check says nothing of it: its steps are the same.
    EXPECT_EQ(runCheck(Edition::Gb50010_2010, CheckKind::General, inputsWith({{"vv", "150"}})),
              explainCheck(Edition::Gb50010_2010, CheckKind::General, inputsWith({{"vv", "150"}}))
                  .result);
}

// A signed shear is checked by its magnitude, and the working says so where
// the typed value goes in.
TEST(Working, TakesASignedForceByItsMagnitude)
{
    const auto working =
        explainCheck(kDefaultEdition, CheckKind::General, inputsWith({{"vv", "-150"}})).working;
    const auto line = [&](std::string_view symbol) {
        return *std::ranges::find(working, symbol, &WorkingLine::name);
    };
    EXPECT_EQ(line("V").substituted, "1000 × |−150|");
    EXPECT_EQ(line("V").value, 150000);
    EXPECT_EQ(line("V/Vu").substituted, "|−150| / 119.42");
}

// The working, the steps and V/Vu all come from one computation: the steps of
// an explained check are those of the plain check.
TEST(Working, LeavesTheStepsAsThePlainCheckGivesThem)
{
    for (const auto& [edition, kind] : test::everyCheck()) {
        for (const Changes& changes : std::vector<Changes>{{{"vv", "150"}},
                                                           {{"vv", "50"}},
                                                           {{"vv", ""}},
                                                           {{"vv", "200"}, {"aa", "600"}},
                                                           {{"vv", "150"}, {"c", "22"}}}) {
            const DesignInputs inputs = inputsWith(changes);
            const CheckOutcome explained = explainCheck(edition, kind, inputs);
            const CheckOutcome assessed = assessCheck(edition, kind, inputs);
            EXPECT_EQ(explained.result, runCheck(edition, kind, inputs));
            EXPECT_EQ(explained.utilisation, assessed.utilisation);
            EXPECT_EQ(explained.reach, assessed.reach);
        }
    }
}

struct FormulaCase {
    const char* name;
    Edition edition;
    CheckKind kind;
    Changes changes;
};

void PrintTo(const FormulaCase& row, std::ostream* os)
{
    *os << row.name;
}

// Read from the edition's tables, not worked out.
bool isTableValue(std::string_view symbol)
{
    return symbol == "fc" || symbol == "ft" || symbol == "smax" || symbol == "dmin";
}

class WorkingFormulas : public ::testing::TestWithParam<FormulaCase> {};

// Each line's numbers put in give its value, and so does its formula with the
// inputs and the earlier lines put in by hand: a formula that prints one
// coefficient while the value uses another, or a value in the wrong unit,
// fails here.
TEST_P(WorkingFormulas, GiveTheValueTheyShow)
{
    const FormulaCase& c = GetParam();
    const DesignInputs inputs = inputsWith(c.changes);
    const std::vector<WorkingLine> working = explainCheck(c.edition, c.kind, inputs).working;
    ASSERT_FALSE(working.empty());

    std::map<std::string, double, std::less<>> known = knownInputs(inputs, false);

    for (const WorkingLine& line : working) {
        SCOPED_TRACE(std::string(line.name()) + " = " + line.formula + " = " + line.substituted);
        const double tolerance = 1e-6 * std::max(1.0, std::fabs(line.value));
        if (!isTableValue(line.name())) {
            // The numbers put in are earlier results as printed, to four
            // significant digits: they give the value to within that rounding.
            const auto fromNumbers = test::FormulaEvaluator().evaluate(line.substituted);
            ASSERT_TRUE(fromNumbers.has_value());
            EXPECT_NEAR(*fromNumbers, line.value, 2e-3 * std::max(1.0, std::fabs(line.value)));
            const auto fromFormula = test::FormulaEvaluator(known).evaluate(line.formula);
            ASSERT_TRUE(fromFormula.has_value());
            EXPECT_NEAR(*fromFormula, line.value, tolerance);
        }
        known[std::string(quantityRow(line.quantity).symbol)] = line.value;
    }
    // Units: V in N, Vu in kN, V/Vu of the force in kN.
    if (known.contains("Vu")) {
        EXPECT_NEAR(known["V"] / 1000 / known["Vu"], known["V/Vu"], 1e-9);
    }
}

// Whether a formula multiplies a strength (N/mm²) by lengths, so that its
// numbers give N where the line is written in kN.
bool multipliesAStrength(std::string_view formula)
{
    std::string token;
    for (const char ch : std::string(formula) + " ") {
        if (ch != ' ' && ch != '(' && ch != ')' && ch != ',') {
            token += ch;
            continue;
        }
        if (token == "fc" || token == "ft" || token == "fyv")
            return true;
        token.clear();
    }
    return false;
}

// Written in kN, as the book writes it, each line's numbers and formula still
// give its value: forces that earlier lines worked out go in as kN, the
// factors that only change a force's unit drop out, and a strength times
// lengths gives N, a thousand times the kN shown. Vu as the code writes it
// (Asv/s, then Vu) gives the check's Vu too.
TEST_P(WorkingFormulas, GiveTheValueTheyShowInKilonewtons)
{
    const FormulaCase& c = GetParam();
    const DesignInputs inputs = inputsWith(c.changes);
    const CheckOutcome outcome = explainCheck(c.edition, c.kind, inputs, ForceUnit::kN);
    ASSERT_FALSE(outcome.working.empty());
    EXPECT_EQ(outcome.capacityAsWritten.empty(), outcome.reach != CheckReach::Capacity);

    std::map<std::string, double, std::less<>> known = knownInputs(inputs, true);

    std::vector<WorkingLine> lines = outcome.working;
    lines.insert(lines.end(), outcome.capacityAsWritten.begin(), outcome.capacityAsWritten.end());
    for (const WorkingLine& line : lines) {
        SCOPED_TRACE(std::string(line.name()) + " = " + line.formula + " = " + line.substituted);
        EXPECT_NE(line.unit, "N");
        if (!isTableValue(line.name())) {
            const double scale = line.unit == "kN" && multipliesAStrength(line.formula) ? 1000 : 1;
            const double value = line.value * scale;
            const auto fromNumbers = test::FormulaEvaluator().evaluate(line.substituted);
            ASSERT_TRUE(fromNumbers.has_value());
            EXPECT_NEAR(*fromNumbers, value, 2e-3 * std::max(1.0, std::fabs(value)));
            const auto fromFormula = test::FormulaEvaluator(known).evaluate(line.formula);
            ASSERT_TRUE(fromFormula.has_value());
            EXPECT_NEAR(*fromFormula, value, 1e-6 * std::max(1.0, std::fabs(value)));
        }
        known[std::string(quantityRow(line.quantity).symbol)] = line.value;
    }
    if (!outcome.capacityAsWritten.empty()) {
        const WorkingLine& vu = outcome.capacityAsWritten.back();
        EXPECT_EQ(vu.shown, outcome.result.shown(ResultBox::vu));
    }
}

// A force's digits in N read the same in kN: nothing is rounded again.
TEST(Working, WritesNewtonsAsTheSameDigitsInKilonewtons)
{
    for (const auto& [newtons, kilonewtons] : {std::pair{"44334", "44.334"},
                                               {"150000", "150"},
                                               {"52920.5", "52.9205"},
                                               {"594343.75", "594.34375"},
                                               {"0", "0"},
                                               {"12.35", "0.01235"},
                                               {"−756000", "−756"},
                                               {"1e+303", "1e+300"},
                                               {"2.5e-07", "2.5e-10"}}) {
        EXPECT_EQ(kilonewtonText(newtons), kilonewtons) << newtons;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryEdition, WorkingFormulas, ::testing::Values(
    FormulaCase{"GeneralWorkedExample", Edition::Gbj10_89, CheckKind::General,      {{"vv", "150"}}},
    FormulaCase{"BentUpBars", Edition::Gbj10_89, CheckKind::General,      {{"vv", "120"}, {"asb", "201.1"}, {"sb", "45"}}},
    FormulaCase{"ISection", Edition::Gbj10_89, CheckKind::General,      {{"vv", "300"}, {"b", "120"}, {"h", "1200"}, {"hf", "100"}, {"hff", "100"}}},
    FormulaCase{"TSection", Edition::Gbj10_89, CheckKind::General,      {{"vv", "150"}, {"b", "200"}, {"h", "500"}, {"hff", "100"}}},
    FormulaCase{"InterpolatedLimit", Edition::Gbj10_89, CheckKind::General,      {{"vv", "450"}, {"b", "200"}, {"h", "1000"}}},
    FormulaCase{"ConcentratedExample", Edition::Gbj10_89, CheckKind::Concentrated, {{"vv", "150"}}},
    FormulaCase{"ShearSpanBetween", Edition::Gbj10_89, CheckKind::Concentrated, {{"vv", "80"}, {"aa", "600"}, {"asb", "402"}, {"sb", "60"}}},
    FormulaCase{"ShearSpanBelow", Edition::Gbj10_89, CheckKind::Concentrated, {{"vv", "60"}, {"aa", "300"}}},
    FormulaCase{"General2010",          Edition::Gb50010_2010, CheckKind::General,      {{"vv", "150"}, {"fyv", "435"}}},
    FormulaCase{"HighGrade2010",        Edition::Gb50010_2010, CheckKind::General,      {{"vv", "600"}, {"c", "80"}, {"b", "200"}, {"h", "400"}, {"asb", "201.1"}}},
    FormulaCase{"Concentrated2010",     Edition::Gb50010_2010, CheckKind::Concentrated, {{"vv", "187.5"}, {"b", "250"}, {"h", "700"}, {"c", "30"}, {"fyv", "270"}, {"aa", "1500"}}},
    FormulaCase{"ISection2002",         Edition::Gb50010_2002, CheckKind::General,      {{"vv", "600"}, {"b", "120"}, {"h", "1200"}, {"hf", "100"}, {"hff", "100"}}},
    FormulaCase{"Concentrated2002",     Edition::Gb50010_2002, CheckKind::Concentrated, {{"vv", "80"}, {"aa", "600"}}},
    FormulaCase{"Detailing2002",        Edition::Gb50010_2002, CheckKind::General,      {{"vv", "40"}}}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

} // namespace
} // namespace tovrane
