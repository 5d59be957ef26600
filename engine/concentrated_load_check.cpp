#include "engine/concentrated_load_check.h"

#include "engine/shear_check_frame.h"

namespace tovrane {

double shearSpanRatio(double aa, double h0)
{
    const double lambda0 = aa / h0;
    if (lambda0 < 1.4)
        return 1.4;
    if (lambda0 > 3)
        return 3;
    return lambda0;
}

ShearCheckResult runConcentratedLoadCheck(const DesignInputs& inputs)
{
    auto started = startCheck(inputs, {&DesignInputs::hf, &DesignInputs::hff});
    if (auto* ended = std::get_if<ShearCheckResult>(&started))
        return std::move(*ended);
    const CheckStart& start = std::get<CheckStart>(started);
    const auto& [x, q] = start;

    if (q.h0 == 0)
        return singleWarning(kZeroEffectiveDepthWarning);
    const double hw = q.h0;
    const double kd = 0.2 / (shearSpanRatio(x.aa, q.h0) + 1.5);
    const double Vu = ((kd * q.fcbh0 + 1.25 * q.Tsv) + 0.8 * q.Tsb) * 0.001;
    return finishCheck(start, hw, kd, Vu);
}

} // namespace tovrane
