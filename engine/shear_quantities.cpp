#include "engine/shear_quantities.h"

#include "engine/messages.h"

namespace tovrane {

ShearQuantities computeShearQuantities(const InputNumbers& x, double fc)
{
    ShearQuantities q;
    q.fc = fc;
    q.V = formula::shearForce(x.vv);
    q.h0 = formula::effectiveDepth(x.h, x.a);
    q.fcbh0 = formula::concreteBase(fc, x.b, q.h0);
    q.Tsv = formula::stirrupTerm(x, q.h0);
    q.Tsb = formula::bentUpBarTerm(x);
    return q;
}

std::optional<std::string_view> sectionSizeWarning(double V, double fcbh0, double r)
{
    if (!(V > formula::sectionCoefficient(r) * fcbh0))
        return std::nullopt;
    if (r <= 4)
        return warning::kSectionLimit025;
    if (r >= 6)
        return warning::kSectionLimit020;
    return warning::kSectionLimitBetween;
}

std::optional<std::string_view> checkSectionSize(double V, double fcbh0, double hw, double b)
{
    return sectionSizeWarning(V, fcbh0, hw / b);
}

double stirrupRatioPercent(const InputNumbers& x)
{
    return formula::stirrupRatioPercent(x);
}

double minimumStirrupRatioPercent(double fc, double fyv)
{
    return formula::minimumStirrupRatioPercent(fc, fyv);
}

} // namespace tovrane
