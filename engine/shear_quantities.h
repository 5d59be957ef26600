#pragma once

// The formulas of the checks, each written once. Numbers only: the steps a
// check shows are appended by the family runners (run_family.h).
//
// Each formula is a template over the number type (double, or Traced for the
// working; see traced.h). Products and sums are formed left to right in the
// order written, so results agree to the last digit with a hand calculation
// done in the same order.

#include "engine/check_rules.h"
#include "engine/design_inputs.h"
#include "engine/traced.h"

#include <optional>
#include <string_view>

namespace tovrane {

// π as the stirrup formulas of the code's hand calculation take it.
inline constexpr double kStirrupPi = 3.1415926;

namespace formula {

template <class Num> Num stirrupPi()
{
    if constexpr (std::is_same_v<Num, Traced>)
        return Traced::named("π", kStirrupPi);
    else
        return kStirrupPi;
}

// V = 1000 × vv: the force typed in kN, in N.
template <class Num> Num shearForce(const Num& vv)
{
    return unitFactor<Num>(1000) * vv;
}

template <class Num> Num effectiveDepth(const Num& h, const Num& a)
{
    return h - a;
}

template <class Num> Num concreteBase(const Num& fc, const Num& b, const Num& h0)
{
    return fc * b * h0;
}

// Area of all legs of one stirrup, n π d² / 4, mm².
template <class Num> Num stirrupArea(const BasicInputNumbers<Num>& x)
{
    return x.n * stirrupPi<Num>() * x.d * x.d / constant<Num>(4);
}

// Tsv = fyv Asv / s × h0, N, formed as (fyv × n × π × d × d × h0) / (4 × s).
template <class Num> Num stirrupTerm(const Num& fyv, const BasicInputNumbers<Num>& x, const Num& h0)
{
    return (fyv * x.n * stirrupPi<Num>() * x.d * x.d * h0) / (constant<Num>(4) * x.s);
}

// Tsb = fyv Asb sin αs, N; 0 without bent-up bars, whatever the angle.
template <class Num> Num bentUpBarTerm(const Num& fyv, const BasicInputNumbers<Num>& x)
{
    if (valueOf(x.asb) == 0)
        return constant<Num>(0);
    return fyv * x.asb * sinDegrees(x.sb);
}

// The design strength of the stirrups, held at the edition's cap if it has one.
template <class Num> Num stirrupStrength(const Num& fyv, std::optional<double> cap)
{
    return cap ? capAt(fyv, *cap) : fyv;
}

// βc = 1 up to the rule's grade, 1 − (C − from) / per above it; 1 where the
// edition has no such factor.
template <class Num> Num concreteFactor(const Num& grade, std::optional<BetaCRule> rule)
{
    if (!rule || !(valueOf(grade) > rule->from))
        return constant<Num>(1);
    return constant<Num>(1) - (grade - constant<Num>(rule->from)) / constant<Num>(rule->per);
}

// Web height of a rectangular, T or I section, mm. Without a tension flange
// (hf = 0) it is h0 − hf′; with one it is the clear web h − hf′ − hf.
template <class Num> Num webHeight(const Num& h, const Num& hf, const Num& hff, const Num& h0)
{
    if (valueOf(hf) == 0)
        return h0 - hff;
    return h - hff - hf;
}

// The section-size coefficient k of V ≤ k βc fc b h0 for r = hw / b: 0.25
// up to 4, 0.2 from 6, linear between.
template <class Num> Num sectionCoefficient(const Num& r)
{
    const SectionLimitRule& limit = kSectionLimit;
    if (valueOf(r) <= limit.wideUpTo)
        return constant<Num>(limit.wide);
    if (valueOf(r) >= limit.narrowFrom)
        return constant<Num>(limit.narrow);
    return constant<Num>(limit.narrow) +
           constant<Num>(limit.slope) * (constant<Num>(limit.narrowFrom) - r);
}

// λ = aa / h0, held between the rule's bounds.
template <class Num>
Num shearSpanRatio(const Num& aa, const Num& h0, const ConcreteCoefficient& rule)
{
    return clampBetween(aa / h0, rule.low, rule.high);
}

// kd or αcv under concentrated loads: numerator / (λ + offset).
template <class Num> Num shearSpanCoefficient(const Num& lambda, const ConcreteCoefficient& rule)
{
    return constant<Num>(rule.numerator) / (lambda + constant<Num>(rule.offset));
}

// Vu in kN: the concrete term Vc, the stirrups with the check's factor and
// the bent-up bars at kBentUpBarFactor, then N to kN. A factor of 1 is not written.
template <class Num>
Num capacity(const Num& Vc, double stirrupFactor, const Num& Tsv, const Num& Tsb)
{
    const Num stirrups = stirrupFactor == 1 ? Tsv : constant<Num>(stirrupFactor) * Tsv;
    return ((Vc + stirrups) + constant<Num>(kBentUpBarFactor) * Tsb) * unitFactor<Num>(0.001);
}

// Asv / s = n π d² / (4 s), mm²/mm: the stirrup area per unit of spacing.
template <class Num> Num stirrupAreaPerSpacing(const BasicInputNumbers<Num>& x)
{
    return x.n * stirrupPi<Num>() * x.d * x.d / (constant<Num>(4) * x.s);
}

// Vu as the code writes it, in N: coefficient × strength × b × h0 for the
// concrete, [factor ×] fyv × Asv/s × h0 for the stirrups and, where there are
// bent-up bars, 0.8 × fyv × Asb × sin αs. The check adds the same terms as
// worked out in its own order; this form is what a checker reads.
template <class Num>
Num capacityAsWritten(const Num& coefficient, const Num& strength, const Num& fyv,
                      const Num& areaPerSpacing, const Num& h0, double stirrupFactor,
                      const BasicInputNumbers<Num>& x)
{
    const Num stirrups = stirrupFactor == 1
                             ? fyv * areaPerSpacing * h0
                             : constant<Num>(stirrupFactor) * fyv * areaPerSpacing * h0;
    const Num written = coefficient * strength * x.b * h0 + stirrups;
    if (valueOf(x.asb) == 0)
        return written;
    return written + constant<Num>(kBentUpBarFactor) * fyv * x.asb * sinDegrees(x.sb);
}

// ρsv = n Asv1 / (b s), in percent.
template <class Num> Num stirrupRatioPercent(const BasicInputNumbers<Num>& x)
{
    return (constant<Num>(100) * x.n * stirrupPi<Num>() * x.d * x.d) /
           (constant<Num>(4) * x.b * x.s);
}

// ρsv,min = coefficient × strength / fyv (0.02 fc / fyv, 0.24 ft / fyv), in percent.
template <class Num>
Num minimumStirrupRatioPercent(double coefficient, const Num& strength, const Num& fyv)
{
    return (constant<Num>(100) * constant<Num>(coefficient)) * strength / fyv;
}

} // namespace formula

} // namespace tovrane
