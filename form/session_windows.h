#pragma once

// The windows that run checks, one row each: the main window and the side
// windows made from their rows (F5 剪扭验算). The session keeps one track of
// results per row and gives each row's report line; the desktop window and
// the page build a side window from its row, run its checks, paint its boxes
// and save its line along the one path the main window's take. A new window
// of checks is a row here and its command's row in commands.h.
//
// F4 梁端剪力设计值 is no row: it shows the working of the beam's end anew
// at each edit and keeps no results, and its Vb is saved by the main window.

#include "engine/check_family.h"
#include "engine/check_result.h"
#include "engine/check_rules.h"
#include "engine/design_inputs.h"
#include "form/commands.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tovrane::form {

enum class WindowId { Main, Torsion };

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

    // A side window's own; the main window's are its table's (control_table.h).
    std::optional<Command> opener = std::nullopt; // the command that opens it
    const char* title = nullptr;
    // The inputs it edits, which the session keeps beside the main window's.
    std::span<const char* const> fields = {};
    // The line atop it: what it takes from the main window.
    std::string (*taken)(const DesignInputs&) = nullptr;
};

// A side window's two commands beside its checks.
inline constexpr const char* kSideWindowSave = "保存数据";
inline constexpr const char* kSideWindowWorking = "计算过程";

// Every window, the main one first, in the order of WindowId.
std::span<const SessionWindow> sessionWindows();
const SessionWindow& sessionWindow(WindowId id);
const SessionWindow* findSessionWindow(std::string_view name);
// The side window a command opens, or none.
const SessionWindow* windowOpenedBy(Command command);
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
