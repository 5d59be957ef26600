#pragma once

// The stages every family's check goes through, written once: the refusal
// and the inputs the family reads first, the common inputs, the family's
// own, the grade policy, the number type, the working, the finiteness test,
// the quantities kept, the judgement and the close. A family's runner
// supplies only what it works out and judges.
//
// A family is a struct (shear_check.cpp, seismic_check.cpp,
// torsion_check.cpp) deriving from FamilyDefaults and supplying:
//   Inputs                   what it reads beyond the common inputs
//   Terms<Num>               what it works out, deriving from CommonTerms<Num>,
//                            with allFinite(): the quantities a check cannot
//                            go on without
//   workOut(context, inputs, grade, numbers, x, sheet, terms)
//                            the working's lines in the order the formulas
//                            need them; a stop where one cannot be formed
//   keep(terms, inputs, numbers, quantities)
//                            what it keeps beyond the common quantities
//   judge(context, inputs, terms, numbers, sheet, outcome)
//                            the steps in the order the clauses are judged,
//                            each comparison made by judgeRule, which keeps
//                            it where the sheet keeps the judgements;
//                            nothing when a shown text does not read back
// and, where the defaults do not fit, readFirst, forceMayBeEmpty, readOwn,
// settle, kNeedsListedGrade and writeAside.

#include "engine/check_frame.h"
#include "engine/shown_text.h"

#include <cmath>
#include <optional>
#include <span>
#include <type_traits>

namespace tovrane::check_frame {

// The quantities every family works out: the strengths, V, h0 and the two
// stirrup ratios.
template <class Num> struct CommonTerms : Strengths<Num> {
    Num V{}, h0{}, psv{}, psvmin{};
};

// How a judged check closes: how far it went, the edition's order of its
// working there and V / Vu (or the family's like ratio) when it has one.
struct Verdict {
    CheckReach reach;
    std::span<const Quantity> order;
    std::optional<double> utilisation;
};

// What a family does where it has nothing of its own to do.
struct FamilyDefaults {
    struct Inputs {};
    // A grade the edition does not list stops the check: or only where the
    // edition says so.
    static constexpr bool kNeedsListedGrade = true;
    // The steps of a usual result, room made for them at once.
    static constexpr std::size_t kUsualSteps = 6;

    // Before the common inputs: the family's refusal and what decides
    // whether the force may be empty.
    template <class Inputs>
    static std::optional<InputProblem> readFirst(const CheckContext&, const InputTexts&, Inputs&)
    {
        return std::nullopt;
    }
    template <class Inputs> static bool forceMayBeEmpty(const Inputs&) { return false; }
    // After the common inputs, before the grade is looked up.
    template <class Inputs>
    static std::optional<InputProblem> readOwn(const CheckContext&, const InputTexts&,
                                               const InputNumbers&, Inputs&)
    {
        return std::nullopt;
    }
    // Once the grade is found, before the numbers take their type: what the
    // inputs mean together.
    template <class Inputs, class Num>
    static std::optional<InputProblem> settle(const CheckContext&, const InputTexts&, Inputs&,
                                              InputNumbers&, Worksheet<Num>&)
    {
        return std::nullopt;
    }
    // Beside the working, once the capacity is reached: the capacity as
    // the code writes it.
    template <class Inputs, class Terms>
    static void writeAside(const CheckContext&, const Inputs&, const BasicInputNumbers<Traced>&,
                           const Terms&, Worksheet<Traced>&)
    {
    }
};

// A stop once the working has begun, with the warning's own text.
inline InputProblem stopFor(WarningId id)
{
    return {id, std::string(id == WarningId::ZeroDepth       ? warning::kZeroEffectiveDepth
                            : id == WarningId::NegativeDepth ? warning::kNegativeEffectiveDepth
                                                             : warning::kOutOfRange)};
}

template <class Num>
void stopWorking(Worksheet<Num>& sheet, CheckOutcome& outcome, const InputProblem& stop)
{
    sheet.clear();
    endWithWarning(outcome, stop.id, stop.text);
}

// Stages 1 to 4: the texts as numbers and the grade found, or the warning
// that ends the check before any working.
template <class Family, class Num>
[[gnu::always_inline]] inline std::optional<InputProblem>
readInputs(const CheckContext& context, const InputTexts& texts, typename Family::Inputs& own,
           InputNumbers& numbers, const ConcreteGrade*& grade, Worksheet<Num>& sheet)
{
    if (std::optional<InputProblem> refused = Family::readFirst(context, texts, own))
        return refused;
    if (std::optional<InputProblem> failed =
            convertInputs(context.rule, texts, numbers, Family::forceMayBeEmpty(own)))
        return failed;
    if (std::optional<InputProblem> failed = Family::readOwn(context, texts, numbers, own))
        return failed;
    grade = findGrade(context.edition.grades, numbers.c);
    if (!grade && (Family::kNeedsListedGrade || context.edition.unknownGradeStops))
        return InputProblem{WarningId::Grade,
                            filledIn(context.catalogue.grade, shownText(texts[kGrade]))};
    return Family::settle(context, texts, own, numbers, sheet);
}

// Stage 5: the numbers as the working computes with them. Analyses give
// shears with their signs; the stirrups carry either, so V is taken by its
// magnitude.
template <class Family, class Num>
BasicInputNumbers<Num> inWorkingType(InputNumbers& numbers, const Worksheet<Num>& sheet)
{
    const bool forceWasNegative = numbers.vv < 0;
    numbers.vv = std::fabs(numbers.vv);
    return inNumberType<Num>(numbers, forceWasNegative, sheet.forces());
}

// Stage 8: the quantities kept for the outputs that build on the check,
// afresh: an outcome used again may have held another family's.
template <class Family, class Terms>
void keepQuantities(const Terms& t, const typename Family::Inputs& own, const InputNumbers& numbers,
                    CheckQuantities& q)
{
    q = CheckQuantities{.fc = valueOf(t.fc),
                        .ft = valueOf(t.ft),
                        .betaC = valueOf(t.betaC),
                        .fyv = valueOf(t.fyv),
                        .b = numbers.b,
                        .h = numbers.h,
                        .V = valueOf(t.V),
                        .h0 = valueOf(t.h0),
                        .psv = valueOf(t.psv),
                        .psvmin = valueOf(t.psvmin)};
    Family::keep(t, own, numbers, q);
}

// Stage 10: the working in the edition's order, how far the check went and
// its ratio, which cannot be formed where Vu shows as 0.00 and is nearly
// nothing.
template <class Num>
void close(const Verdict& verdict, Worksheet<Num>& sheet, CheckOutcome& outcome)
{
    sheet.arrange(verdict.order);
    outcome.reach = verdict.reach;
    if (!verdict.utilisation)
        return;
    if (std::isfinite(*verdict.utilisation))
        outcome.utilisation = *verdict.utilisation;
    else
        sheet.drop(Quantity::VOverVu);
}

// A family's check from its texts to its outcome, and its working on a
// traced sheet.
template <class Family, class Num>
void runFamily(const CheckContext& context, const InputTexts& texts, Worksheet<Num>& sheet,
               CheckOutcome& outcome)
{
    outcome.result.steps.reserve(Family::kUsualSteps);
    typename Family::Inputs own;
    InputNumbers numbers;
    const ConcreteGrade* grade = nullptr;
    if (std::optional<InputProblem> failed =
            readInputs<Family>(context, texts, own, numbers, grade, sheet))
        return endWithWarning(outcome, failed->id, failed->text);
    const BasicInputNumbers<Num> x = inWorkingType<Family>(numbers, sheet);

    typename Family::template Terms<Num> terms;
    if (std::optional<InputProblem> stop =
            Family::workOut(context, own, grade, numbers, x, sheet, terms))
        return stopWorking(sheet, outcome, *stop);
    if (!terms.allFinite())
        return stopWorking(sheet, outcome, stopFor(WarningId::OutOfRange));
    keepQuantities<Family>(terms, own, numbers, outcome.quantities);
    const std::optional<Verdict> verdict =
        Family::judge(context, own, terms, numbers, sheet, outcome);
    if (!verdict)
        return stopWorking(sheet, outcome, stopFor(WarningId::OutOfRange));
    close(*verdict, sheet, outcome);
    if constexpr (std::is_same_v<Num, Traced>) {
        if (verdict->reach == CheckReach::Capacity)
            Family::writeAside(context, own, x, terms, sheet);
    }
}

} // namespace tovrane::check_frame
