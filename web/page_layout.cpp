/*
 * Turns the form's tables of controls, lists, lines, editions, commands and windows into one JSON
 * object for the page. Each helper walks one table and writes it with JsonArray or JsonObject.
 * Most helpers return finished JSON that pageLayout embeds through raw. Nothing is cached or
 * shared, so each call rebuilds the whole text, and the object's keys come out in the order
 * pageLayout writes them.
 */
#include "web/page_layout.h"

#include "engine/check_family.h"
#include "engine/check_rules.h"
#include "engine/design_inputs.h"
#include "engine/edition.h"
#include "form/commands.h"
#include "form/control_table.h"
#include "form/design_texts.h"
#include "form/session_windows.h"
#include "form/side_window.h"
#include "form/window_texts.h"
#include "records/inputs_file.h"
#include "tovrane_version.h"
#include "web/json_text.h"

#include <cstdio>
#include <span>
#include <string_view>

namespace tovrane::web {
namespace {

// "#rrggbb", or null for the toolkit's standard colour.
std::string colourJson(form::Rgb rgb)
{
    // Null leaves the page's own default in place rather than forcing a colour.
    if (rgb == form::kStandardColour)
        return "null";
    char text[16];
    // Only the low 24 bits are printed, as six zero-padded hex digits, and the quotes are part of
    // the text so the result goes in through raw. For example, 0x12ab gives "#0012ab".
    std::snprintf(text, sizeof text, "\"#%06x\"", static_cast<unsigned>(rgb & 0xFFFFFF));
    return text;
}

// Each entry is quoted through jsonString. An empty span gives [].
std::string textArray(std::span<const char* const> texts)
{
    JsonArray array;
    for (const char* text : texts)
        array.text(text);
    return array.finish();
}

std::string controlsJson()
{
    // Indexed by the control kind's integer value, so this array's order must follow the enum's
    // order.
    constexpr std::string_view kKinds[] = {"Frame",     "Label",    "TextBox",
                                           "ResultBox", "ComboBox", "PushButton"};
    JsonArray controls;
    for (const form::ControlDescription& c : form::controls()) {
        // One object per control with the same keys every time. The two colours are already JSON
        // (a string or null) and so go in through raw.
        controls.raw(JsonObject()
                         .text("kind", kKinds[static_cast<int>(c.kind)])
                         .text("name", c.name)
                         .text("parent", c.parent)
                         .number("left", c.left)
                         .number("top", c.top)
                         .number("width", c.width)
                         .number("height", c.height)
                         .text("text", c.text)
                         .text("face", c.font.face)
                         .number("points", c.font.points)
                         .boolean("italic", c.font.italic)
                         .text("tooltip", c.tooltip)
                         .raw("textColour", colourJson(c.textColour))
                         .raw("background", colourJson(c.background))
                         .finish());
    }
    return controls.finish();
}

std::string listsJson()
{
    // Keyed by combo box name, each holding its entries as an array of strings.
    JsonObject lists;
    for (const form::ListDescription& list : form::lists())
        lists.raw(list.comboBox, textArray(list.entries));
    return lists.finish();
}

// Each edition's code, title and caption, whether its 抗震等级 menu is
// offered and why not, and what the page says when its choice is not kept.
std::string editionsJson()
{
    JsonArray editions;
    for (const EditionName& edition : kEditionNames) {
        JsonObject entry;
        entry.text("code", edition.name)
            .text("title", edition.title)
            .text("caption", form::windowCaption(edition.edition))
            .text("notKept", form::pageEditionNotKept(edition.title));
        // The key appears only when the edition refuses the seismic end check, so the page can
        // test for its absence.
        if (const auto refusal = form::familyRefusal(edition.edition, Family::SeismicEnd))
            entry.text("noSeismic", *refusal);
        editions.raw(entry.finish());
    }
    return editions.finish();
}

// The entries each edition's lists offer in place of their own.
std::string editionListsJson()
{
    JsonObject editionLists;
    for (const EditionName& edition : kEditionNames) {
        JsonObject own;
        // The whole table is scanned for each edition, so an edition with no lists of its own
        // still gets an empty object.
        for (const form::EditionListDescription& list : form::editionLists()) {
            if (list.edition == edition.edition)
                own.raw(list.comboBox, textArray(list.entries));
        }
        editionLists.raw(edition.name, own.finish());
    }
    return editionLists.finish();
}

std::string linesJson()
{
    JsonArray lines;
    for (const form::LineDescription& line : form::lines()) {
        lines.raw(JsonObject()
                      .text("name", line.name)
                      .text("parent", line.parent)
                      .number("x1", line.x1)
                      .number("y1", line.y1)
                      .number("x2", line.x2)
                      .number("y2", line.y2)
                      .text("colour", line.colour == form::LineColour::Red ? "red" : "threeDLight")
                      .finish());
    }
    return lines.finish();
}

std::string columnRowsJson()
{
    JsonArray columnRows;
    for (const form::ColumnRow& row : form::columnRows()) {
        JsonObject entry;
        entry.text("control", row.control);
        // Label and unit are left out when null rather than written as empty strings.
        if (row.label)
            entry.text("label", row.label);
        if (row.unit)
            entry.text("unit", row.unit);
        columnRows.raw(entry.finish());
    }
    return columnRows.finish();
}

// The commands, each with the page's key where the browser keeps the
// desktop's, and the side window a command opens.
std::string commandsJson()
{
    JsonArray commands;
    for (const form::CommandDescription& command : form::kCommands) {
        JsonObject entry;
        entry.text("name", command.name)
            .text("text", command.text)
            .text("key", command.pageKey ? command.pageKey : command.key)
            .boolean("overWarning", command.overWarning);
        // The key is added only for commands that open a side window.
        if (const form::SideWindowRow* opened = form::sideWindowOpenedBy(command.command))
            entry.text("opens", opened->name);
        commands.raw(entry.finish());
    }
    return commands.finish();
}

std::string seismicGradesJson()
{
    JsonArray seismicGrades;
    for (const form::SeismicGradeTitle& grade : form::kSeismicGradeTitles)
        seismicGrades.raw(JsonObject()
                              .number("grade", grade.grade)
                              .text("title", grade.title)
                              .text("notKept", form::pageSeismicGradeNotKept(grade.title))
                              .finish());
    return seismicGrades.finish();
}

// The input controls' fields, and those the session keeps beside them (the
// seismic grade, F4's and F5's) with their opening texts.
std::string fieldsJson()
{
    JsonArray fields;
    for (const InputField& field : kEveryCheckInputFields)
        fields.text(field.name);
    return fields.finish();
}

std::string keptFieldsJson()
{
    JsonObject keptFields;
    // Only fields whose scope is not EveryCheck are kept here, each keyed by name with its opening
    // text as the value.
    for (const InputField& field : kInputFields) {
        if (field.scope != FieldScope::EveryCheck)
            keptFields.text(field.name, field.opening);
    }
    return keptFields.finish();
}

std::string designColumnsJson()
{
    JsonArray designColumns;
    for (const std::string_view column : form::kDesignColumns)
        designColumns.text(column);
    return designColumns.finish();
}

// The main window's checks, which its table's buttons run.
std::string mainWindowJson()
{
    // Only the main window's check buttons are written. Side windows come from sideWindowsJson.
    const form::SessionWindow& window = form::sessionWindow(form::WindowId::Main);
    JsonArray checks;
    for (const form::CheckButton& button : window.checks)
        checks.raw(JsonObject()
                       .text("name", button.name)
                       .text("check", checkKindName(button.kind))
                       .finish());
    return JsonObject().text("name", window.name).raw("checks", checks.finish()).finish();
}

constexpr std::string_view elementKindName(form::ElementKind kind)
{
    switch (kind) {
    case form::ElementKind::Text:
        return "text";
    case form::ElementKind::Field:
        return "field";
    case form::ElementKind::Result:
        return "result";
    case form::ElementKind::Button:
        return "button";
    case form::ElementKind::Table:
        return "table";
    case form::ElementKind::Drawing:
        return "drawing";
    }
    // Reached only for a value outside the enum, which then gives the page an empty kind.
    return "";
}

constexpr std::string_view buttonActionName(form::ButtonAction action)
{
    switch (action) {
    case form::ButtonAction::Check:
        return "check";
    case form::ButtonAction::Save:
        return "save";
    case form::ButtonAction::Working:
        return "working";
    case form::ButtonAction::Hand:
        return "hand";
    }
    // As with elementKindName, an unknown action is written as an empty string.
    return "";
}

// One element as side_window.js builds it: a field with its label, a result
// box by its box's name, a button with what it does.
std::string elementJson(const form::SideElement& element)
{
    JsonObject entry;
    // The kind comes first in every element, whatever else follows it.
    entry.text("kind", elementKindName(element.kind));
    switch (element.kind) {
    case form::ElementKind::Field:
        entry.text("name", element.name)
            .text("label", form::fieldLabel(*findInputField(element.name)));
        break;
    case form::ElementKind::Result:
        // A result element is named by its box, not by an element name.
        entry.text("box", resultBoxName(element.box)).text("label", element.text);
        break;
    case form::ElementKind::Button:
        entry.text("name", element.name)
            .text("text", element.text)
            .text("action", buttonActionName(element.action));
        if (element.action == form::ButtonAction::Check)
            entry.text("check", checkKindName(element.check));
        if (element.into)
            entry.text("into", element.into);
        break;
    default:
        // Text, table and drawing elements all take this branch and carry just their name and
        // whether they hide when empty.
        entry.text("name", element.name).boolean("hiddenWhenEmpty", element.hiddenWhenEmpty);
    }
    return entry.finish();
}

// Every side window as side_window.js builds it.
std::string sideWindowsJson()
{
    JsonArray sideWindows;
    for (const form::SideWindowRow* row : form::sideWindows()) {
        JsonArray elements;
        // Each window's elements are nested under it in the order the row lists them.
        for (const form::SideElement& element : row->elements)
            elements.raw(elementJson(element));
        sideWindows.raw(JsonObject()
                            .text("name", row->name)
                            .text("title", row->title)
                            .raw("elements", elements.finish())
                            .finish());
    }
    return sideWindows.finish();
}

// The report the page keeps in the browser's storage: its name, its place
// and what the page says when the storage will not keep it or holds
// something else.
std::string pageReportJson()
{
    // Every text here is derived from the same report name, so changing kPageReportName changes
    // all four.
    return JsonObject()
        .text("name", form::kPageReportName)
        .text("place", form::pageReportPlace(form::kPageReportName))
        .text("notStored", form::pageReportNotStored(form::kPageReportName))
        .text("unreadable", form::pageReportUnreadable(form::kPageReportName))
        .finish();
}

} // namespace

std::string pageLayout()
{
    // The numbers go through JsonObject::number as doubles. kLargestInputsFile is cast explicitly,
    // which keeps it exact up to 2^53. The marked colour goes through colourJson, so it is null
    // when it is the standard colour.
    return JsonObject()
        .text("window", form::kWindowName)
        .number("width", form::kClientWidth)
        .number("height", form::kClientHeight)
        .number("twipsPerPixel", form::kTwipsPerPixel)
        .text("version", kVersion)
        .text("defaultEdition", editionName(kDefaultEdition))
        .raw("editions", editionsJson())
        .raw("commands", commandsJson())
        .text("editionHeading", form::kEditionHeading)
        .text("seismicHeading", form::kSeismicHeading)
        .raw("seismicGrades", seismicGradesJson())
        .raw("keptFields", keptFieldsJson())
        .raw("mainWindow", mainWindowJson())
        .raw("sideWindows", sideWindowsJson())
        .raw("controls", controlsJson())
        .raw("lists", listsJson())
        .raw("editionLists", editionListsJson())
        .raw("lines", linesJson())
        .raw("tabOrder", textArray(form::tabOrder()))
        .raw("columnRows", columnRowsJson())
        .raw("fields", fieldsJson())
        .raw("designColumns", designColumnsJson())
        .number("largestInputsFile", static_cast<double>(kLargestInputsFile))
        .raw("report", pageReportJson())
        .text("headingNotKept", form::kPageHeadingNotKept)
        .raw("markedColour", colourJson(form::kMarkedResultColour))
        .text("workingOutdated", form::kWorkingOutdated)
        .text("designOutdated", form::kDesignOutdated)
        .finish();
}

} // namespace tovrane::web
