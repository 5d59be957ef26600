#pragma once

#include "engine/check_result.h"
#include "engine/design_inputs.h"

#include <optional>
#include <string_view>

namespace tovrane {

// π as the stirrup formulas of the code's hand calculation take it.
inline constexpr double kStirrupPi = 3.1415926;

// The quantities both checks compute the same way. Products are formed left
// to right in the order written, so results agree to the last digit.
struct ShearQuantities {
    double V = 0;     // design shear force, N
    double fc = 0;    // design compressive strength, N/mm² (0: no grade matched)
    double h0 = 0;    // effective depth h − a, mm
    double fcbh0 = 0; // fc × b × h0, N
    double Tsv = 0;   // stirrup term fyv × Asv / s × h0, N
    double Tsb = 0;   // bent-up bar term fyv × Asb × sin αs, N
};

ShearQuantities computeShearQuantities(const InputNumbers& x, double fc);

// The warning when V exceeds the section-size limit for hw/b: 0.25 fc b h0 up
// to hw/b = 4, 0.2 fc b h0 from 6, linear between. V equal to the limit passes.
std::optional<std::string_view> checkSectionSize(double V, double fcbh0, double hw, double b);

// Stirrup ratio n × Asv1 / (b × s), in percent.
double stirrupRatioPercent(const InputNumbers& x);

// Minimum stirrup ratio 0.02 fc / fyv, in percent.
double minimumStirrupRatioPercent(double fc, double fyv);

// The last stage of both checks: the capacity Vu (kN) and the two ratios go
// into their boxes, each followed by its warning when the shown value falls
// short. Both comparisons are made on the shown, rounded texts.
void addCapacityResults(double Vu, const InputNumbers& x, double fc, ShearCheckResult& result);

} // namespace tovrane
