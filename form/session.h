#pragma once

// What the window holds and what it may show, without a toolkit: the inputs
// on screen, the edition, the last check and the results it gave. The
// desktop window and the browser page each keep one, forward every edit and
// command to it, and paint what it says.
//
// The one rule it keeps: a result shown always belongs to the inputs and the
// edition beside it. An edit that changes an input, a change of edition, a
// check that stops on its inputs or starts anew clears the results, so
// 保存数据 can never write one beam's inputs with another's results.

#include "engine/check_result.h"
#include "engine/check_rules.h"
#include "engine/design_inputs.h"
#include "engine/edition.h"
#include "form/report_text.h"
#include "records/inputs_file.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tovrane::form {

// What one result box shows; a marked one is what a warning of the check
// was about (Vu below V, ρsv below its minimum), painted in the warning
// colour once the box has closed.
struct ShownResult {
    std::string text;
    bool marked = false;

    bool operator==(const ShownResult&) const = default;
};

// A check as it was run: what 计算过程 shows and 配箍设计 follows.
struct CheckedBeam {
    Edition edition;
    CheckKind kind;
    DesignInputs inputs;
};

// Where the window stands in a list of beams opened from a file.
struct ListPosition {
    std::size_t index; // from 0
    std::size_t count;
    std::string_view member;
};

// Why 保存数据 writes nothing.
struct SaveRefusal {
    enum class Reason { NoResults, LineBreak };
    Reason reason;
    std::string_view field; // LineBreak: the control holding it
};

class Session {
public:
    explicit Session(Edition edition = kDefaultEdition);

    Edition edition() const { return edition_; }
    const DesignInputs& inputs() const { return inputs_; }
    // The beam's kind, which 配箍设计 and 保存输入 take: the file's until a
    // check changes it. F5's check makes it a beam in torsion; the main
    // window's check leaves it one while its T is given, else makes it a
    // beam in shear of the kind checked.
    CheckKind kind() const { return kind_; }
    const std::optional<CheckedBeam>& lastCheck() const { return lastCheck_; }
    // The results of the check just run, in the order of ResultBox; empty
    // texts where it set none or nothing is current.
    const std::array<ShownResult, kResultBoxes>& results() const { return results_; }
    const ShownResult& result(ResultBox box) const;
    bool hasResults() const;
    // The inputs or edition on screen are not those of the last check, so
    // the windows that show that check say so.
    bool differsFromLastCheck() const;

    // The beams opened from a file, the one on screen among them; unset for
    // a beam of its own.
    std::optional<ListPosition> listPosition() const;
    // The member the file names for the beam on screen; unset for a beam of
    // its own, empty where its file names none.
    std::optional<std::string_view> fileMember() const;
    // Opens a file's beams, the first on screen.
    void openBeams(InputsFile file);
    // Steps to the beam by places on (−1 the one before); the one left keeps
    // its edits. False when there is none there.
    bool stepBeams(int by);
    // What 保存输入 writes: every beam opened, the one on screen as it is now.
    std::vector<SavedInputs> beamsToSave() const;
    // Its file, in the encoding the beams were read in (GBK where they were,
    // which has no code for some characters: then the first such one).
    std::variant<std::string, UnrepresentableCharacter> inputsFileToSave() const;

    // Each returns whether the results were cleared, so the front end knows
    // to paint them again.
    bool editInput(std::string_view field, std::string_view text);
    bool putInputs(const DesignInputs& inputs, CheckKind kind);
    // An edition without seismic clauses takes the grade back to 0.
    bool chooseEdition(Edition edition);
    // A frame beam's seismic grade, 0 for none: the seismic field, chosen
    // from the 抗震等级 menu.
    int seismicGrade() const;
    bool chooseSeismicGrade(int grade);
    // Clears the main window's results and F5's.
    bool clearResults();

    // A check of the inputs on screen: the results are cleared and the
    // steps returned, to be carried out in order with takeStep, each warning
    // after its box has closed.
    ShearCheckResult startCheck(CheckKind kind);
    void takeStep(const CheckStep& step);

    // The line 保存数据 adds, of the inputs on screen and their results.
    std::variant<ReportRow, SaveRefusal> reportLine() const;

    // F5's check of a beam in shear and torsion on the same inputs: its
    // results follow the same rule and are cleared with the main window's;
    // it becomes the last check, whose book 计算过程 shows.
    ShearCheckResult startTorsionCheck(CheckKind kind);
    void takeTorsionStep(const CheckStep& step);
    const std::array<ShownResult, kResultBoxes>& torsionResults() const { return torsionResults_; }
    // The line F5's 保存数据 adds: V, fyv, C, b, h, a, T, A1,req, ρsv,
    // ρsv,min, 剪扭 and the edition.
    std::variant<ReportRow, SaveRefusal> torsionReportLine() const;

private:
    Edition edition_;
    DesignInputs inputs_ = openingInputs();
    CheckKind kind_ = CheckKind::General;
    std::optional<CheckedBeam> lastCheck_;
    std::array<ShownResult, kResultBoxes> results_;
    std::array<ShownResult, kResultBoxes> torsionResults_;
    std::vector<SavedInputs> beams_;             // opened from a file; empty for a beam of its own
    TextEncoding encoding_ = TextEncoding::Utf8; // of the file they were opened from
    std::size_t current_ = 0;
    SavedInputs onScreen() const;
    void show(const SavedInputs& beam);
};

// The caption: the version, the edition and any seismic grade, and in a list
// the beam's member and place ("Tovrane v2002.09.01    GBJ 10-89    KL-3 支座
// 3/40", "Tovrane v2002.09.01    GB 50010-2010    抗震二级").
std::string windowCaption(const Session& session);

// "Dear！…": what 保存数据 says when it writes nothing.
std::string refusalText(const SaveRefusal& refusal);

} // namespace tovrane::form
