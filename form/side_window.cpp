/*
 * Lists the side-window rows in a fixed order, finds one by name or by opening command, and gives
 * the field names a row edits and a field's display label. The rows are defined in their own
 * headers, and this array only points to them. A compile-time check requires each element of each
 * listed row to carry what its kind needs, and each row to have a show function.
 */
#include "form/side_window.h"

#include "form/beam_end.h"
#include "form/column_window.h"
#include "form/torsion_window.h"

#include <algorithm>

namespace tovrane::form {
namespace {

// The rows themselves, which a window of checks points to.
constexpr std::array<const SideWindowRow*, 3> kSideWindows{&kBeamEndWindow, &kTorsionWindow,
                                                           &kColumnWindow};

// Every element names what the builders need of its kind.
constexpr bool complete(const SideElement& element)
{
    switch (element.kind) {
    case ElementKind::Field:
        // Only the name is needed, because the label comes from the field table.
        return element.name != nullptr; // a name of the field table: side_window_test
    case ElementKind::Result:
        return element.text != nullptr;
    case ElementKind::Button:
        // A Hand button also needs into, the main-window field it fills, and other actions need
        // only name and text.
        return element.name != nullptr && element.text != nullptr &&
               (element.action != ButtonAction::Hand || element.into != nullptr);
    case ElementKind::Text:
    case ElementKind::Table:
    case ElementKind::Drawing:
        return element.name != nullptr;
    }
    // Reached only for a value outside the listed kinds, which then fails the assertion.
    return false;
}

constexpr bool everyElementComplete()
{
    for (const SideWindowRow* row : kSideWindows) {
        // A row without show fails too, because its view is worked out anew at each edit.
        if (!std::ranges::all_of(row->elements, complete) || row->show == nullptr)
            return false;
    }
    return true;
}
static_assert(everyElementComplete());

} // namespace

std::span<const SideWindowRow* const> sideWindows()
{
    return kSideWindows;
}

const SideWindowRow* findSideWindow(std::string_view name)
{
    const auto found = std::ranges::find(kSideWindows, name, &SideWindowRow::name);
    // Returns the row pointer itself, or nullptr when no row has that name.
    return found == kSideWindows.end() ? nullptr : *found;
}

const SideWindowRow* sideWindowOpenedBy(Command command)
{
    // The first row whose opener equals the command, or nullptr for a command that opens no side
    // window.
    const auto found = std::ranges::find(kSideWindows, command, &SideWindowRow::opener);
    return found == kSideWindows.end() ? nullptr : *found;
}

std::vector<const char*> fieldsOf(const SideWindowRow& row)
{
    std::vector<const char*> fields;
    // Keeps the elements' top-to-bottom order and skips every non-Field element.
    for (const SideElement& element : row.elements) {
        if (element.kind == ElementKind::Field)
            fields.push_back(element.name);
    }
    return fields;
}

std::string fieldLabel(const InputField& field)
{
    std::string label = std::string(field.symbol) + " " + std::string(field.label);
    // An empty unit adds no brackets, so the symbol "ln" with a blank unit gives just "ln 梁净跨".
    if (!field.unit.empty())
        label += " (" + std::string(field.unit) + ")";
    return label;
}

} // namespace tovrane::form
