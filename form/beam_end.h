#pragma once

// F4 梁端剪力设计值: the seismic inputs of a frame beam's end, which the
// session keeps beside the main window's controls, and what they give: the
// design shear Vb raised from the end moments ("strong shear, weak bending"),
// the span's rules and the hinge zone's stirrups, each as the working writes
// it. Both front ends build this window from its row, kBeamEndWindow, and
// paint it from its view.

#include "engine/check_rules.h"
#include "engine/design_inputs.h"
#include "engine/edition.h"
#include "form/side_window.h"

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

struct BeamEndView {
    // Why nothing, or not all, is worked out: an edition without seismic
    // clauses, no grade chosen, or the check's own warning on its inputs.
    std::string notice;
    // Each quantity as the working writes it.
    std::vector<TableLine> lines;
    // What the working adds: the hinge zone's leg spacing, the notes on
    // inputs left empty.
    std::vector<std::string> notes;
    // Vb as shown, two decimals, when it was worked out from the moments:
    // what kPutVbIntoV puts into V.
    std::string vb;
};

// The view of a check of that kind on these inputs, worked out anew.
BeamEndView beamEndView(Edition edition, CheckKind kind, const DesignInputs& inputs);
// The same as the window shows it: the notice, the lines, the notes one a
// line, and Vb to hand to V.
SideView beamEndSideView(Edition edition, CheckKind kind, const DesignInputs& inputs);

inline constexpr auto kBeamEndElements = joined(
    fieldElements(kBeamEndFields),
    std::array{SideElement{.kind = ElementKind::Text, .name = "notice", .hiddenWhenEmpty = true},
               SideElement{.kind = ElementKind::Table, .name = "lines"},
               SideElement{.kind = ElementKind::Text, .name = "notes"},
               SideElement{.kind = ElementKind::Button,
                           .name = "putVb",
                           .text = kPutVbIntoV,
                           .action = ButtonAction::Hand,
                           .into = "vv"}});

inline constexpr SideWindowRow kBeamEndWindow{
    .name = "beamEnd",
    .title = kBeamEndTitle,
    .opener = Command::BeamEnd,
    .width = 680,
    .height = 640,
    .elements = kBeamEndElements,
    .show = beamEndSideView,
};

} // namespace tovrane::form
