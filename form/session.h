#pragma once

// What the window holds and what it may show, without a toolkit: the inputs
// on screen, the edition, the last check and the results it gave. The
// desktop window and the browser page each keep one, forward every edit and
// command to it, and paint what it says.
//
// The one rule it keeps: a result shown always belongs to the inputs and the
// edition beside it. An edit that changes an input, a change of edition, a
// check that stops on its inputs or starts anew clears the results, so
// 保存数据 can never write one beam's inputs with another's results. Every
// window of checks (session_windows.h) has its results kept so, each apart.

#include "engine/check_result.h"
#include "engine/check_rules.h"
#include "engine/design_inputs.h"
#include "engine/edition.h"
#include "form/report_text.h"
#include "form/session_windows.h"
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
    // check changes it. A check in torsion (F5's) makes it a beam in
    // torsion; a check of its shear alone (the main window's) leaves it one
    // while its T is given, else makes it a beam in shear of the kind checked.
    CheckKind kind() const { return kind_; }
    const std::optional<CheckedBeam>& lastCheck() const { return lastCheck_; }
    // The results of the window's last check, in the order of ResultBox;
    // empty texts where it set none or nothing is current. Each window keeps
    // its own: a check in one leaves the others' as they are.
    const std::array<ShownResult, kResultBoxes>& results(WindowId window) const;
    const ShownResult& result(WindowId window, ResultBox box) const;
    bool hasResults(WindowId window) const;
    // The inputs or edition on screen are not those of the last check, so
    // the windows that show that check say so.
    bool differsFromLastCheck() const;
    // 配箍设计 was worked out for the beam on screen now; once the inputs or
    // the edition change it says it shows another.
    void noteDesignShown();
    bool designDiffersFromScreen() const;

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

    // Each returns whether results were cleared, so the front end knows to
    // paint them again.
    bool editInput(std::string_view field, std::string_view text);
    bool putInputs(const DesignInputs& inputs, CheckKind kind);
    // An edition without seismic clauses takes the grade back to 0.
    bool chooseEdition(Edition edition);
    // A frame beam's seismic grade, 0 for none: the seismic field, chosen
    // from the 抗震等级 menu.
    int seismicGrade() const;
    bool chooseSeismicGrade(int grade);
    // The grade a check of that kind takes: the seismic grade where its
    // family is checked under one, else 0.
    int gradeCheckedBy(CheckKind kind) const;
    // Clears every window's results.
    bool clearResults();

    // A check by the window, one of its kinds, of the inputs on screen: its
    // results are cleared and the steps returned, to be carried out in order
    // with takeStep, each warning after its box has closed. It becomes the
    // last check, whose book 计算过程 shows.
    ShearCheckResult startCheck(WindowId window, CheckKind kind);
    void takeStep(WindowId window, const CheckStep& step);
    // The inputs a check of that kind reads: those on screen, but a field
    // its family opens otherwise (a column's aa) that still holds the main
    // window's opening text (a beam's 1000) takes the family's, as a blank
    // cell of a file does; a text typed or read from a file is kept.
    DesignInputs inputsFor(CheckKind kind) const;

    // The line the window's 保存数据 adds, of the inputs on screen and its
    // results.
    std::variant<ReportRow, SaveRefusal> reportLine(WindowId window) const;

private:
    // The inputs or edition on screen are not those of that beam.
    bool differsFromScreen(const std::optional<CheckedBeam>& beam) const;
    // What one window shows of its last check.
    struct Track {
        CheckKind checked = CheckKind::General;
        std::array<ShownResult, kResultBoxes> shown;
        std::string heldLambda; // λ as the check held it, where it worked λ out
    };

    Edition edition_;
    DesignInputs inputs_ = openingInputs();
    CheckKind kind_ = CheckKind::General;
    std::optional<CheckedBeam> lastCheck_;
    std::optional<CheckedBeam> designShown_;
    std::vector<Track> tracks_;                  // one per window, in the order of WindowId
    std::vector<SavedInputs> beams_;             // opened from a file; empty for a beam of its own
    TextEncoding encoding_ = TextEncoding::Utf8; // of the file they were opened from
    std::size_t current_ = 0;
    Track& track(WindowId window);
    const Track& track(WindowId window) const;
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
