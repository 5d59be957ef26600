#pragma once

// The calculation book: one check as a self-contained HTML page that prints
// on A4, for a checker to read. Inputs with names, symbols and units; the
// section drawn to scale; the working as formula = numbers = result, its
// forces in kN; each comparison as a sentence with its clause and outcome; a
// 结论 line with the verdict the check's warnings give and its governing
// comparison in numbers; the warnings in check order; and the stirrup design
// table when asked for. A shear check writes Vu as the edition's code writes
// it and V/Vu; a seismic check of a frame beam's end derives its design
// shear first and ends with the hinge zone's detailing (seismic_sections.h);
// a check in shear and torsion compares stresses and the outer leg, and
// gives each flange's share and A1,req/A1 (torsion_sections.h). Every input
// text is escaped before it goes into the page.

#include "engine/check_rules.h"
#include "engine/design_inputs.h"
#include "engine/edition.h"
#include "engine/run_check.h"
#include "engine/stirrup_design.h"

#include <optional>
#include <string>

namespace tovrane::book {

// Who and what the book is for, as the engineer gives them; each may be
// empty.
struct BookHeading {
    std::string project;  // 工程名称
    std::string member;   // 构件, e.g. "KL-3 支座"
    std::string engineer; // 计算人
};

struct BookContent {
    Edition edition = kDefaultEdition;
    CheckKind kind = CheckKind::General;
    DesignInputs inputs;
    CheckOutcome outcome;                // from explainCheck, with its working
    std::optional<StirrupDesign> design; // the design table, when asked for
    std::string version;                 // "2002.09.0007"
    std::string date;                    // "2026-12-13"
    BookHeading heading;
    // Inline SVG for a browser; a page laid out by a toolkit without SVG
    // support gets <img src="kDrawingSource"> of the same size instead and
    // draws the section there itself.
    bool inlineDrawing = true;
};

inline constexpr std::string_view kDrawingSource = "tovrane-section.svg";

// The book of one check run now: explains the check and, when asked, designs
// the stirrups for the same inputs.
BookContent bookOf(Edition edition, CheckKind kind, const DesignInputs& inputs, bool withDesign,
                   std::string version, std::string date);

// The page: A4, each printed page headed by the project and the member and
// footed by "第 1 页 共 N 页"; the last section holds the lines where the
// engineer, the checker and the approver sign.
std::string renderCalculationBook(const BookContent& content);

// A text as a CSS string, quotes included: "工程：\22 A\22 ".
std::string cssString(std::string_view text);

} // namespace tovrane::book
