#pragma once

// The shear check of a rectangular member with axial force under GB 50010:
// a frame column (or another member) in compression or in tension, its
// shear-span ratio from its own inputs, the axial force's share capped in
// compression, the floor of the stirrups' term in tension and a column's
// stirrup rules; under a seismic grade, the strong-shear design shear from
// the end moments, γRE, the hinge zone's stirrups and the axial compression
// ratio.

#include "engine/check_outcome.h"
#include "engine/check_rules.h"
#include "engine/design_inputs.h"
#include "engine/working.h"

namespace tovrane::check_frame {

struct CheckContext;

template <class Num>
void runColumnRule(const CheckContext& context, const InputTexts& texts, Worksheet<Num>& sheet,
                   CheckOutcome& outcome);

} // namespace tovrane::check_frame
