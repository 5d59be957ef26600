#include "engine/run_check.h"

#include "engine/check_family.h"
#include "engine/check_frame.h"
#include "engine/column_check.h"
#include "engine/seismic_check.h"
#include "engine/shear_check.h"
#include "engine/torsion_check.h"

#include <array>

namespace tovrane {
namespace {

template <class Num>
using Runner = void (*)(const check_frame::CheckContext&, const InputTexts&, Worksheet<Num>&,
                        CheckOutcome&);

// Each family's runner, for plain numbers and for the traced ones of the
// working.
template <class Num> struct FamilyRunner {
    Family family;
    Runner<Num> run;
};

template <class Num>
constexpr std::array<FamilyRunner<Num>, 4> kFamilyRunners{{
    {Family::Shear, check_frame::runShearRule<Num>},
    {Family::SeismicEnd, check_frame::runSeismicRule<Num>},
    {Family::ShearTorsion, check_frame::runTorsionRule<Num>},
    {Family::Column, check_frame::runColumnRule<Num>},
}};
static_assert(kFamilyRunners<double>[static_cast<std::size_t>(Family::Column)].family ==
              Family::Column); // in Family's order, as kFamilyRows

// The family's runner, with the grade read once. Any grade text but none
// makes a shear check the seismic end's: its runner refuses what is not one.
// Inline: every check takes this path.
template <class Num>
[[gnu::always_inline]] inline void runRule(Edition edition, CheckKind kind, const InputTexts& texts,
                                           Worksheet<Num>& sheet, CheckOutcome& outcome)
{
    const check_frame::CheckContext context{editionRule(edition), checkRule(edition, kind),
                                            warningCatalogue(edition),
                                            parseSeismicGrade(texts[kSeismicGradeField]), kind};
    const FamilyRunner<Num>& row =
        kFamilyRunners<Num>[static_cast<std::size_t>(familyOf(kind, context.askedGrade()))];
    outcome.seismicGrade = context.seismicGrade;
    row.run(context, texts, sheet, outcome);
}

// For an outcome used again: the quantities are all written by a check that
// works them out, and set to none by one that ends on its inputs.
void reset(CheckOutcome& outcome)
{
    outcome.result.steps.clear();
    outcome.reach = CheckReach::Inputs;
    outcome.utilisation.reset();
    outcome.working.clear();
    outcome.capacityAsWritten.clear();
    outcome.judgements.clear();
}

} // namespace

ShearCheckResult runCheck(Edition edition, CheckKind kind, const DesignInputs& inputs)
{
    return assessCheck(edition, kind, inputs).result;
}

CheckOutcome assessCheck(Edition edition, CheckKind kind, const DesignInputs& inputs)
{
    CheckOutcome outcome; // fresh: nothing to reset
    Worksheet<double> sheet;
    runRule(edition, kind, textsOf(inputs), sheet, outcome);
    return outcome;
}

void assessCheck(Edition edition, CheckKind kind, const InputTexts& texts, CheckOutcome& outcome)
{
    reset(outcome);
    Worksheet<double> sheet;
    runRule(edition, kind, texts, sheet, outcome);
}

CheckOutcome explainCheck(Edition edition, CheckKind kind, const DesignInputs& inputs,
                          ForceUnit forces)
{
    CheckOutcome outcome;
    // A check in torsion compares stresses: its working stays in N and N·mm.
    Worksheet<Traced> sheet(isTorsion(kind) ? ForceUnit::N : forces);
    runRule(edition, kind, textsOf(inputs), sheet, outcome);
    outcome.working = sheet.lines();
    outcome.capacityAsWritten = sheet.asideLines();
    outcome.notes = sheet.notes();
    return outcome;
}

} // namespace tovrane
