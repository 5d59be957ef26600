/*
 * Thin entry points that pass the shear-span ratio and the concentrated-load stirrup check on to
 * the shared shear code.
 */
#include "engine/concentrated_load_check.h"

#include "engine/shear_check.h"
#include "engine/shear_quantities.h"

namespace tovrane {

double shearSpanRatio(double aa, double h0)
{
    return formula::shearSpanRatio(aa, h0);
}

ShearCheckResult runConcentratedLoadCheck(const DesignInputs& inputs)
{
    return runCheck(CheckKind::Concentrated, inputs);
}

} // namespace tovrane
