#pragma once

// F4 梁端剪力设计值: the seismic inputs of a frame beam's end, which the
// session keeps beside the main window's controls, and what they give: the
// design shear Vb raised from the end moments ("strong shear, weak bending"),
// the span's rules and the hinge zone's stirrups, each as the working writes
// it. Both front ends paint this window from these rows and this view.

#include "engine/check_rules.h"
#include "engine/design_inputs.h"
#include "engine/edition.h"

#include <array>
#include <string>
#include <vector>

namespace tovrane::form {

inline constexpr const char* kBeamEndTitle = "梁端剪力设计值";
// The button that puts Vb into the main window's V.
inline constexpr const char* kPutVbIntoV = "Vb 填入 V";

// The fields the window edits: every seismic field but the grade, which the
// 抗震等级 menu chooses, in the field table's order.
inline constexpr std::array<const char*, 6> kBeamEndFields{"ln", "mbl", "mbr", "vgb", "dl", "rhol"};

// A field's label in F4 and F5: "ln 梁净跨 (mm)".
std::string fieldLabel(const InputField& field);

// One quantity as the working writes it: "Vb", "梁端剪力设计值（强剪弱弯）",
// "ηvb × ΣMb / ln + VGb = 1.2 × 813 / 6.9 + 110 = 251.39 kN", "11.3.2".
struct BeamEndLine {
    std::string symbol;
    std::string title;
    std::string text;
    std::string clause;

    bool operator==(const BeamEndLine&) const = default;
};

struct BeamEndView {
    // Why nothing, or not all, is worked out: an edition without seismic
    // clauses, no grade chosen, or the check's own warning on its inputs.
    std::string notice;
    std::vector<BeamEndLine> lines;
    // What the working adds: the hinge zone's leg spacing, the notes on
    // inputs left empty.
    std::vector<std::string> notes;
    // Vb as shown, two decimals, when it was worked out from the moments:
    // what kPutVbIntoV puts into V.
    std::string vb;
};

// The view of a check of that kind on these inputs, worked out anew.
BeamEndView beamEndView(Edition edition, CheckKind kind, const DesignInputs& inputs);

} // namespace tovrane::form
