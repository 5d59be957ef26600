#pragma once

#include "engine/check_result.h"
#include "engine/design_inputs.h"

namespace tovrane {

// Web height of a rectangular, T or I section, mm. Without a tension flange
// (hf = 0) it is h0 − hf′; with one it is the clear web h − hf′ − hf.
double webHeight(double h, double hf, double hff, double h0);

// Stirrup check of a rectangular, T or I beam under general loading: the
// concrete takes 0.07 fc b h0, the stirrups 1.5 fyv Asv/s h0, the bent-up
// bars 0.8 fyv Asb sin αs. Reads every input but aa.
ShearCheckResult runGeneralCheck(const DesignInputs& inputs);

} // namespace tovrane
