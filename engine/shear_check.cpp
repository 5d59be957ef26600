#include "engine/shear_check.h"

#include "engine/concrete_grades.h"
#include "engine/number_text.h"
#include "engine/run_family.h"
#include "engine/seismic_check.h"
#include "engine/shear_quantities.h"
#include "engine/shown_text.h"
#include "engine/warning_catalogue.h"

#include <algorithm>
#include <cmath>

namespace tovrane {
using namespace check_frame;
namespace {

// The capacity stage on the values worked out: Vu (kN) and the two ratios go
// into their boxes, each followed by its warning when the shown value falls
// short; both comparisons are made on the shown, rounded texts. False when a
// shown text does not read back (a value at the edge of the double range).
template <class Num>
bool appendCapacityStage(const CheckContext& context, double Vu, double vv, double psv,
                         double psvmin, const Worksheet<Num>& sheet, CheckOutcome& outcome)
{
    const Clauses& clause = context.edition.clauses;
    ShownNumber shownVu = formatShown(Vu, 2);
    ShownNumber shownPsv = formatShown(psv, 4);
    ShownNumber shownPsvmin = formatShown(psvmin, 4);
    if (!shownVu.value || !shownPsv.value || !shownPsvmin.value)
        return false;

    ShearCheckResult& result = outcome.result;
    const bool carried = judgeRule(sheet, outcome, WarningId::Capacity, {vv}, Relation::AtMost,
                                   {*shownVu.value, shownVu.text}, clause.capacity);
    result.set(ResultBox::vu, std::move(shownVu.text));
    if (!carried)
        result.warn(WarningId::Capacity, context.catalogue.capacity);
    const bool enough =
        judgeRule(sheet, outcome, WarningId::MinRatio, {*shownPsv.value, shownPsv.text},
                  Relation::AtLeast, {*shownPsvmin.value, shownPsvmin.text}, clause.minRatio);
    result.set(ResultBox::psv, std::move(shownPsv.text));
    result.set(ResultBox::psvmin, std::move(shownPsvmin.text));
    if (!enough)
        result.warn(WarningId::MinRatio, context.catalogue.minRatio);
    return true;
}

// The shear family: no inputs of its own; the edition says whether a
// grade it does not list stops the check.
struct ShearFamily : FamilyDefaults {
    static constexpr bool kNeedsListedGrade = false;

    template <class Num> struct Terms : CommonTerms<Num> {
        Num fcbh0{}, Asv{}, Tsv{}, Tsb{}, hw{}, hwOverB{};
        Num limitCoefficient{}; // k of V ≤ k βc fc b h0
        Num shearLimit{};       // the largest V that limit allows, N
        Num lambda{};           // under concentrated loads only
        Num coefficient{}, Vc{}, Vu{}, utilisation{};
        // Not a line of the check's working, but of its design and of the
        // capacity as the code writes it: a spacing near 0 can overflow it alone.
        double areaPerSpacing{};

        bool allFinite() const
        {
            return std::ranges::all_of(
                std::initializer_list<double>{
                    areaPerSpacing, valueOf(this->V), valueOf(this->h0), valueOf(fcbh0),
                    valueOf(Asv), valueOf(Tsv), valueOf(Tsb), valueOf(hw), valueOf(hwOverB),
                    valueOf(shearLimit), valueOf(coefficient), valueOf(Vc), valueOf(Vu),
                    valueOf(this->psv), valueOf(this->psvmin)},
                [](double v) { return std::isfinite(v); });
        }
    };

    template <class Num>
    static std::optional<InputProblem>
    workOut(const CheckContext& context, const Inputs&, const ConcreteGrade* grade,
            const InputNumbers& numbers, const BasicInputNumbers<Num>& x, Worksheet<Num>& sheet,
            Terms<Num>& t);

    template <class Num>
    static void keep(const Terms<Num>& t, const Inputs&, const InputNumbers&, CheckQuantities& q)
    {
        q.hw = valueOf(t.hw);
        q.limitCoefficient = valueOf(t.limitCoefficient);
        q.shearLimit = valueOf(t.shearLimit);
        q.lambda = valueOf(t.lambda);
        q.concreteCoefficient = valueOf(t.coefficient);
        q.Vc = valueOf(t.Vc);
        q.Tsv = valueOf(t.Tsv);
        q.Tsb = valueOf(t.Tsb);
        q.Vu = valueOf(t.Vu);
    }

    template <class Num>
    static std::optional<Verdict> judge(const CheckContext& context, const Inputs&,
                                        const Terms<Num>& t, const InputNumbers& numbers,
                                        Worksheet<Num>& sheet, CheckOutcome& outcome);

    static void writeAside(const CheckContext& context, const Inputs&,
                           const BasicInputNumbers<Traced>& x, const Terms<Traced>& t,
                           Worksheet<Traced>& sheet);
};

// The section: h0, the stirrups' and bent-up bars' terms and the
// section-size limit. Stops where h0 cannot be formed.
template <class Num>
std::optional<InputProblem> workOutSection(const CheckContext& context, const InputNumbers& numbers,
                                           const BasicInputNumbers<Num>& x, Worksheet<Num>& sheet,
                                           ShearFamily::Terms<Num>& t)
{
    const EditionRule& edition = context.edition;
    const CheckRule& rule = context.rule;
    const Clauses& clause = edition.clauses;
    t.V = sheet.line(Quantity::V, formula::shearForce(x.vv));
    t.h0 = sheet.line(Quantity::h0, formula::effectiveDepth(x.h, x.a));
    if (const auto problem = depthProblem(valueOf(t.h0), rule.concreteCoefficient.fromShearSpan))
        return stopFor(*problem);
    t.fcbh0 = sheet.line(Quantity::fcbh0, formula::concreteBase(t.fc, x.b, t.h0));
    t.Asv = sheet.line(Quantity::Asv, formula::stirrupArea(x), clause.capacity);
    t.areaPerSpacing = formula::stirrupAreaPerSpacing(numbers);
    t.Tsv = sheet.line(Quantity::Tsv, formula::stirrupTerm(t.fyv, x, t.h0), clause.capacity);
    t.Tsb = sheet.line(Quantity::Tsb, formula::bentUpBarTerm(t.fyv, x), clause.bentUpBars);

    t.hw = sheet.line(Quantity::hw,
                      rule.webHeight == WebHeightRule::FromFlanges
                          ? formula::webHeight(x.h, x.hf, x.hff, t.h0)
                          : t.h0,
                      clause.section);
    t.hwOverB = sheet.line(Quantity::hwOverB, t.hw / x.b, clause.section);
    t.limitCoefficient = sheet.line(Quantity::limitCoefficient,
                                    formula::sectionCoefficient(t.hwOverB), clause.section);
    const bool onFcbh0 = edition.concreteTerm == ConcreteTermRule::KdFcbh0;
    t.shearLimit = sheet.line(Quantity::shearLimit,
                              onFcbh0 ? t.limitCoefficient * t.fcbh0
                                      : t.limitCoefficient * t.betaC * t.fc * x.b * t.h0,
                              clause.section);
    return std::nullopt;
}

// The capacity: the concrete's term, Vu and the stirrup ratios.
template <class Num>
void workOutCapacity(const EditionRule& edition, const CheckRule& rule,
                     const BasicInputNumbers<Num>& x, Worksheet<Num>& sheet,
                     ShearFamily::Terms<Num>& t)
{
    const Clauses& clause = edition.clauses;
    const ConcreteCoefficient& coefficientRule = rule.concreteCoefficient;
    if (coefficientRule.fromShearSpan) {
        t.lambda =
            sheet.line(Quantity::lambda, formula::shearSpanRatio(x.aa, t.h0, coefficientRule),
                       clause.concreteTerm);
        t.coefficient = sheet.line(edition.concreteCoefficient,
                                   formula::shearSpanCoefficient(t.lambda, coefficientRule),
                                   clause.concreteTerm);
    } else {
        t.coefficient = sheet.line(edition.concreteCoefficient,
                                   constant<Num>(coefficientRule.fixed), clause.concreteTerm);
    }
    const bool onFcbh0 = edition.concreteTerm == ConcreteTermRule::KdFcbh0;
    t.Vc = sheet.line(Quantity::Vc,
                      onFcbh0 ? t.coefficient * t.fcbh0 : t.coefficient * t.ft * x.b * t.h0,
                      clause.concreteTerm);

    t.Vu = sheet.line(Quantity::Vu, formula::capacity(t.Vc, rule.stirrupFactor, t.Tsv, t.Tsb),
                      clause.capacity);
    t.utilisation = sheet.line(Quantity::VOverVu, x.vv / t.Vu);
    t.psv = sheet.line(Quantity::psv, formula::stirrupRatioPercent(x), clause.minRatio);
    const Num& strength = edition.minimumRatio.strength == ConcreteStrength::Fc ? t.fc : t.ft;
    t.psvmin = sheet.line(
        Quantity::psvmin,
        formula::minimumStirrupRatioPercent(edition.minimumRatio.coefficient, strength, t.fyv),
        clause.minRatio);
}

// Every quantity a line of the working, in the order the formulas need them
// (the edition's order of showing them is applied at the close).
template <class Num>
std::optional<InputProblem>
ShearFamily::workOut(const CheckContext& context, const Inputs&, const ConcreteGrade* grade,
                     const InputNumbers& numbers, const BasicInputNumbers<Num>& x,
                     Worksheet<Num>& sheet, Terms<Num>& t)
{
    static_cast<Strengths<Num>&>(t) = strengthLines(context.edition, grade, numbers, x, sheet);
    if (std::optional<InputProblem> stop = workOutSection(context, numbers, x, sheet, t))
        return stop;
    workOutCapacity(context.edition, context.rule, x, sheet, t);
    return std::nullopt;
}

// The section-size limit, then either the detailing test's rules or the
// capacity stage and the edition's detailing rules.
template <class Num>
std::optional<Verdict> ShearFamily::judge(const CheckContext& context, const Inputs&,
                                          const Terms<Num>& t, const InputNumbers& numbers,
                                          Worksheet<Num>& sheet, CheckOutcome& outcome)
{
    const EditionRule& edition = context.edition;
    const WarningCatalogue& catalogue = context.catalogue;
    const Clauses& clause = edition.clauses;
    ShearCheckResult& result = outcome.result;
    if (!judgeRule(sheet, outcome, WarningId::Section, {valueOf(t.V)}, Relation::AtMost,
                   {valueOf(t.shearLimit)}, clause.section))
        result.warn(WarningId::Section,
                    catalogue.section[static_cast<std::size_t>(sectionBand(valueOf(t.hwOverB)))]);

    if (judgeRule(sheet, outcome, WarningId::Detailing, {valueOf(t.V)}, Relation::AtMost,
                  {valueOf(t.Vc)}, clause.detailing)) {
        result.warn(WarningId::Detailing, catalogue.detailing);
        applyDetailingRules(edition, catalogue, numbers, false, sheet, outcome);
        return Verdict{CheckReach::Detailing, edition.detailingWorkingOrder, std::nullopt};
    }

    if (!appendCapacityStage(context, valueOf(t.Vu), numbers.vv, valueOf(t.psv), valueOf(t.psvmin),
                             sheet, outcome))
        return std::nullopt;
    // Under concentrated loads the code asks for the minimum ratio and the
    // closer spacing from 0.7 ft b h0 on, while the capacity is calculated
    // from αcv ft b h0: once the capacity is calculated both apply, the safe
    // side.
    applyDetailingRules(edition, catalogue, numbers, true, sheet, outcome);
    return Verdict{CheckReach::Capacity, edition.workingOrder, valueOf(t.utilisation)};
}

// Vu as the code writes it, beside the working: the coefficient as the
// edition writes it (αcv, or 0.7 and 1.75 / (λ + 1) themselves), the
// stirrups by Asv/s.
void ShearFamily::writeAside(const CheckContext& context, const Inputs&,
                             const BasicInputNumbers<Traced>& x, const Terms<Traced>& t,
                             Worksheet<Traced>& sheet)
{
    const EditionRule& edition = context.edition;
    const CheckRule& rule = context.rule;
    const ConcreteCoefficient& coefficientRule = rule.concreteCoefficient;
    const Clauses& clause = edition.clauses;
    const Traced writtenCoefficient = edition.capacityNamesCoefficient ? t.coefficient
                                      : coefficientRule.fromShearSpan
                                          ? formula::shearSpanCoefficient(t.lambda, coefficientRule)
                                          : Traced::constant(coefficientRule.fixed);
    const Traced perSpacing = sheet.aside(Quantity::AsvOverS, formula::stirrupAreaPerSpacing(x),
                                          formula::stirrupAreaPerSpacing(x), clause.capacity);
    // Bracketed in the formula, as the code writes it: fyv (Asv/s) h0.
    const Traced areaPerSpacing =
        Traced::atom(perSpacing.value(), "(Asv/s)", perSpacing.substituted());
    const bool onFcbh0 = edition.concreteTerm == ConcreteTermRule::KdFcbh0;
    const bool bentUp = valueOf(x.asb) != 0;
    sheet.aside(Quantity::Vu,
                formula::capacityAsWritten(writtenCoefficient, onFcbh0 ? t.fc : t.ft, t.fyv,
                                           areaPerSpacing, t.h0, rule.stirrupFactor, x),
                t.Vu,
                bentUp && !clause.bentUpBars.empty()
                    ? std::string(clause.capacity) + "、" + std::string(clause.bentUpBars)
                    : std::string(clause.capacity));
}

} // namespace

namespace check_frame {

template <class Num>
void runShearRule(const CheckContext& context, const InputTexts& texts, Worksheet<Num>& sheet,
                  CheckOutcome& outcome)
{
    runFamily<ShearFamily>(context, texts, sheet, outcome);
}

template void runShearRule(const CheckContext&, const InputTexts&, Worksheet<double>&,
                           CheckOutcome&);
template void runShearRule(const CheckContext&, const InputTexts&, Worksheet<Traced>&,
                           CheckOutcome&);

} // namespace check_frame
} // namespace tovrane
