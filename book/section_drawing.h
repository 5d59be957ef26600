#pragma once

#include "engine/check_rules.h"
#include "engine/design_inputs.h"

#include <string>

namespace tovrane::book {

// The section to scale as inline SVG: the outline (a rectangle, or a T or I
// from hf′ and hf in the general check), the stirrup with its n legs and the
// tension bars at a from the bottom face, with b, h, h0, a, hf′ and hf
// dimensioned and d@s noted. Empty when the inputs give no drawable section
// (a text that is no number, a zero or negative size, a above the top face).
std::string sectionSvg(CheckKind kind, const DesignInputs& inputs);

// The same with its size in CSS pixels, for a page that places it itself.
struct SectionDrawing {
    std::string svg; // empty when there is nothing to draw
    double width = 0;
    double height = 0;
};
SectionDrawing sectionDrawing(CheckKind kind, const DesignInputs& inputs);

} // namespace tovrane::book
