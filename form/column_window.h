#pragma once

// F7 柱受剪: a member with axial force, in a window of its own. It takes the
// section, concrete, stirrups and V from the main window and adds its own
// inputs (N, whether it is a frame column, λ or what λ comes from, the bars,
// and under a seismic grade the end moments and where the column stands),
// which the session keeps; its two buttons run the two checks, its boxes
// show what they give, its 保存数据 adds a report line and its 计算过程
// opens the book. Its rows in session_windows.cpp and side_window.cpp are
// these.

#include "engine/check_result.h"
#include "engine/design_inputs.h"
#include "form/session_windows.h"
#include "form/side_window.h"

#include <array>
#include <string>

namespace tovrane::form {

inline constexpr const char* kColumnTitle = "柱受剪";

// The fields it edits: dl beside the column's own, in the field table's order.
inline constexpr std::array<const char*, 15> kColumnFields{
    "dl",  "nn",  "frame",     "lambda", "mc",     "hn",    "dlmax", "rhoc",
    "mct", "mcb", "structure", "root",   "corner", "mcuat", "mcuab"};

inline constexpr std::array<CheckButton, 2> kColumnButtons{{
    {CheckKind::Compression, "compressionCheck", "偏心受压"},
    {CheckKind::Tension, "tensionCheck", "偏心受拉"},
}};

inline constexpr std::array<WindowResult, 3> kColumnResults{{
    {ResultBox::vc, "柱端剪力设计值 Vc (kN)"},
    {ResultBox::vu, "受剪承载力 Vu (kN)"},
    {ResultBox::psv, "配箍率 ρsv (%)"},
}};

// What it takes from the main window, as a line atop it: "取自主窗口：V = 170
// kN，b × h = 300 × 400 mm，a = 40 mm，C30，fyv = 270 N/mm²，2φ8@100".
std::string columnTakenFromMainWindow(const DesignInputs& inputs);
SideView columnView(Edition edition, CheckKind kind, const DesignInputs& inputs);

inline constexpr auto kColumnElements = joined(
    std::array{SideElement{.kind = ElementKind::Text, .name = "taken"}},
    fieldElements(kColumnFields), checkElements(kColumnButtons), resultElements(kColumnResults),
    std::array{SideElement{.kind = ElementKind::Button,
                           .name = "saveColumn",
                           .text = kSideWindowSave,
                           .action = ButtonAction::Save},
               SideElement{.kind = ElementKind::Button,
                           .name = "columnWorking",
                           .text = kSideWindowWorking,
                           .action = ButtonAction::Working}});

inline constexpr SideWindowRow kColumnWindow{
    .name = "column",
    .title = kColumnTitle,
    .opener = Command::Column,
    .width = 520,
    .height = 720,
    .elements = kColumnElements,
    .show = columnView,
};

} // namespace tovrane::form
