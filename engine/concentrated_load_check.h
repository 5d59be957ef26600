#pragma once

#include "engine/check_result.h"
#include "engine/design_inputs.h"

namespace tovrane {

// Shear-span ratio λ = aa / h0, held between 1.4 and 3.
double shearSpanRatio(double aa, double h0);

// Stirrup check of a rectangular beam whose shear comes mainly from
// concentrated loads: the concrete takes 0.2 / (λ + 1.5) fc b h0, the stirrups
// 1.25 fyv Asv/s h0, the bent-up bars 0.8 fyv Asb sin αs; hw = h0. Reads
// every input but the flange heights hf and hff.
ShearCheckResult runConcentratedLoadCheck(const DesignInputs& inputs);

} // namespace tovrane
