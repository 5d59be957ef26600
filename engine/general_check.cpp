#include "engine/general_check.h"

#include "engine/shear_check_frame.h"

namespace tovrane {

double webHeight(double h, double hf, double hff, double h0)
{
    if (hf == 0)
        return h0 - hff;
    return h - hff - hf;
}

ShearCheckResult runGeneralCheck(const DesignInputs& inputs)
{
    auto started = startCheck(inputs, {&DesignInputs::aa});
    if (auto* ended = std::get_if<ShearCheckResult>(&started))
        return std::move(*ended);
    const CheckStart& start = std::get<CheckStart>(started);
    const auto& [x, q] = start;

    const double hw = webHeight(x.h, x.hf, x.hff, q.h0);
    constexpr double kd = 0.07;
    const double Vu = ((kd * q.fcbh0 + 1.5 * q.Tsv) + 0.8 * q.Tsb) * 0.001;
    return finishCheck(start, hw, kd, Vu);
}

} // namespace tovrane
