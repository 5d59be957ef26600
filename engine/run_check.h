#pragma once

// Every check, by the family its kind and seismic grade belong to: the
// dispatcher reads the grade once and hands the check to its family's
// runner, which follows the frame of run_family.h: the family's refusal and
// first inputs, the common inputs and the divisors tested, the family's own,
// the grade in the edition's table, the numbers in the working's type, the
// quantities worked out and tested for finiteness, the judgement in the
// order of the clauses, and the close.
//
// The rows of kEditionRules, kCheckRules, kKindRows and kFamilyRows say
// what differs. A mistyped number or a zero divisor never yields a made-up
// figure: all is converted and worked out before a step is appended, and
// when something fails the result is one warning that says what to correct,
// so the result boxes keep their texts.

#include "engine/check_outcome.h"
#include "engine/check_rules.h"
#include "engine/design_inputs.h"
#include "engine/edition.h"

namespace tovrane {

// The steps alone: the fast path the window takes.
ShearCheckResult runCheck(Edition edition, CheckKind kind, const DesignInputs& inputs);

// The steps, quantities and V / Vu, still without working.
CheckOutcome assessCheck(Edition edition, CheckKind kind, const DesignInputs& inputs);

// The same from texts held elsewhere (textsOf, or views of a batch's line)
// into an outcome whose storage is reused, for a batch of many.
void assessCheck(Edition edition, CheckKind kind, const InputTexts& texts, CheckOutcome& outcome);

// The steps, quantities, V / Vu and the working, from the same computation,
// with its forces written in N (as the command line prints them) or in kN.
CheckOutcome explainCheck(Edition edition, CheckKind kind, const DesignInputs& inputs,
                          ForceUnit forces = ForceUnit::N);

} // namespace tovrane
