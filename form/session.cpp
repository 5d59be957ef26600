#include "form/session.h"
#include "engine/check_family.h"

#include "engine/number_text.h"
#include "engine/run_check.h"
#include "engine/seismic_check.h"
#include "form/commands.h"
#include "form/control_table.h"
#include "form/window_texts.h"

#include <algorithm>
#include <cmath>

namespace tovrane::form {
namespace {

constexpr std::size_t boxIndex(ResultBox box)
{
    return static_cast<std::size_t>(box);
}

// One step of a check into the boxes it shows.
void showStep(const CheckStep& step, const SessionWindow& window,
              std::array<ShownResult, kResultBoxes>& results)
{
    if (step.kind == CheckStep::Kind::SetResult) {
        results[boxIndex(step.target)] = {step.text, false};
        return;
    }
    // A check that stops on its inputs leaves nothing to save.
    if (isInputWarning(step.id)) {
        results = {};
        return;
    }
    // The result a warning is about stays marked once its box has closed.
    if (const std::optional<ResultBox> box = boxMarkedBy(step.id, window.family))
        results[boxIndex(*box)].marked = true;
}

bool showsAny(const std::array<ShownResult, kResultBoxes>& results)
{
    return std::ranges::any_of(results,
                               [](const ShownResult& shown) { return !shown.text.empty(); });
}

// What a report line writes for a quantity the check did not work out, so
// each later text stays in its column.
constexpr std::string_view kNotWorkedOut = "-";

std::string orNotWorkedOut(const std::string& shown)
{
    return shown.empty() ? std::string(kNotWorkedOut) : shown;
}

// The force the results answer: V as typed, or the end's Vb where a seismic
// check worked it out above the V typed (or with none typed), as it checked.
std::string forceChecked(const std::string& typed, const std::string& vb)
{
    if (vb.empty())
        return typed;
    const std::optional<double> v = toNumber(typed);
    const std::optional<double> b = toNumber(vb);
    if (v && b && std::fabs(*v) >= *b)
        return typed;
    return vb;
}

} // namespace

Session::Session(Edition edition)
    : edition_(edition)
    , tracks_(sessionWindows().size())
{
}

Session::Track& Session::track(WindowId window)
{
    return tracks_[static_cast<std::size_t>(window)];
}

const Session::Track& Session::track(WindowId window) const
{
    return tracks_[static_cast<std::size_t>(window)];
}

const std::array<ShownResult, kResultBoxes>& Session::results(WindowId window) const
{
    return track(window).shown;
}

const ShownResult& Session::result(WindowId window, ResultBox box) const
{
    return results(window)[boxIndex(box)];
}

bool Session::hasResults(WindowId window) const
{
    return showsAny(results(window));
}

bool Session::differsFromScreen(const std::optional<CheckedBeam>& beam) const
{
    return beam && (beam->inputs != inputsFor(beam->kind) || beam->edition != edition_);
}

DesignInputs Session::inputsFor(CheckKind kind) const
{
    DesignInputs inputs = inputs_;
    for (const FieldOpening& opening : familyRow(kindRow(kind).family).openings) {
        std::string& text = inputs.*kInputFields[opening.field].text;
        if (text == kInputFields[opening.field].opening)
            text = opening.text;
    }
    return inputs;
}

bool Session::differsFromLastCheck() const
{
    return differsFromScreen(lastCheck_);
}

void Session::noteDesignShown()
{
    designShown_ = CheckedBeam{edition_, kind_, inputsFor(kind_)};
}

bool Session::designDiffersFromScreen() const
{
    return differsFromScreen(designShown_);
}

bool Session::clearResults()
{
    bool cleared = false;
    for (Track& each : tracks_) {
        cleared = cleared || showsAny(each.shown);
        each.shown = {};
        each.heldLambda.clear();
    }
    return cleared;
}

bool Session::editInput(std::string_view field, std::string_view text)
{
    const std::optional<InputField> known = findInputField(field);
    if (!known || inputs_.*known->text == text)
        return false;
    inputs_.*known->text = text;
    return clearResults();
}

bool Session::putInputs(const DesignInputs& inputs, CheckKind kind)
{
    kind_ = kind;
    if (inputs_ == inputs)
        return false;
    inputs_ = inputs;
    return clearResults();
}

bool Session::chooseEdition(Edition edition)
{
    if (edition_ == edition)
        return false;
    edition_ = edition;
    if (offer(edition, Family::SeismicEnd))
        inputs_.seismic = openingText("seismic");
    return clearResults();
}

int Session::seismicGrade() const
{
    return parseSeismicGrade(inputs_.seismic).value_or(0);
}

bool Session::chooseSeismicGrade(int grade)
{
    if (grade != 0 && offer(edition_, Family::SeismicEnd, grade))
        return false; // the menu offers none there
    return editInput("seismic", std::to_string(grade));
}

int Session::gradeCheckedBy(CheckKind kind) const
{
    const int grade = seismicGrade();
    return familyRow(familyOf(kind, grade)).takesSeismicGrade ? grade : 0;
}

ShearCheckResult Session::startCheck(WindowId window, CheckKind kind)
{
    // A check of a beam in torsion for its shear alone leaves it one while
    // its T is given; a check in torsion makes it one.
    const bool staysInTorsion = isTorsion(kind_) && !inputs_.t.empty();
    kind_ = staysInTorsion ? torsionKindOf(kind) : kind;
    lastCheck_ = CheckedBeam{edition_, kind, inputsFor(kind)};
    CheckOutcome outcome = assessCheck(edition_, kind, lastCheck_->inputs);
    track(window) = {kind, {}, {}};
    if (isColumn(kind) && outcome.reach != CheckReach::Inputs)
        track(window).heldLambda = quantityText(Quantity::lambda, outcome.quantities.lambda);
    return std::move(outcome.result);
}

void Session::takeStep(WindowId window, const CheckStep& step)
{
    showStep(step, sessionWindow(window), track(window).shown);
}

std::optional<ListPosition> Session::listPosition() const
{
    if (beams_.size() < 2)
        return std::nullopt;
    return ListPosition{current_, beams_.size(), beams_[current_].member};
}

std::optional<std::string_view> Session::fileMember() const
{
    if (beams_.empty())
        return std::nullopt;
    return beams_[current_].member;
}

SavedInputs Session::onScreen() const
{
    // Saved as its kind reads it: a column's aa is not the beam's opening 1000.
    if (beams_.empty())
        return {kind_, edition_, inputsFor(kind_), {}, {}};
    return {kind_, edition_, inputsFor(kind_), beams_[current_].member,
            beams_[current_].blankInFile};
}

void Session::show(const SavedInputs& beam)
{
    putInputs(beam.inputs, beam.kind);
    chooseEdition(beam.edition);
    // Another beam's results are never this one's, even where they agree.
    clearResults();
    lastCheck_.reset();
}

void Session::openBeams(InputsFile file)
{
    if (file.beams.empty())
        return;
    beams_ = std::move(file.beams);
    encoding_ = file.encoding;
    current_ = 0;
    show(beams_.front());
}

bool Session::stepBeams(int by)
{
    const auto to = static_cast<std::ptrdiff_t>(current_) + by;
    if (beams_.empty() || to < 0 || to >= static_cast<std::ptrdiff_t>(beams_.size()))
        return false;
    beams_[current_] = onScreen();
    current_ = static_cast<std::size_t>(to);
    show(beams_[current_]);
    return true;
}

std::vector<SavedInputs> Session::beamsToSave() const
{
    if (beams_.empty())
        return {onScreen()};
    std::vector<SavedInputs> beams = beams_;
    beams[current_] = onScreen();
    return beams;
}

std::variant<std::string, UnrepresentableCharacter> Session::inputsFileToSave() const
{
    return writeInputsFile(beamsToSave(), encoding_);
}

std::variant<ReportRow, SaveRefusal> Session::reportLine(WindowId window) const
{
    const SessionWindow& row = sessionWindow(window);
    const Track& checked = track(window);
    if (!showsAny(checked.shown))
        return SaveRefusal{SaveRefusal::Reason::NoResults, {}};
    const auto typed = [&](std::string_view name) -> const std::string& {
        return inputs_.*findInputField(name)->text;
    };
    // A report line is one line: a typed line break would split it.
    for (const std::string_view name : row.reported) {
        if (typed(name).find_first_of("\r\n") != std::string::npos)
            return SaveRefusal{SaveRefusal::Reason::LineBreak, name};
    }
    const auto shown = [&](ResultBox box) { return checked.shown[boxIndex(box)].text; };
    ReportRow line;
    line.vv = typed("vv");
    line.fyv = typed("fyv");
    line.c = typed("c");
    line.b = typed("b");
    line.h = typed("h");
    line.a = typed("a");
    if (row.family == Family::ShearTorsion)
        line.torque = typed("t");
    if (row.family == Family::Column)
        line.axial = AxialReport{typed("nn"), orNotWorkedOut(checked.heldLambda)};
    line.vv =
        forceChecked(line.vv, shown(row.family == Family::Column ? ResultBox::vc : ResultBox::vb));
    line.vu = orNotWorkedOut(shown(capacityBox(row)));
    line.psv = orNotWorkedOut(shown(ResultBox::psv));
    if (resultBoxRow(ResultBox::psvmin).writtenBy(row.family))
        line.psvmin = orNotWorkedOut(shown(ResultBox::psvmin));
    line.edition = editionReportTag(edition_);
    // ends the line after the edition; nothing for none
    if (const int grade = gradeCheckedBy(checked.checked); grade != 0)
        line.seismic = seismicGradeRow(grade).title;
    return line;
}

std::string windowCaption(const Session& session)
{
    std::string caption = windowCaption(session.edition());
    if (const int grade = session.seismicGrade(); grade != 0)
        caption += "    " + std::string(seismicGradeRow(grade).title);
    if (const std::optional<ListPosition> place = session.listPosition()) {
        caption += "    ";
        if (!place->member.empty())
            caption += std::string(place->member) + "  ";
        caption += std::to_string(place->index + 1) + "/" + std::to_string(place->count);
    }
    return caption;
}

std::string refusalText(const SaveRefusal& refusal)
{
    switch (refusal.reason) {
    case SaveRefusal::Reason::NoResults:
        return std::string(kNoResultsToSave);
    case SaveRefusal::Reason::LineBreak:
        return lineBreakInReport(refusal.field);
    }
    return {};
}

} // namespace tovrane::form
