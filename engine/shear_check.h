#pragma once

// The one runner behind both checks. Every check follows the same frame:
//
//   1. fc from the grade text, 2. the empty-force test, 3. every text the
//   check reads converted and the divisors tested, 4. the quantities worked
//   out, 5. the section-size limit with the check's web height, 6. the
//   detailing test with the check's kd, 7. the capacity stage.
//
// The row of kCheckRules says what differs. A mistyped number or a zero
// divisor never yields a made-up figure: all is converted and worked out
// before a step is appended, and when something fails the result is one
// warning that says what to correct, so the result boxes keep their texts.

#include "engine/check_result.h"
#include "engine/check_rules.h"
#include "engine/design_inputs.h"
#include "engine/working.h"

#include <optional>
#include <vector>

namespace tovrane {

struct CheckOutcome {
    ShearCheckResult result;
    // V / Vu, both in kN and unrounded, when the check reached the capacity.
    std::optional<double> utilisation;
    // The working, when asked for: empty for bad input or an empty force;
    // up to Vc when the check ends at the detailing test.
    std::vector<WorkingLine> working;
};

// The steps alone: the fast path the window and the batch take.
ShearCheckResult runCheck(CheckKind kind, const DesignInputs& inputs);

// The steps and V / Vu, still without working.
CheckOutcome assessCheck(CheckKind kind, const DesignInputs& inputs);

// The same into an outcome whose storage is reused, for a batch of many.
void assessCheck(CheckKind kind, const DesignInputs& inputs, CheckOutcome& outcome);

// The steps, V / Vu and the working, from the same computation.
CheckOutcome explainCheck(CheckKind kind, const DesignInputs& inputs);

// The capacity stage: Vu (kN) and the two ratios go into their boxes, each
// followed by its warning when the shown value falls short; both comparisons
// are made on the shown, rounded texts. A shown text that does not read back
// as a number (a value at the edge of the double range) turns the whole
// result into the out-of-range warning.
void addCapacityResults(double Vu, const InputNumbers& x, double fc, ShearCheckResult& result);

} // namespace tovrane
