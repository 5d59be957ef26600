#pragma once

// The check of a beam in shear, non-seismic, under general or concentrated
// loads, by every edition: the rows of kEditionRules and kCheckRules say
// what differs.

#include "engine/check_outcome.h"
#include "engine/check_rules.h"
#include "engine/design_inputs.h"
#include "engine/working.h"

namespace tovrane::check_frame {

struct CheckContext;

// The shear runner, for double and for Traced.
template <class Num>
void runShearRule(const CheckContext& context, const InputTexts& texts, Worksheet<Num>& sheet,
                  CheckOutcome& outcome);

} // namespace tovrane::check_frame
