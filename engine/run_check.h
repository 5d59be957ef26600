#pragma once

// Every check, by the family its kind and seismic grade belong to. Every
// check follows the same frame:
//
//   1. the grade text, 2. the empty-force test, 3. every text the check
//   reads converted and the divisors tested, 4. the grade in the edition's
//   table, 5. the quantities worked out, 6. the section-size limit, 7. the
//   detailing test (and, where the edition has them, the spacing and
//   diameter rules for detailing stirrups), 8. the capacity stage and the
//   edition's detailing rules.
//
// The rows of kEditionRules and kCheckRules say what differs. A mistyped
// number or a zero divisor never yields a made-up figure: all is converted
// and worked out before a step is appended, and when something fails the
// result is one warning that says what to correct, so the result boxes keep
// their texts.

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
