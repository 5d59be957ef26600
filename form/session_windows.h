#pragma once

// The windows that run checks, one row each: the main window and the side
// windows of checks (F5 剪扭验算), whose contents are their side-window rows
// (side_window.h). The session keeps one track of results per row and gives
// each row's report line; the desktop window and the page run a side
// window's checks, paint its boxes and save its line along the one path the
// main window's take. A new window of checks is a row here, its side-window
// row and its command's row in commands.h.
//
// F4 梁端剪力设计值 is a side window but no row here: it shows the working of
// the beam's end anew at each edit and keeps no results, and its Vb is saved
// by the main window.

#include "engine/check_family.h"
#include "engine/check_result.h"
#include "engine/check_rules.h"
#include "engine/design_inputs.h"
#include "form/commands.h"
#include "form/side_window.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tovrane::form {

enum class WindowId { Main, Torsion, Column };

// A button that runs one of the window's checks.
struct CheckButton {
    CheckKind kind;
    const char* name; // the widget's and the page's name
    const char* text; // nullptr: a control of the main window's table gives it
};

// A box the window's checks write, with the label a side window gives it.
struct WindowResult {
    ResultBox box;
    const char* label; // nullptr: labelled by the main window's table
};

struct SessionWindow {
    WindowId id;
    // The module's and the page's name for it. A side window's widgets and
    // the page's elements are named after it ("torsionWindow", "saveTorsion").
    const char* name;
    // The family its checks belong to: an edition without its clauses offers
    // none of them.
    Family family;
    std::span<const CheckButton> checks;
    std::span<const WindowResult> results;
    // The inputs its report line repeats, each refused with a line break: the
    // six the report's heading names, then any of its own (F5's torque, which
    // puts 剪扭 before the edition).
    std::span<const char* const> reported;

    // What a side window holds, its checks' buttons and results among its
    // elements; none for the main window, built from its table (control_table.h).
    const SideWindowRow* side = nullptr;
};

// A window of checks' buttons and boxes as a side window's elements.
template <std::size_t N>
constexpr std::array<SideElement, N> checkElements(const std::array<CheckButton, N>& checks)
{
    std::array<SideElement, N> elements{};
    for (std::size_t i = 0; i < N; ++i)
        elements[i] = {.kind = ElementKind::Button,
                       .name = checks[i].name,
                       .text = checks[i].text,
                       .action = ButtonAction::Check,
                       .check = checks[i].kind};
    return elements;
}

template <std::size_t N>
constexpr std::array<SideElement, N> resultElements(const std::array<WindowResult, N>& results)
{
    std::array<SideElement, N> elements{};
    for (std::size_t i = 0; i < N; ++i)
        elements[i] = {.kind = ElementKind::Result,
                       .name = nullptr,
                       .text = results[i].label,
                       .box = results[i].box};
    return elements;
}

// Every window, the main one first, in the order of WindowId.
std::span<const SessionWindow> sessionWindows();
const SessionWindow& sessionWindow(WindowId id);
const SessionWindow* findSessionWindow(std::string_view name);
// The window of checks whose side window this is, or none (F4).
const SessionWindow* windowOfChecks(const SideWindowRow& side);
bool isSideWindow(const SessionWindow& window);
// The box a capacity warning of its checks is about, reported in the Vu
// column: Vu, or F5's outer leg A1,req.
constexpr ResultBox capacityBox(const SessionWindow& window)
{
    return boxMarkedBy(WarningId::Capacity, window.family).value_or(ResultBox::vu);
}
// Whether the kind is one of the window's checks.
bool runsCheck(const SessionWindow& window, CheckKind kind);

} // namespace tovrane::form
