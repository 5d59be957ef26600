/*
 * Thin entry points that pass the web height and the general-loading stirrup check on to the
 * shared shear code.
 */
#include "engine/general_check.h"

#include "engine/shear_check.h"
#include "engine/shear_quantities.h"

namespace tovrane {

double webHeight(double h, double hf, double hff, double h0)
{
    return formula::webHeight(h, hf, hff, h0);
}

ShearCheckResult runGeneralCheck(const DesignInputs& inputs)
{
    return runCheck(CheckKind::General, inputs);
}

} // namespace tovrane
