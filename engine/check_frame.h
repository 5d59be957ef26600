#pragma once

// The tools the families' stages share: reading the common inputs, putting
// them into the working, the strengths and the edition's detailing rules,
// ending on a warning. For run_family.h and the family runners alone.

#include "engine/check_outcome.h"
#include "engine/check_rules.h"
#include "engine/concrete_grades.h"
#include "engine/design_inputs.h"
#include "engine/messages.h"
#include "engine/number_text.h"
#include "engine/shear_quantities.h"
#include "engine/traced.h"
#include "engine/warning_catalogue.h"
#include "engine/working.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace tovrane::check_frame {

// How a field is written in the working: by its symbol, except the force,
// which keeps its field's name: V is the force in N worked out from it
// (V = 1000 × vv).
constexpr std::string_view workingSymbol(const InputField& field)
{
    return field.text == &DesignInputs::vv ? field.name : field.symbol;
}

// The numbers as the check computes with them. A force typed with its sign
// was taken by its magnitude, which the working shows as |−150|.
template <class Num>
BasicInputNumbers<Num> inNumberType(const InputNumbers& numbers, bool forceWasNegative,
                                    ForceUnit forces)
{
    if constexpr (std::is_same_v<Num, Traced>) {
        BasicInputNumbers<Traced> traced;
        for (std::size_t i = 0; i < kEveryCheckFields; ++i) {
            const double value = numbers.*kNumberMembers<double>[i];
            const bool signTaken = forceWasNegative && kInputFields[i].text == &DesignInputs::vv;
            std::string number = workingNumber(signTaken ? -value : value);
            if (signTaken)
                number = "|" + number + "|";
            traced.*kNumberMembers<Traced>[i] =
                Traced::named(workingSymbol(kInputFields[i]), value, std::move(number), forces);
        }
        return traced;
    } else {
        return numbers;
    }
}

// A value read from a table by an argument: "fc(C)" = "fc(C20)",
// "smax(h)" = "smax(h = 350)". The texts are made for the working alone.
template <class Num>
Num tableValue(double value, Quantity quantity, std::string_view argument,
               std::string_view argumentPrefix, double argumentValue)
{
    if constexpr (std::is_same_v<Num, Traced>) {
        const std::string call = std::string(quantityRow(quantity).symbol) + "(";
        return Traced::atom(value, call + std::string(argument) + ")",
                            call + std::string(argumentPrefix) + workingNumber(argumentValue) +
                                ")");
    } else {
        return value;
    }
}

// A value whose working is written as given (the formula and the numbers
// put in, from texts()), made only for the working.
template <class Num, class Texts> Num written(double value, Texts&& texts)
{
    if constexpr (std::is_same_v<Num, Traced>) {
        auto [formula, substituted] = texts();
        return Traced::atom(value, std::move(formula), std::move(substituted));
    } else {
        return value;
    }
}

// A value put into formulas by its symbol, its text made for the working alone.
template <class Num, class Text>
Num namedInput(std::string_view symbol, double value, Text&& number, ForceUnit forces)
{
    if constexpr (std::is_same_v<Num, Traced>)
        return Traced::named(symbol, value, number(), forces);
    else
        return value;
}

// "|−420|": a moment taken by its magnitude.
inline auto magnitudeText(double value)
{
    return [value] { return "|" + workingNumber(value) + "|"; };
}

inline auto numberText(double value)
{
    return [value] { return workingNumber(value); };
}

// Which band of hw / b the section-size limit came from, for its warning.
inline SectionBand sectionBand(double r)
{
    if (r <= kSectionLimit.wideUpTo)
        return SectionBand::UpTo4;
    if (r >= kSectionLimit.narrowFrom)
        return SectionBand::From6;
    return SectionBand::Between;
}

// What a family's stages read of the check they run: the edition's rules,
// the kind's under its loading, the edition's warnings and the seismic grade
// the check's text names, read once (nothing for a text naming none, which
// the seismic end's runner refuses in its own words).
struct CheckContext {
    const EditionRule& edition;
    const CheckRule& rule;
    const WarningCatalogue& catalogue;
    std::optional<int> seismicGrade;
    CheckKind kind;

    // The grade as offer() and the dispatcher weigh it: a text naming none
    // still asks for a seismic check.
    int askedGrade() const { return seismicGrade.value_or(1); }
};

struct InputProblem {
    WarningId id;
    std::string text;
};

inline constexpr std::size_t kForce = inputIndex(&DesignInputs::vv);
inline constexpr std::size_t kGrade = inputIndex(&DesignInputs::c);

// Steps 1 to 3: the texts as numbers, or the one warning that ends the check.
// A force may be left empty where the check works it out itself. Inline:
// every check takes this path.
inline std::optional<InputProblem> convertInputs(const CheckRule& rule, const InputTexts& texts,
                                                 InputNumbers& numbers,
                                                 bool forceMayBeEmpty = false)
{
    // The grade is read before the force is tested.
    const std::optional<double> grade = toNumber(texts[kGrade]);
    if (!grade)
        return InputProblem{WarningId::NotANumber, warning::notANumber("c", texts[kGrade])};
    const bool forceEmpty = texts[kForce].empty();
    if (forceEmpty && !forceMayBeEmpty)
        return InputProblem{WarningId::EmptyV, std::string(warning::kEnterShearForce)};

    for (std::size_t i = 0; i < kEveryCheckFields; ++i) {
        const InputField& field = kInputFields[i];
        if (ignores(rule, i) || (forceEmpty && i == kForce))
            continue;
        const std::optional<double> number = i == kGrade ? grade : toNumber(texts[i]);
        if (!number)
            return InputProblem{WarningId::NotANumber, warning::notANumber(field.name, texts[i])};
        numbers.*kNumberMembers<double>[i] = *number;
    }

    // b divides hw and the stirrup ratio, s the stirrup terms, fyv the minimum ratio.
    for (const auto& [name, value] :
         {std::pair{"b", numbers.b}, std::pair{"s", numbers.s}, std::pair{"fyv", numbers.fyv}}) {
        if (value == 0)
            return InputProblem{WarningId::ZeroDivisor, warning::zeroDivisor(name)};
    }
    // A length, strength, leg count, diameter or spacing below 0 is a slip
    // of the sign, never a beam: refused by name, as is the angle of bent-up
    // bars that are there. The force alone is taken by its magnitude.
    constexpr std::size_t kAngle = inputIndex(&DesignInputs::sb);
    for (std::size_t i = 0; i < kEveryCheckFields; ++i) {
        if (i == kForce || ignores(rule, i) || (i == kAngle && numbers.asb == 0))
            continue;
        if (numbers.*kNumberMembers<double>[i] < 0)
            return InputProblem{WarningId::NotPositive, warning::notNegative(kInputFields[i].name)};
    }
    return std::nullopt;
}

// One side of a comparison as the check makes it: the value, and the shown
// text it was read from where the check compares shown texts.
struct Side {
    double value;
    std::string_view shown = {};
};

// Keeps a comparison the check made, where the sheet keeps the judgements:
// a check run for its steps alone keeps nothing.
template <class Num>
void keepJudgement(const Worksheet<Num>&, CheckOutcome& outcome, WarningId rule, Side left,
                   Relation relation, Side right, bool met, std::string_view clause)
{
    if constexpr (Worksheet<Num>::keepsJudgements)
        outcome.judgements.push_back({rule,
                                      {left.value, std::string(left.shown)},
                                      relation,
                                      {right.value, std::string(right.shown)},
                                      met,
                                      clause});
}

// A comparison the check makes and keeps: whether left stands to right as
// the relation asks, a side that is no number failing nothing.
template <class Num>
bool judgeRule(const Worksheet<Num>& sheet, CheckOutcome& outcome, WarningId rule, Side left,
               Relation relation, Side right, std::string_view clause)
{
    const bool met =
        relation == Relation::AtMost ? !(left.value > right.value) : !(left.value < right.value);
    keepJudgement(sheet, outcome, rule, left, relation, right, met, clause);
    return met;
}

// The check ends on this one warning: nothing was worked out.
void endWithWarning(CheckOutcome& outcome, WarningId id, std::string_view text);

// The effective depth h0 = h − a a check cannot go on from: a negative one
// (a above h) in every check, since it turns every capacity term negative;
// zero where the check divides by it (λ = aa / h0, or the torsion terms).
inline std::optional<WarningId> depthProblem(double h0, bool dividesByDepth)
{
    if (std::isnan(h0))
        return WarningId::OutOfRange;
    if (h0 < 0)
        return WarningId::NegativeDepth;
    if (h0 == 0 && dividesByDepth)
        return WarningId::ZeroDepth;
    return std::nullopt;
}

// A stirrup strength none of the edition's listed steels has: checked as
// typed, and said in the working, since it is likely a steel the edition no
// longer lists (HPB235's 210 under GB 50010-2010).
std::string unlistedSteelNote(const EditionRule& edition, double fyv);

template <class Num>
void noteUnlistedSteel(const EditionRule& edition, double fyv, Worksheet<Num>& sheet)
{
    if constexpr (Worksheet<Num>::keepsNotes) {
        if (edition.stirrupSteels.empty() ||
            std::ranges::any_of(edition.stirrupSteels,
                                [fyv](const StirrupSteel& steel) { return steel.fyv == fyv; }))
            return;
        sheet.note(unlistedSteelNote(edition, fyv));
    }
}

// The concrete's and the stirrups' strengths, the lines every check's working
// starts with: fc and ft from the edition's table (0 for a grade it lacks,
// where that does not stop the check), βc, and fyv after the edition's cap
// (a line only where it has one), with a note for a steel it does not list.
template <class Num> struct Strengths {
    Num fc{}, ft{}, betaC{}, fyv{};
};

template <class Num>
Strengths<Num> strengthLines(const EditionRule& edition, const ConcreteGrade* grade,
                             const InputNumbers& numbers, const BasicInputNumbers<Num>& x,
                             Worksheet<Num>& sheet)
{
    const Clauses& clause = edition.clauses;
    Strengths<Num> s;
    s.fc = sheet.line(Quantity::fc,
                      tableValue<Num>(grade ? grade->fc : 0, Quantity::fc, "C", "C", numbers.c),
                      clause.concrete);
    s.ft = sheet.line(Quantity::ft,
                      tableValue<Num>(grade ? grade->ft : 0, Quantity::ft, "C", "C", numbers.c),
                      clause.concrete);
    s.betaC =
        sheet.line(Quantity::betaC, formula::concreteFactor(x.c, edition.betaC), clause.section);
    s.fyv =
        edition.stirrupStrengthCap
            ? sheet.line(Quantity::fyv, formula::stirrupStrength(x.fyv, edition.stirrupStrengthCap),
                         clause.strength)
            : x.fyv;
    noteUnlistedSteel(edition, numbers.fyv, sheet);
    return s;
}

// The row of a height table that holds h (rows up to and including hUpTo).
template <class Row> const Row* rowForHeight(std::span<const Row> table, double h)
{
    for (const Row& row : table) {
        if (h <= row.hUpTo)
            return &row;
    }
    return nullptr;
}

// The edition's spacing and diameter rules, with V above or within Vc: the
// working lines smax and dmin and their warnings.
template <class Num>
void applyDetailingRules(const EditionRule& edition, const WarningCatalogue& catalogue,
                         const InputNumbers& numbers, bool aboveVc, Worksheet<Num>& sheet,
                         CheckOutcome& outcome)
{
    const Clauses& clause = edition.clauses;
    if (const SpacingRow* row = rowForHeight(edition.spacing, numbers.h)) {
        const double smax = aboveVc ? row->aboveVc : row->withinVc;
        outcome.quantities.smax = smax;
        // A beam so low that the edition sets it no spacing has no rule to meet.
        if (std::isfinite(smax)) {
            sheet.line(Quantity::smax,
                       tableValue<Num>(smax, Quantity::smax, "h", "h = ", numbers.h),
                       clause.spacing);
            if (!judgeRule(sheet, outcome, WarningId::Spacing, {numbers.s}, Relation::AtMost,
                           {smax}, clause.spacing))
                outcome.result.warn(WarningId::Spacing,
                                    filledIn(catalogue.spacing, workingNumber(smax)));
        }
    }
    if (const DiameterRow* row = rowForHeight(edition.diameter, numbers.h)) {
        sheet.line(Quantity::dmin,
                   tableValue<Num>(row->dmin, Quantity::dmin, "h", "h = ", numbers.h),
                   clause.diameter);
        outcome.quantities.dmin = row->dmin;
        if (!judgeRule(sheet, outcome, WarningId::Diameter, {numbers.d}, Relation::AtLeast,
                       {row->dmin}, clause.diameter))
            outcome.result.warn(WarningId::Diameter,
                                filledIn(catalogue.diameter, workingNumber(row->dmin)));
    }
}

} // namespace tovrane::check_frame
