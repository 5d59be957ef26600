#include "engine/shear_quantities.h"

#include "engine/number_text.h"

#include <cmath>
#include <numbers>

namespace tovrane {

ShearQuantities computeShearQuantities(const InputNumbers& x, double fc)
{
    ShearQuantities q;
    q.fc = fc;
    q.V = 1000 * x.vv;
    q.h0 = x.h - x.a;
    q.fcbh0 = fc * x.b * q.h0;
    q.Tsv = (x.fyv * x.n * kStirrupPi * x.d * x.d * q.h0) / (4 * x.s);
    q.Tsb = x.fyv * x.asb * std::sin(x.sb * std::numbers::pi / 180);
    return q;
}

std::optional<std::string_view> checkSectionSize(double V, double fcbh0, double hw, double b)
{
    const double r = hw / b;
    if (r <= 4) {
        if (V > 0.25 * fcbh0)
            return warning::kSectionLimit025;
    } else if (r >= 6) {
        if (V > 0.2 * fcbh0)
            return warning::kSectionLimit020;
    } else {
        const double k = 0.2 + 0.025 * (6 - r);
        if (V > k * fcbh0)
            return warning::kSectionLimitBetween;
    }
    return std::nullopt;
}

double stirrupRatioPercent(const InputNumbers& x)
{
    return (100 * x.n * kStirrupPi * x.d * x.d) / (4 * x.b * x.s);
}

double minimumStirrupRatioPercent(double fc, double fyv)
{
    return (100 * 0.02) * fc / fyv;
}

void addCapacityResults(double Vu, const InputNumbers& x, double fc, ShearCheckResult& result)
{
    const std::string vuText = formatFixed(Vu, 2);
    result.set(ResultBox::vu, vuText);
    if (toNumber(vuText).value() < x.vv)
        result.warn(warning::kCapacityShort);

    const std::string psvText = formatFixed(stirrupRatioPercent(x), 4);
    const std::string psvminText = formatFixed(minimumStirrupRatioPercent(fc, x.fyv), 4);
    result.set(ResultBox::psv, psvText);
    result.set(ResultBox::psvmin, psvminText);
    if (toNumber(psvText).value() < toNumber(psvminText).value())
        result.warn(warning::kBelowMinimumRatio);
}

} // namespace tovrane
