#pragma once

// The check of a beam in shear and torsion under GB 50010 (rectangular, T
// and I sections under general loads; rectangular ones under concentrated
// loads): the section's plastic torsion modulus shared among web and
// flanges, the section limit, the test for detailing alone, the actions
// small enough to leave out, βt, and the outer stirrup leg that carries its
// share of both; then the minimum stirrup ratio, the longitudinal torsion
// bars and the edition's spacing and diameter rules.

#include "engine/check_outcome.h"
#include "engine/check_rules.h"
#include "engine/design_inputs.h"
#include "engine/working.h"

namespace tovrane::check_frame {

struct CheckContext;

// The torsion runner, for double and for Traced. explainCheck gives it a
// sheet in N and N·mm whatever force unit was asked for: the stresses it
// compares read in those units.
template <class Num>
void runTorsionRule(const CheckContext& context, const InputTexts& texts, Worksheet<Num>& sheet,
                    CheckOutcome& outcome);

} // namespace tovrane::check_frame
