#pragma once

// A window of its own beside the main one (F4 梁端剪力设计值, F5 剪扭验算),
// as a row: its title, the command that opens it, and what it holds, top to
// bottom, as typed elements. The desktop window (ui/side_window.cpp) and the
// page (web/page/side_window.js) each build every side window from its row
// with one builder, as the main window is built from the control table.
//
// What a side window shows beside the inputs it edits (its lines of text,
// its table, what its button hands the main window) is a SideView, worked
// out anew by the row's show() at each edit. A side window that runs checks
// is also a row of session_windows.h, which keeps its results.
//
// A new side window is a row here (its elements, its show()), its opening
// command in commands.h, and, if it runs checks, its row of session windows.

#include "engine/check_kind.h"
#include "engine/check_result.h"
#include "engine/design_inputs.h"
#include "engine/edition.h"
#include "form/commands.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tovrane::form {

// Consecutive fields, result boxes or buttons stand together: fields and
// boxes as labelled rows, buttons side by side.
enum class ElementKind {
    Text,    // a line of text the view gives, by name
    Field,   // one of the inputs the session keeps, labelled from the field table
    Result,  // a box the window's checks write
    Button,  // a button, doing its action
    Table,   // the view's lines: symbol (with its title), text, clause
    Drawing, // an SVG drawing the view gives, by name
};

enum class ButtonAction {
    Check,   // runs the element's check in the window's session track
    Save,    // 保存数据: the window's report line
    Working, // 计算过程: the book of the last check
    Hand,    // puts what the view hands into the main window's field `into`
};

struct SideElement {
    ElementKind kind;
    // The widget's and the page element's name: a field's or a box's own
    // name, else the window's name for it ("taken", "putVb", "saveTorsion").
    const char* name;
    const char* text = nullptr; // a result's label, a button's text
    ResultBox box = {};
    ButtonAction action = ButtonAction::Check;
    CheckKind check = {};
    const char* into = nullptr;   // a Hand button's field of the main window
    bool hiddenWhenEmpty = false; // a Text with nothing to say takes no room
};

// The headings of a table's columns on the desktop; the symbol's title is its tip.
inline constexpr std::array<const char*, 3> kTableHeadings{"量", "计算", "条文"};

// One line of a table: "Vb", "梁端剪力设计值（强剪弱弯）",
// "ηvb × ΣMb / ln + VGb = 1.2 × 813 / 6.9 + 110 = 251.39 kN", "11.3.2".
struct TableLine {
    std::string symbol;
    std::string title;
    std::string text;
    std::string clause;

    bool operator==(const TableLine&) const = default;
};

// What a side window shows beside its inputs and results.
struct SideView {
    std::map<std::string, std::string, std::less<>> texts; // by a Text's or a Drawing's name
    std::vector<TableLine> lines;                          // its table's
    // What its Hand button puts into the main window; empty: nothing, and
    // the button is not offered.
    std::string handed;
};

struct SideWindowRow {
    // The module's and the page's name for it; its widget is "<name>Window".
    const char* name;
    const char* title;
    Command opener;
    int width; // the desktop window's first size, in pixels
    int height;
    std::span<const SideElement> elements;
    SideView (*show)(Edition edition, CheckKind kind, const DesignInputs& inputs);
};

// A side window's two commands beside its checks.
inline constexpr const char* kSideWindowSave = "保存数据";
inline constexpr const char* kSideWindowWorking = "计算过程";

// The elements of each kind, to join into a window's list.
template <std::size_t N>
constexpr std::array<SideElement, N> fieldElements(const std::array<const char*, N>& names)
{
    std::array<SideElement, N> elements{};
    for (std::size_t i = 0; i < N; ++i)
        elements[i] = {.kind = ElementKind::Field, .name = names[i]};
    return elements;
}

template <std::size_t... N> constexpr auto joined(const std::array<SideElement, N>&... groups)
{
    std::array<SideElement, (N + ...)> all{};
    std::size_t at = 0;
    ((std::ranges::copy(groups, all.begin() + static_cast<std::ptrdiff_t>(at)), at += N), ...);
    return all;
}

// Every side window, in the order of their commands.
std::span<const SideWindowRow* const> sideWindows();
const SideWindowRow* findSideWindow(std::string_view name);
const SideWindowRow* sideWindowOpenedBy(Command command);
// The inputs the window edits, in its order.
std::vector<const char*> fieldsOf(const SideWindowRow& row);
// A field's label: "ln 梁净跨 (mm)".
std::string fieldLabel(const InputField& field);

} // namespace tovrane::form
