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

// The result a warning is about, which stays marked once its box has closed:
// the capacity's is Vu, or a check in torsion's outer leg.
std::optional<ResultBox> resultConcerned(WarningId id, bool torsion)
{
    switch (id) {
    case WarningId::Capacity:
        return torsion ? ResultBox::a1req : ResultBox::vu;
    case WarningId::MinRatio:
        return ResultBox::psv;
    default:
        return std::nullopt;
    }
}

// One step of a check into the boxes it shows.
void showStep(const CheckStep& step, bool torsion, std::array<ShownResult, kResultBoxes>& results)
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
    if (const std::optional<ResultBox> box = resultConcerned(step.id, torsion))
        results[boxIndex(*box)].marked = true;
}

// The inputs a report line repeats, in its order.
constexpr std::array<std::string_view, 6> kReportedInputs{"vv", "fyv", "c", "b", "h", "a"};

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
{
}

const ShownResult& Session::result(ResultBox box) const
{
    return results_[boxIndex(box)];
}

bool Session::hasResults() const
{
    return std::ranges::any_of(results_,
                               [](const ShownResult& shown) { return !shown.text.empty(); });
}

bool Session::differsFromLastCheck() const
{
    return lastCheck_ && (lastCheck_->inputs != inputs_ || lastCheck_->edition != edition_);
}

bool Session::clearResults()
{
    const bool torsion = std::ranges::any_of(
        torsionResults_, [](const ShownResult& shown) { return !shown.text.empty(); });
    torsionResults_ = {};
    if (!hasResults())
        return torsion;
    results_ = {};
    return true;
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

ShearCheckResult Session::startCheck(CheckKind kind)
{
    // The main window checks a beam in torsion for its shear alone, and it
    // stays a beam in torsion while its T is given.
    const bool staysInTorsion = isTorsion(kind_) && !inputs_.t.empty();
    kind_ = staysInTorsion ? torsionKindOf(kind) : kind;
    lastCheck_ = CheckedBeam{edition_, kind, inputs_};
    results_ = {};
    return runCheck(edition_, kind, inputs_);
}

void Session::takeStep(const CheckStep& step)
{
    showStep(step, false, results_);
}

ShearCheckResult Session::startTorsionCheck(CheckKind kind)
{
    kind_ = kind; // F5's check makes it a beam in torsion
    lastCheck_ = CheckedBeam{edition_, kind, inputs_};
    torsionResults_ = {};
    return runCheck(edition_, kind, inputs_);
}

void Session::takeTorsionStep(const CheckStep& step)
{
    showStep(step, true, torsionResults_);
}

std::variant<ReportRow, SaveRefusal> Session::torsionReportLine() const
{
    const auto text = [&](ResultBox box) { return torsionResults_[boxIndex(box)].text; };
    if (text(ResultBox::psv).empty())
        return SaveRefusal{SaveRefusal::Reason::NoResults, {}};
    for (const std::string_view name : {"vv", "fyv", "c", "b", "h", "a", "t"}) {
        if ((inputs_.*findInputField(name)->text).find_first_of("\r\n") != std::string::npos)
            return SaveRefusal{SaveRefusal::Reason::LineBreak, name};
    }
    ReportRow row{inputs_.vv,
                  inputs_.fyv,
                  inputs_.c,
                  inputs_.b,
                  inputs_.h,
                  inputs_.a,
                  orNotWorkedOut(text(ResultBox::a1req)),
                  orNotWorkedOut(text(ResultBox::psv)),
                  orNotWorkedOut(text(ResultBox::psvmin)),
                  std::string(editionReportTag(edition_)),
                  {},
                  inputs_.t};
    return row;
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
    if (beams_.empty())
        return {kind_, edition_, inputs_, {}, {}};
    return {kind_, edition_, inputs_, beams_[current_].member, beams_[current_].blankInFile};
}

void Session::show(const SavedInputs& beam)
{
    putInputs(beam.inputs, beam.kind);
    chooseEdition(beam.edition);
    // Another beam's results are never this one's, even where they agree.
    results_ = {};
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

std::variant<ReportRow, SaveRefusal> Session::reportLine() const
{
    if (!hasResults())
        return SaveRefusal{SaveRefusal::Reason::NoResults, {}};
    // A report line is one line: a typed line break would split it.
    for (const std::string_view name : kReportedInputs) {
        if ((inputs_.*findInputField(name)->text).find_first_of("\r\n") != std::string::npos)
            return SaveRefusal{SaveRefusal::Reason::LineBreak, name};
    }
    return ReportRow{
        forceChecked(inputs_.vv, result(ResultBox::vb).text), inputs_.fyv, inputs_.c, inputs_.b,
        inputs_.h, inputs_.a, orNotWorkedOut(result(ResultBox::vu).text),
        orNotWorkedOut(result(ResultBox::psv).text), orNotWorkedOut(result(ResultBox::psvmin).text),
        std::string(editionReportTag(edition_)),
        // ends the line after the edition; nothing for none
        seismicGrade() == 0 ? std::string() : std::string(seismicGradeRow(seismicGrade()).title),
        std::nullopt};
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
