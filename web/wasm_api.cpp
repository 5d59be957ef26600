// The page's one way into the engine, the book and the form. The page writes
// a request into memory it took with tovrane_alloc: texts, each a 32-bit
// little-endian byte count and then its bytes: the operation's name, its
// fields as one JSON object, and for a file read the file's bytes.
// tovrane_call answers with one text (JSON, HTML or CSV) that stays in place
// until the next call.

#include "book/calculation_book.h"
#include "engine/check_rules.h"
#include "engine/design_inputs.h"
#include "engine/edition.h"
#include "engine/messages.h"
#include "engine/run_check.h"
#include "engine/seismic_check.h"
#include "engine/stirrup_design.h"
#include "form/design_texts.h"
#include "form/report_text.h"
#include "form/session.h"
#include "form/session_windows.h"
#include "form/side_window.h"
#include "form/window_texts.h"
#include "outputs/page_request.h"
#include "outputs/step_output.h"
#include "records/gbk.h"
#include "records/inputs_file.h"
#include "tovrane_version.h"
#include "web/json_text.h"
#include "web/page_layout.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tovrane::web {
namespace {

using outputs::CheckRequest;
using outputs::PageRequest;

// The window's session: the page forwards every edit and command to it and
// paints what it answers, as the desktop window does with its own.
form::Session session;
// The steps of the check the page is carrying out, and the window it runs in.
ShearCheckResult checkUnderway;
form::WindowId windowUnderway = form::WindowId::Main;

std::optional<std::vector<std::string_view>> readRequest(const unsigned char* bytes,
                                                         std::size_t size)
{
    std::vector<std::string_view> texts;
    std::size_t at = 0;
    while (at < size) {
        if (size - at < 4)
            return std::nullopt;
        const std::uint32_t length = bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                     static_cast<std::uint32_t>(bytes[at + 3]) << 24;
        at += 4;
        if (length > size - at)
            return std::nullopt;
        texts.emplace_back(reinterpret_cast<const char*>(bytes + at), length);
        at += length;
    }
    return texts;
}

std::string problem(std::string_view text)
{
    return JsonObject().text("problem", text).finish();
}

// A file's bytes as a JSON array of numbers, for the page to download.
std::string byteArray(std::string_view bytes)
{
    std::string numbers;
    for (const char byte : bytes) {
        if (!numbers.empty())
            numbers += ',';
        numbers += std::to_string(static_cast<unsigned char>(byte));
    }
    return "[" + numbers + "]";
}

// The page's own mistake, never the user's: said plainly for its tests.
std::string malformed(std::string_view what)
{
    return JsonObject().text("malformed", what).finish();
}

// The seismic grade a request checks by, as tovrane-check --json names it
// (a grade not 0 to 4 is the check's own warning, and named as none).
int gradeOf(const CheckRequest& request)
{
    return parseSeismicGrade(request.inputs.seismic).value_or(0);
}

// What the page shows, as the page's request carries it.
void showInSession(const CheckRequest& shown)
{
    session.putInputs(shown.inputs, shown.kind);
    session.chooseEdition(shown.edition);
}

// What the page paints of a window after each call: its result boxes, and
// why its checks are not offered. A side window's own view is side-view's.
std::string windowView(const form::SessionWindow& window)
{
    JsonArray results;
    for (const form::WindowResult& result : window.results) {
        const form::ShownResult& shown = session.result(window.id, result.box);
        results.raw(JsonObject()
                        .text("box", resultBoxName(result.box))
                        .text("text", shown.text)
                        .boolean("marked", shown.marked)
                        .finish());
    }
    JsonObject view;
    view.text("window", window.name).raw("results", results.finish());
    if (const auto refusal = form::familyRefusal(session.edition(), window.family))
        view.text("refusal", *refusal);
    return view.finish();
}

// What the page paints after each call: every window's, and whether the
// inputs on screen are still the last check's.
std::string sessionView()
{
    JsonArray windows;
    for (const form::SessionWindow& window : form::sessionWindows())
        windows.raw(windowView(window));
    JsonObject inputs;
    for (const InputField& field : kInputFields)
        inputs.text(field.name, session.inputs().*field.text);
    return JsonObject()
        .raw("windows", windows.finish())
        .boolean("outdated", session.differsFromLastCheck())
        .boolean("designOutdated", session.designDiffersFromScreen())
        .text("check", checkKindName(session.kind()))
        .text("code", editionName(session.edition()))
        .raw("inputs", inputs.finish())
        .text("caption", form::windowCaption(session))
        .finish();
}

// The window's layout and what the page needs beside it, read once.
std::string layout(const PageRequest&)
{
    return pageLayout();
}

// The steps in order, as tovrane-check --json writes them.
std::string check(const PageRequest& request)
{
    const std::optional<CheckRequest> read = request.check();
    if (!read)
        return malformed("check: code, check and inputs");
    const ShearCheckResult result = runCheck(read->edition, read->kind, read->inputs);
    return outputs::stepsAsJson(read->edition, read->kind, result, gradeOf(*read));
}

// count, and as check: the same check count times, for the benchmark that
// holds the module's speed to the native build's; answers as check.
std::string checkRepeatedly(const PageRequest& request)
{
    const std::optional<CheckRequest> read = request.check();
    const double count = request.number("count").value_or(0);
    if (!read || !(count >= 1))
        return malformed("check-repeatedly: count, then as check");
    std::size_t steps = 0;
    for (double i = 1; i < count; ++i)
        steps += runCheck(read->edition, read->kind, read->inputs).steps.size();
    // Used, so that the loop is not optimised away.
    if (steps == static_cast<std::size_t>(-1))
        return malformed("impossible");
    return check(request);
}

// As check: 配箍设计 of the beam on screen, which the session notes, so that
// its view says when the inputs have left the design shown.
std::string design(const PageRequest& request)
{
    const std::optional<CheckRequest> read = request.check();
    if (!read)
        return malformed("design: code, check and inputs");
    showInSession(*read);
    session.noteDesignShown();
    const StirrupDesign designed =
        designStirrups(read->edition, read->kind, session.inputsFor(read->kind));
    const std::optional<std::size_t> lightest = form::lightestRow(designed);
    JsonArray rows;
    for (std::size_t i = 0; i < designed.arrangements.size(); ++i) {
        const StirrupArrangement& arrangement = designed.arrangements[i];
        JsonArray cells;
        for (const std::string& cell : form::designRow(arrangement, i == lightest))
            cells.text(cell);
        JsonObject row;
        row.raw("cells", cells.finish()).number("n", arrangement.n).number("d", arrangement.d);
        if (arrangement.s)
            row.number("s", *arrangement.s);
        else
            row.text("refusal", form::noPassingSpacing(arrangement));
        rows.raw(row.finish());
    }
    JsonObject answer;
    answer.text("summary", form::designSummary(read->kind, designed)).raw("rows", rows.finish());
    if (lightest)
        answer.number("lightest", static_cast<double>(*lightest));
    return answer.raw("view", sessionView()).finish();
}

// As check, with the window's name: what a side window shows beside its
// inputs and results, worked out anew.
std::string sideView(const PageRequest& request)
{
    const std::optional<CheckRequest> read = request.check();
    const std::optional<std::string_view> name = request.text("window");
    const form::SideWindowRow* row = name ? form::findSideWindow(*name) : nullptr;
    if (!read || !row)
        return malformed("side-view: window, code, check and inputs");
    const form::SideView view = row->show(read->edition, read->kind, read->inputs);
    JsonObject texts;
    for (const auto& [element, text] : view.texts)
        texts.text(element, text);
    JsonArray lines;
    for (const form::TableLine& line : view.lines)
        lines.raw(JsonObject()
                      .text("symbol", line.symbol)
                      .text("title", line.title)
                      .text("text", line.text)
                      .text("clause", line.clause)
                      .finish());
    return JsonObject()
        .raw("texts", texts.finish())
        .raw("lines", lines.finish())
        .text("handed", view.handed)
        .finish();
}

// The beam on screen, as the page puts it into its boxes and keeps beside
// them, and where it stands in a list opened from a file.
std::string beamOnScreen()
{
    JsonObject inputs;
    for (const InputField& field : kInputFields)
        inputs.text(field.name, session.inputs().*field.text);
    return JsonObject()
        .text("check", checkKindName(session.kind()))
        .text("code", editionName(session.edition()))
        .raw("inputs", inputs.finish())
        .text("caption", form::windowCaption(session))
        .text("member", std::string(session.fileMember().value_or("")))
        .raw("view", sessionView())
        .finish();
}

// The file's name, and as check: the beam on screen, whose file takes every
// beam opened with it, in the encoding they were read in.
std::string saveInputs(const PageRequest& request)
{
    const std::optional<std::string_view> name = request.text("name");
    const std::optional<CheckRequest> read = request.check();
    if (!name || !read)
        return malformed("inputs-write: name, then code, check and inputs");
    showInSession(*read);
    const auto encoded = session.inputsFileToSave();
    if (const auto* bad = std::get_if<UnrepresentableCharacter>(&encoded))
        return problem(form::unrepresentableInInputsFile(*name, bad->codePoint));
    return JsonObject().raw("bytes", byteArray(std::get<std::string>(encoded))).finish();
}

// by (-1 or 1), and as check: the beam on screen, kept with its edits, and
// the one by so many places on shown; {"none": true} at either end.
std::string stepBeams(const PageRequest& request)
{
    const std::optional<CheckRequest> read = request.check();
    const std::optional<double> by = request.number("by");
    if (!read || !by)
        return malformed("inputs-step: by, then code, check and inputs");
    showInSession(*read);
    if (!session.stepBeams(static_cast<int>(*by)))
        return JsonObject().boolean("none", true).finish();
    return beamOnScreen();
}

// The file's name and size in bytes; its bytes beside the request (none
// when too large to read).
std::string openInputs(const PageRequest& request, std::string_view bytes)
{
    const std::optional<std::string_view> name = request.text("name");
    const std::optional<double> size = request.number("size");
    if (!name || !size)
        return malformed("inputs-read: name and size, the file's bytes beside");
    if (*size > static_cast<double>(kLargestInputsFile))
        return problem(warning::inputsFileTooLarge(*name));
    const auto read = readInputsFile(bytes);
    if (const auto* trouble = std::get_if<InputsFileProblem>(&read))
        return problem(warning::inputsFileProblem(*name, trouble->line, trouble->what));
    session.openBeams(std::get<InputsFile>(read));
    return beamOnScreen();
}

std::string bytesOrProblem(const std::string& utf8Lines)
{
    const auto encoded = toGbk(utf8Lines);
    if (const auto* bad = std::get_if<UnrepresentableCharacter>(&encoded))
        return problem(form::unrepresentableInReport(bad->codePoint));
    return JsonObject().raw("bytes", byteArray(std::get<std::string>(encoded))).finish();
}

std::string reportTitle(const PageRequest&)
{
    std::string lines;
    for (const std::string_view line : form::kReportTitleLines)
        lines += std::string(line) + "\r\n";
    return bytesOrProblem(lines);
}

// The date and the heading (project, member, engineer): the book of the
// session's last check, or the page that says none has run.
std::string sessionBook(const PageRequest& request)
{
    const std::optional<std::string_view> date = request.text("date");
    if (!date)
        return malformed("session-book: date");
    const std::optional<form::CheckedBeam>& checked = session.lastCheck();
    if (!checked)
        return "<!DOCTYPE html><html lang=\"zh-CN\"><meta charset=\"utf-8\"><body "
               "style=\"font-family: serif\">" +
               std::string(form::kNoCheckYet) + "</body></html>";
    book::BookContent content = book::bookOf(checked->edition, checked->kind, checked->inputs,
                                             false, std::string(kVersion), std::string(*date));
    const auto heading = [&](std::string_view key) {
        return std::string(request.text(key).value_or(""));
    };
    content.heading = {heading("project"), heading("member"), heading("engineer")};
    return book::renderCalculationBook(content);
}

// field and text: an input control edited.
std::string sessionEdit(const PageRequest& request)
{
    const std::optional<std::string_view> field = request.text("field");
    const std::optional<std::string_view> text = request.text("text");
    if (!field || !text || !findInputField(*field))
        return malformed("session-edit: an input's field and text");
    session.editInput(*field, *text);
    return sessionView();
}

// As check: what the window shows now, whole (on opening, from a file, a
// design row taken).
std::string sessionPut(const PageRequest& request)
{
    const std::optional<CheckRequest> read = request.check();
    if (!read)
        return malformed("session-put: code, check and inputs");
    showInSession(*read);
    return sessionView();
}

std::string sessionEdition(const PageRequest& request)
{
    const std::optional<std::string_view> code = request.text("code");
    const std::optional<Edition> edition = code ? parseEdition(*code) : std::nullopt;
    if (!edition)
        return malformed("session-edition: code");
    session.chooseEdition(*edition);
    return sessionView();
}

std::string sessionClear(const PageRequest&)
{
    session.clearResults();
    return sessionView();
}

// The window a request names: "main" or a side window's name.
const form::SessionWindow* windowOf(const PageRequest& request)
{
    const std::optional<std::string_view> name = request.text("window");
    return name ? form::findSessionWindow(*name) : nullptr;
}

// window, and as check, one of its kinds, on what the window shows: its
// results are cleared and the check answered as tovrane-check --json writes
// it; session-step takes each of its steps in turn.
std::string sessionCheck(const PageRequest& request)
{
    const form::SessionWindow* window = windowOf(request);
    const std::optional<CheckRequest> read = request.check();
    if (!window || !read || !form::runsCheck(*window, read->kind))
        return malformed("session-check: window, code, one of its checks and inputs");
    // The beam's kind is the session's: a beam in torsion checked here for
    // its shear stays one while its T is given.
    session.putInputs(read->inputs, session.kind());
    session.chooseEdition(read->edition);
    checkUnderway = session.startCheck(window->id, read->kind);
    windowUnderway = window->id;
    const int grade = session.gradeCheckedBy(read->kind);
    return JsonObject()
        .raw("result", outputs::stepsAsJson(read->edition, read->kind, checkUnderway, grade))
        .raw("view", sessionView())
        .finish();
}

// The index of a step of the check underway, carried out in its window.
std::string sessionStep(const PageRequest& request)
{
    const double index = request.number("index").value_or(-1);
    if (!(index >= 0 && index < static_cast<double>(checkUnderway.steps.size())))
        return malformed("session-step: the index of a step of the check underway");
    session.takeStep(windowUnderway, checkUnderway.steps[static_cast<std::size_t>(index)]);
    return sessionView();
}

// window: the line its 保存数据 adds, as GBK bytes, or why it adds none.
std::string reportLine(const PageRequest& request)
{
    const form::SessionWindow* window = windowOf(request);
    if (!window)
        return malformed("report-line: window");
    const auto line = session.reportLine(window->id);
    if (const auto* refusal = std::get_if<form::SaveRefusal>(&line))
        return problem(form::refusalText(*refusal));
    return bytesOrProblem(form::reportDataLine(std::get<form::ReportRow>(line)) + "\r\n");
}

std::string reportMissing(const PageRequest& request)
{
    const std::optional<std::string_view> name = request.text("name");
    if (!name)
        return malformed("report-missing: name");
    return problem(form::reportMissing(*name));
}

// What 建立文本文件 asks before it drops the report's saved lines, the
// report named by its place.
std::string reportQuestion(const PageRequest& request)
{
    const std::optional<std::string_view> place = request.text("place");
    if (!place)
        return malformed("report-question: place");
    return JsonObject()
        .text("question", form::reportHoldsLines(*place))
        .text("goOn", form::kRecreateReport)
        .text("keep", form::kKeepReportLines)
        .finish();
}

// Every operation reads its named fields; inputs-read also the file's bytes.
using Operation = std::string (*)(const PageRequest&);
constexpr std::pair<std::string_view, Operation> kOperations[] = {
    {"layout", layout},
    {"check", check},
    {"check-repeatedly", checkRepeatedly},
    {"session-book", sessionBook},
    {"design", design},
    {"inputs-write", saveInputs},
    {"inputs-step", stepBeams},
    {"report-title", reportTitle},
    {"report-line", reportLine},
    {"side-view", sideView},
    {"session-edit", sessionEdit},
    {"session-put", sessionPut},
    {"session-edition", sessionEdition},
    {"session-clear", sessionClear},
    {"session-check", sessionCheck},
    {"session-step", sessionStep},
    {"report-missing", reportMissing},
    {"report-question", reportQuestion},
};

std::string answerTo(std::span<const std::string_view> texts)
{
    if (texts.size() < 2 || texts.size() > 3)
        return malformed("the request is an operation, its fields and at most a file");
    const std::optional<PageRequest> request = PageRequest::read(texts[1]);
    if (!request)
        return malformed("the request's fields are not one JSON object of texts and numbers");
    if (texts[0] == "inputs-read")
        return openInputs(*request, texts.size() == 3 ? texts[2] : std::string_view());
    for (const auto& [name, operation] : kOperations) {
        if (name == texts[0])
            return operation(*request);
    }
    return malformed("no such operation");
}

std::string answer;

} // namespace
} // namespace tovrane::web

extern "C" {

__attribute__((export_name("tovrane_alloc"))) void* tovrane_alloc(std::size_t size)
{
    return std::malloc(size == 0 ? 1 : size);
}

__attribute__((export_name("tovrane_free"))) void tovrane_free(void* memory)
{
    std::free(memory);
}

// The answer's first byte; its size from tovrane_answer_size.
__attribute__((export_name("tovrane_call"))) const char* tovrane_call(const unsigned char* request,
                                                                      std::size_t size)
{
    using namespace tovrane::web;
    const auto texts = readRequest(request, size);
    answer = texts ? answerTo(*texts) : malformed("the request is not a list of texts");
    return answer.data();
}

__attribute__((export_name("tovrane_answer_size"))) std::size_t tovrane_answer_size()
{
    return tovrane::web::answer.size();
}

} // extern "C"
