#pragma once

// F5 剪扭验算: a beam in shear and torsion, in a window of its own. It takes
// the section, concrete, stirrups and V from the main window and adds its
// own inputs (T, the flange widths, ccor, ζ, fy, Astl), which the session
// keeps; its two buttons run the two torsion checks, its boxes show what
// they give, its 保存数据 adds a report line and its 计算过程 opens the book.
// Its rows in session_windows.cpp and side_window.cpp are these.

#include "engine/check_result.h"
#include "engine/check_rules.h"
#include "engine/design_inputs.h"
#include "form/session_windows.h"
#include "form/side_window.h"

#include <array>
#include <string>

namespace tovrane::form {

inline constexpr const char* kTorsionTitle = "剪扭验算";

// The fields it edits: every torsion field, in the field table's order.
inline constexpr std::array<const char*, 7> kTorsionFields{"t",    "bff", "bf",  "ccor",
                                                           "zeta", "fy",  "astl"};

inline constexpr std::array<CheckButton, 2> kTorsionButtons{{
    {CheckKind::Torsion, "torsionCheck", "剪扭验算"},
    {CheckKind::ConcentratedTorsion, "concentratedTorsionCheck", "集中荷载剪扭"},
}};

inline constexpr std::array<WindowResult, 4> kTorsionResults{{
    {ResultBox::a1req, "外侧单肢所需 A1,req (mm²)"},
    {ResultBox::psv, "配箍率 ρsv (%)"},
    {ResultBox::psvmin, "最小配箍率 ρsv,min (%)"},
    {ResultBox::astlreq, "受扭纵筋所需 Astl,req (mm²)"},
}};

// What it takes from the main window, as a line atop it: "取自主窗口：V = 85
// kN，b × h = 300 × 500 mm，a = 35 mm，C30，fyv = 210 N/mm²，2φ8@100".
std::string takenFromMainWindow(const DesignInputs& inputs);
// Its view: that line, as "taken".
SideView torsionView(Edition edition, CheckKind kind, const DesignInputs& inputs);

inline constexpr auto kTorsionElements = joined(
    std::array{SideElement{.kind = ElementKind::Text, .name = "taken"}},
    fieldElements(kTorsionFields), checkElements(kTorsionButtons), resultElements(kTorsionResults),
    std::array{SideElement{.kind = ElementKind::Button,
                           .name = "saveTorsion",
                           .text = kSideWindowSave,
                           .action = ButtonAction::Save},
               SideElement{.kind = ElementKind::Button,
                           .name = "torsionWorking",
                           .text = kSideWindowWorking,
                           .action = ButtonAction::Working}});

inline constexpr SideWindowRow kTorsionWindow{
    .name = "torsion",
    .title = kTorsionTitle,
    .opener = Command::Torsion,
    .width = 520,
    .height = 520,
    .elements = kTorsionElements,
    .show = torsionView,
};

} // namespace tovrane::form
