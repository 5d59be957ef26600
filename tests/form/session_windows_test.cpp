// The session's windows of checks, each with a track of its own: what
// clears every window's results, what a check in one leaves of another's,
// and the line each window's 保存数据 writes or refuses.

#include "form/session.h"
#include "form/session_windows.h"
#include "window_checks.h"

#include "form/commands.h"
#include "form/window_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tovrane::form {
namespace {

// The beam quoted with the torsion check (GB 50010-2002, 300 × 500, C30,
// 2φ8@100, T 20 kN·m) under V 150 kN, above what the concrete alone takes,
// checked in both windows: the main window for its shear, F5 in torsion.
Session checkedInBothWindows()
{
    Session session(Edition::Gb50010_2002);
    for (const auto& [field, text] : {std::pair{"vv", "150"},
                                      {"b", "300"},
                                      {"h", "500"},
                                      {"c", "30"},
                                      {"fyv", "210"},
                                      {"s", "100"},
                                      {"t", "20"}})
        session.editInput(field, text);
    runIn(session, kMain, CheckKind::General);
    runIn(session, kTorsion, CheckKind::Torsion);
    return session;
}

// Whatever changes the beam or its edition clears every window's results;
// what changes nothing keeps them all.
struct ClearingCase {
    const char* name;
    std::function<bool(Session&)> change; // returns whether it said it cleared
    bool clears;
};

void PrintTo(const ClearingCase& row, std::ostream* os)
{
    *os << row.name;
}

class WindowResultsClearedBy : public ::testing::TestWithParam<ClearingCase> {};

TEST_P(WindowResultsClearedBy, AChangeOfTheBeam)
{
    const ClearingCase& row = GetParam();
    Session session = checkedInBothWindows();
    ASSERT_TRUE(session.hasResults(kMain));
    ASSERT_TRUE(session.hasResults(kTorsion));
    EXPECT_EQ(row.change(session), row.clears);
    EXPECT_EQ(session.hasResults(kMain), !row.clears);
    EXPECT_EQ(session.hasResults(kTorsion), !row.clears);
    const auto line = session.reportLine(kTorsion);
    EXPECT_EQ(std::holds_alternative<ReportRow>(line), !row.clears);
}

DesignInputs otherStirrups()
{
    DesignInputs inputs = checkedInBothWindows().inputs();
    inputs.s = "150";
    return inputs;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Session, WindowResultsClearedBy, ::testing::Values(
    ClearingCase{"MainWindowInput",  [](Session& s) { return s.editInput("vv", "90"); },                         true},
    ClearingCase{"SideWindowInput",  [](Session& s) { return s.editInput("t", "25"); },                          true},
    ClearingCase{"BeamEndInput",     [](Session& s) { return s.editInput("ln", "6900"); },                       true},
    ClearingCase{"Edition",          [](Session& s) { return s.chooseEdition(Edition::Gb50010_2010); },          true},
    ClearingCase{"SeismicGrade",     [](Session& s) { return s.chooseSeismicGrade(2); },                         true},
    ClearingCase{"DesignRowTaken",   [](Session& s) { return s.putInputs(otherStirrups(), s.kind()); },          true},
    ClearingCase{"ClearButton",      [](Session& s) { return s.clearResults(); },                                true},
    ClearingCase{"SameText",         [](Session& s) { return s.editInput("t", "20"); },                          false},
    ClearingCase{"SameEdition",      [](Session& s) { return s.chooseEdition(Edition::Gb50010_2002); },          false},
    ClearingCase{"SameInputsPut",    [](Session& s) { return s.putInputs(s.inputs(), CheckKind::Torsion); },     false}
));
// clang-format on

// A check in one window clears and fills that window's boxes alone: the
// other's stay as its own check left them, whether this one stops on its
// inputs or not.
struct IndependenceCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> inputs; // beside the beam's
    WindowId first;
    CheckKind firstKind;
    WindowId then;
    CheckKind thenKind;
    bool thenShowsResults;
};

void PrintTo(const IndependenceCase& row, std::ostream* os)
{
    *os << row.name;
}

class WindowTracks : public ::testing::TestWithParam<IndependenceCase> {};

TEST_P(WindowTracks, ACheckLeavesTheOtherWindowsResults)
{
    const IndependenceCase& row = GetParam();
    Session session = checkedInBothWindows();
    for (const auto& [field, text] : row.inputs)
        session.editInput(field, text);
    runIn(session, row.first, row.firstKind);
    const auto firstShown = session.results(row.first);
    ASSERT_TRUE(session.hasResults(row.first));
    runIn(session, row.then, row.thenKind);
    EXPECT_EQ(session.results(row.first), firstShown);
    EXPECT_EQ(session.hasResults(row.then), row.thenShowsResults);
    EXPECT_EQ(session.lastCheck()->kind, row.thenKind);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Session, WindowTracks, ::testing::Values(
    IndependenceCase{"MainCheckKeepsF5s",  {},                kTorsion, CheckKind::Torsion,
                                                              kMain,    CheckKind::Concentrated,        true},
    IndependenceCase{"F5CheckKeepsMains",  {},                kMain,    CheckKind::General,
                                                              kTorsion, CheckKind::ConcentratedTorsion, true},
    // No torque: F5's check stops on its inputs.
    IndependenceCase{"F5StopKeepsMains",   {{"t", ""}},       kMain,    CheckKind::General,
                                                              kTorsion, CheckKind::Torsion,             false},
    // A load distance that is no number stops the concentrated-load check.
    IndependenceCase{"MainStopKeepsF5s",   {{"aa", "x"}},     kTorsion, CheckKind::Torsion,
                                                              kMain,    CheckKind::Concentrated,        false}
));
// clang-format on

// Each window's 保存数据 writes its own line from its own results, and
// refuses on its own: no results of its own, or a line break in an input
// its line repeats (F5's torque is not the main window's).
struct SavedLineCase {
    const char* name;
    std::function<void(Session&)> after; // done after both windows' checks
    WindowId saved;
    std::string line; // empty: refused, with refusal
    std::string refusal = {};
};

void PrintTo(const SavedLineCase& row, std::ostream* os)
{
    *os << row.name;
}

class WindowSavePath : public ::testing::TestWithParam<SavedLineCase> {};

TEST_P(WindowSavePath, WritesOrRefusesTheWindowsLine)
{
    const SavedLineCase& row = GetParam();
    Session session = checkedInBothWindows();
    row.after(session);
    const auto line = session.reportLine(row.saved);
    if (row.line.empty()) {
        ASSERT_TRUE(std::holds_alternative<SaveRefusal>(line));
        EXPECT_EQ(refusalText(std::get<SaveRefusal>(line)), row.refusal);
    } else {
        ASSERT_TRUE(std::holds_alternative<ReportRow>(line));
        EXPECT_EQ(reportDataLine(std::get<ReportRow>(line)), row.line);
    }
}

void nothing(Session&) {}

// The main window's check of the beam alone, F5 left empty.
void onlyMainChecked(Session& session)
{
    session.editInput("vv", "160");
    runIn(session, kMain, CheckKind::General);
}

// A line break in the torque, which the main window's check does not read,
// and F5's boxes filled as a number reader that took it would fill them.
void lineBreakInTheTorque(Session& session)
{
    DesignInputs inputs = session.inputs();
    inputs.t = "20\n";
    session.putInputs(inputs, session.kind());
    runIn(session, kMain, CheckKind::General);
    ShearCheckResult shown;
    shown.set(ResultBox::psv, "0.3351");
    session.takeStep(kTorsion, shown.steps.front());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Session, WindowSavePath, ::testing::Values(
    SavedLineCase{"MainWindowsLine",         nothing,              kMain,
                  "  150  210  30  300  500  35  262.35  0.3351  0.1634  GB50010-2002"},
    SavedLineCase{"F5sLine",                 nothing,              kTorsion,
                  "  150  210  30  300  500  35  20  68.23  0.3351  0.1907  剪扭  GB50010-2002"},
    SavedLineCase{"F5WithoutItsOwnResults",  onlyMainChecked,      kTorsion, "", std::string(kNoResultsToSave)},
    SavedLineCase{"MainAfterF5Alone",        [](Session& s) { s.editInput("vv", "160");
                                                              runIn(s, kTorsion, CheckKind::Torsion); },
                                                                   kMain,    "", std::string(kNoResultsToSave)},
    SavedLineCase{"TorqueBreakRefusesF5",    lineBreakInTheTorque, kTorsion, "", lineBreakInReport("t")},
    SavedLineCase{"TorqueBreakNotInMainLine", lineBreakInTheTorque, kMain,
                  "  150  210  30  300  500  35  262.35  0.3351  0.1634  GB50010-2002"}
));
// clang-format on

// F7's line: V as checked, N, λ as held, fyv, C, b, h, a, Vu (or "-" where
// detailing stirrups suffice), ρsv and 柱 before the edition and grade; λ of
// another member never comes from the main window's aa (1000 for a beam).
// In tension N = 712 kN leaves the stirrups alone, fyv Asv/s h0 = 76.00 kN;
// under grade 2 Vc = 1.3 × (180 + 160) / 3 = 147.33 kN and
// Vu = (1.05/4 ft b h0 + 0.056 × 0.3 fc A + fyv Asv/s h0) / 0.85 = 171.02 kN.
struct ColumnLineCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> changes;
    CheckKind kind;
    std::string line;
};

void PrintTo(const ColumnLineCase& row, std::ostream* os)
{
    *os << row.name;
}

class ColumnSavePath : public ::testing::TestWithParam<ColumnLineCase> {};

TEST_P(ColumnSavePath, WritesTheColumnsLine)
{
    const ColumnLineCase& row = GetParam();
    Session session(Edition::Gb50010_2010);
    for (const auto& [field, text] : {std::pair{"vv", "170"},
                                      {"nn", "712"},
                                      {"hn", "3000"},
                                      {"b", "300"},
                                      {"h", "400"},
                                      {"a", "40"},
                                      {"c", "30"},
                                      {"fyv", "210"},
                                      {"s", "100"}})
        session.editInput(field, text);
    for (const auto& [field, text] : row.changes)
        session.editInput(field, text);
    runIn(session, kColumn, row.kind);
    const auto line = session.reportLine(kColumn);
    ASSERT_TRUE(std::holds_alternative<ReportRow>(line));
    EXPECT_EQ(reportDataLine(std::get<ReportRow>(line)), row.line);
    EXPECT_TRUE(std::holds_alternative<SaveRefusal>(session.reportLine(kMain)));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Session, ColumnSavePath, ::testing::Values(
    ColumnLineCase{"FrameColumn",   {},                             CheckKind::Compression,
                   "  170  712  3  210  30  300  400  40  179.60  0.3351  柱  GB50010-2010"},
    ColumnLineCase{"Detailing",     {{"vv", "90"}},                 CheckKind::Compression,
                   "  90  712  3  210  30  300  400  40  -  0.3351  柱  GB50010-2010"},
    ColumnLineCase{"OtherMember",   {{"frame", "0"}, {"hn", ""}},   CheckKind::Tension,
                   "  170  712  1.5  210  30  300  400  40  76.00  0.3351  柱  GB50010-2010"},
    ColumnLineCase{"SeismicVcAbove", {{"seismic", "2"}, {"vv", "120"}, {"mct", "180"}, {"mcb", "-160"}},
                   CheckKind::Compression,
                   "  147.33  712  3  210  30  300  400  40  171.02  0.3351  柱  GB50010-2010  抗震二级"}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

// After F7's check the beam on screen is the column as checked: saved with
// its aa as the column reads it (none, not the beam's 1000), designed from
// the same inputs, and not outdated once its design is shown; an aa the
// engineer typed is kept.
TEST(SessionWindows, AColumnIsSavedAndDesignedAsItWasChecked)
{
    Session session(Edition::Gb50010_2010);
    for (const auto& [field, text] : {std::pair{"vv", "200"}, {"nn", "800"}, {"frame", "0"}})
        session.editInput(field, text);
    runIn(session, kColumn, CheckKind::Compression);
    EXPECT_EQ(session.beamsToSave().front().inputs.aa, "");
    EXPECT_EQ(session.inputsFor(CheckKind::Compression).aa, "");
    EXPECT_EQ(session.inputsFor(CheckKind::General).aa, "1000");
    session.noteDesignShown();
    EXPECT_FALSE(session.designDiffersFromScreen());
    EXPECT_FALSE(session.differsFromLastCheck());
    session.editInput("aa", "900");
    EXPECT_EQ(session.inputsFor(CheckKind::Compression).aa, "900");
    EXPECT_TRUE(session.differsFromLastCheck());
}

// A capacity warning marks the window's own capacity box: Vu in the main
// window (262.35 kN under V 300), the outer leg A1,req in F5 (68.23 mm²
// needed of the 50.27 given).
TEST(SessionWindows, ACapacityWarningMarksTheWindowsCapacityBox)
{
    Session session = checkedInBothWindows();
    EXPECT_TRUE(session.result(kTorsion, ResultBox::a1req).marked);
    EXPECT_FALSE(session.result(kMain, ResultBox::vu).marked);
    session.editInput("vv", "300");
    runIn(session, kMain, CheckKind::General);
    EXPECT_TRUE(session.result(kMain, ResultBox::vu).marked);
    EXPECT_FALSE(session.result(kMain, ResultBox::a1req).marked);
}

// Each window of checks is found by its id and its name, runs checks of its
// family only, shows the box its capacity warning marks, and a side window's
// row leads back to it (side_window_test.cpp holds what the side rows show).
TEST(SessionWindows, EveryRowCanBeBuiltByBothFrontEnds)
{
    std::set<std::string> names;
    for (const SessionWindow& window : sessionWindows()) {
        SCOPED_TRACE(window.name);
        EXPECT_TRUE(names.insert(window.name).second);
        EXPECT_EQ(&sessionWindow(window.id), &window);
        EXPECT_EQ(findSessionWindow(window.name), &window);
        EXPECT_NE(std::ranges::find(window.results, capacityBox(window), &WindowResult::box),
                  window.results.end());
        for (const CheckButton& button : window.checks)
            EXPECT_TRUE(familyOf(button.kind, 0) == window.family) << button.name;
        if (isSideWindow(window)) {
            EXPECT_EQ(windowOfChecks(*window.side), &window);
        }
    }
}

} // namespace
} // namespace tovrane::form
