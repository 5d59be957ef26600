#pragma once

// What a member with axial force reads of its own inputs: the yes-or-no
// fields, a rectangle's want of flanges, N and the numbers λ and the
// stirrup rules come from, and under a seismic grade the inputs of the
// design shear. Each stops the check with the warning of the first fault.

#include "engine/check_frame.h"
#include "engine/column_rules.h"

#include <optional>

namespace tovrane::check_frame {

// A member's own inputs, each given or not; the moments and the axial force
// as typed, taken by their magnitudes where they are used.
struct ColumnNumbers {
    double n = 0; // kN as typed
    std::optional<double> lambda, mc, hn, aa, dl, dlmax, rhoc, mct, mcb, mcuat, mcuab;
    bool frame = true, frameStructure = true, root = false, corner = false;
};

// The yes-or-no fields, 0 or 1; an empty one is its opening text.
std::optional<InputProblem> readFlags(const InputTexts& texts, const WarningCatalogue& catalogue,
                                      ColumnNumbers& e);

// A rectangle: a flange given (other than empty or 0) stops the check.
std::optional<InputProblem> readSection(const InputTexts& texts, const WarningCatalogue& catalogue);

// N and the member's numbers: a text that is no number, a ratio or length
// not above 0, and a frame column with nothing to find λ from stop the check.
std::optional<InputProblem> readNumbers(const InputTexts& texts, const WarningCatalogue& catalogue,
                                        ColumnNumbers& e);

// Whether the grade's Vc comes from the actual flexural capacities: a
// frame structure's grade that asks for them.
bool byCapacities(const ColumnGradeRow& row, const ColumnNumbers& e);

// Under a grade, the design shear's inputs: the end moments with Hn, all or
// none; where the grade takes the actual capacities, both of them (once any
// moment is given, where they replace the moments). Sets whether Vc is
// worked out.
std::optional<InputProblem> readDesignShear(const ColumnRule& rule, const ColumnGradeRow& row,
                                            const WarningCatalogue& catalogue,
                                            const ColumnNumbers& e, bool& worked);

} // namespace tovrane::check_frame
