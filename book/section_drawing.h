#pragma once

#include "engine/check_rules.h"
#include "engine/design_inputs.h"

#include <string>
#include <vector>

namespace tovrane::book {

// The section to scale as inline SVG: the outline (a rectangle, or a T or I
// from hf′ and hf in the general check), the stirrup with its n legs and the
// tension bars at a from the bottom face, with b, h, h0, a, hf′ and hf
// dimensioned and d@s noted. Empty when the inputs give no drawable section
// (a text that is no number, a zero or negative size, a above the top face).
std::string sectionSvg(CheckKind kind, const DesignInputs& inputs);

// A piece of a drawing's text in one style: "h" italic, then "0" as a
// subscript, then " = 315".
struct TextRun {
    std::string text;
    bool italic = false;
    bool subscript = false;
};

// A line of text at (x, y), its baseline, aligned there by its start, middle
// or end, as SVG's text-anchor.
struct DrawingText {
    enum class Anchor { Start, Middle, End };
    double x = 0;
    double y = 0;
    Anchor anchor = Anchor::Start;
    std::vector<TextRun> runs;
};

// The drawing with its size in CSS pixels, for a page that places it
// itself. A painter whose SVG renderer turns text into outlines draws the
// shapes from svgShapes and sets the texts itself, so that a PDF keeps them
// as text.
struct SectionDrawing {
    std::string svg;       // empty when there is nothing to draw
    std::string svgShapes; // the same without its texts
    std::vector<DrawingText> texts;
    double width = 0;
    double height = 0;
};
SectionDrawing sectionDrawing(CheckKind kind, const DesignInputs& inputs);

} // namespace tovrane::book
