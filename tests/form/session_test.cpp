// The session both front ends keep: what clears the results, what a check
// leaves, and the report line it gives.

#include "form/session.h"
#include "window_checks.h"

#include "form/control_table.h"
#include "form/window_texts.h"

#include <gtest/gtest.h>

#include <functional>

namespace tovrane::form {
namespace {

Session checkedWorkedExample(Edition edition = kDefaultEdition)
{
    Session session(edition);
    session.editInput("vv", "150");
    runIn(session, kMain, CheckKind::General);
    return session;
}

TEST(Session, ReportsTheCheckedInputsWithTheirResultsAndEdition)
{
    const Session session = checkedWorkedExample(Edition::Gb50010_2010);
    const auto line = session.reportLine(kMain);
    ASSERT_TRUE(std::holds_alternative<ReportRow>(line));
    EXPECT_EQ(reportDataLine(std::get<ReportRow>(line)),
              "  150  210  20  240  350  35  102.55  0.2793  0.1257  GB50010-2010");
    EXPECT_TRUE(session.result(kMain, ResultBox::vu).marked);
    EXPECT_FALSE(session.result(kMain, ResultBox::psv).marked);
}

// A frame beam's seismic grade: the caption and the report line name it, a
// change clears the results, and an edition without seismic clauses takes
// it back to 0 and offers none.
TEST(Session, NamesTheSeismicGradeItChecksBy)
{
    Session session(Edition::Gb50010_2010);
    session.editInput("vv", "150");
    EXPECT_FALSE(session.chooseSeismicGrade(0));
    session.chooseSeismicGrade(2);
    EXPECT_EQ(session.seismicGrade(), 2);
    EXPECT_TRUE(windowCaption(session).ends_with("    GB 50010-2010    抗震二级"))
        << windowCaption(session);
    runIn(session, kMain, CheckKind::General);
    const auto line = session.reportLine(kMain);
    ASSERT_TRUE(std::holds_alternative<ReportRow>(line));
    EXPECT_TRUE(reportDataLine(std::get<ReportRow>(line)).ends_with("  GB50010-2010  抗震二级"))
        << reportDataLine(std::get<ReportRow>(line));

    EXPECT_TRUE(session.chooseSeismicGrade(3)); // the results were grade 2's
    EXPECT_FALSE(session.hasResults(kMain));

    session.chooseEdition(Edition::Gbj10_89);
    EXPECT_EQ(session.seismicGrade(), 0);
    EXPECT_FALSE(session.chooseSeismicGrade(2));
    EXPECT_EQ(session.seismicGrade(), 0);
    EXPECT_EQ(windowCaption(session), windowCaption(Edition::Gbj10_89));
}

// The line carries the force the results answer and a text in every
// column: Vb where it governs, "-" for a quantity the check did not work out.
struct ReportedCase {
    const char* name;
    WindowId window;
    CheckKind kind;
    std::vector<std::pair<const char*, const char*>> inputs;
    std::string line;
};

void PrintTo(const ReportedCase& row, std::ostream* os)
{
    *os << row.name;
}

class SessionReports : public ::testing::TestWithParam<ReportedCase> {};

TEST_P(SessionReports, TheForceCheckedAndEveryColumn)
{
    const ReportedCase& row = GetParam();
    Session session(Edition::Gb50010_2010);
    for (const auto& [field, text] : row.inputs)
        session.editInput(field, text);
    runIn(session, row.window, row.kind);
    const auto line = session.reportLine(row.window);
    ASSERT_TRUE(std::holds_alternative<ReportRow>(line));
    EXPECT_EQ(reportDataLine(std::get<ReportRow>(line)), row.line);
}

// The seismic end of a published example: Vb = 1.2 × 813 / 6.9 + 110 = 251.39 kN.
constexpr std::pair<const char*, const char*> kEnd[] = {
    {"seismic", "2"}, {"ln", "6900"}, {"mbl", "-413"}, {"mbr", "400"}, {"vgb", "110"}, {"b", "300"},
    {"h", "650"},     {"a", "40"},    {"c", "25"},     {"fyv", "300"}, {"s", "100"}};

std::vector<std::pair<const char*, const char*>> endWith(const char* field, const char* text)
{
    std::vector<std::pair<const char*, const char*>> inputs(std::begin(kEnd), std::end(kEnd));
    inputs.emplace_back(field, text);
    return inputs;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Lines, SessionReports, ::testing::Values(
    ReportedCase{"VbAboveTheTypedV",   kMain,    CheckKind::General, endWith("vv", "100"),
                 "  251.39  300  25  300  650  40  331.28  0.3351  0.1185  GB50010-2010  抗震二级"},
    ReportedCase{"VbWithNoVTyped",     kMain,    CheckKind::General, endWith("vv", ""),
                 "  251.39  300  25  300  650  40  331.28  0.3351  0.1185  GB50010-2010  抗震二级"},
    ReportedCase{"TypedVAboveVb",      kMain,    CheckKind::General, endWith("vv", "-300"),
                 "  -300  300  25  300  650  40  331.28  0.3351  0.1185  GB50010-2010  抗震二级"},
    // Detailing suffices: no outer leg was worked out.
    ReportedCase{"TorsionByDetailing", kTorsion, CheckKind::Torsion, {{"vv", "30"}, {"t", "1"}},
                 "  30  210  20  240  350  35  1  -  0.2793  0.1467  剪扭  GB50010-2010"}
));
// clang-format on

// A beam's kind is its file's until a check changes it: F5's check makes it
// a beam in torsion, the main check leaves it one while its T is given, and
// 配箍设计 and 保存输入 take that kind.
TEST(Session, TheBeamsKindFollowsItsChecks)
{
    const auto run = [](Session& session, CheckKind kind) {
        runIn(session, isTorsion(kind) ? kTorsion : kMain, kind);
    };
    Session session(Edition::Gb50010_2010);
    session.editInput("vv", "85");
    session.editInput("t", "20");
    run(session, CheckKind::Torsion);
    EXPECT_EQ(session.kind(), CheckKind::Torsion);
    EXPECT_EQ(session.beamsToSave().front().kind, CheckKind::Torsion);

    run(session, CheckKind::General); // its shear alone, on screen
    EXPECT_EQ(session.kind(), CheckKind::Torsion);
    EXPECT_EQ(session.lastCheck()->kind, CheckKind::General);
    run(session, CheckKind::Concentrated);
    EXPECT_EQ(session.kind(), CheckKind::ConcentratedTorsion);

    session.editInput("t", "");
    run(session, CheckKind::General);
    EXPECT_EQ(session.kind(), CheckKind::General);

    // A list's beam keeps its file's kind through a check of its shear.
    DesignInputs inTorsion = openingInputs();
    inTorsion.vv = "85";
    inTorsion.t = "20";
    session.openBeams({{{CheckKind::Torsion, Edition::Gb50010_2010, inTorsion, "L-1"},
                        {CheckKind::General, Edition::Gb50010_2010, openingInputs(), "L-2"}}});
    run(session, CheckKind::General);
    EXPECT_EQ(session.beamsToSave().front().kind, CheckKind::Torsion);
}

TEST(Session, AnEditThatChangesNothingKeepsTheResults)
{
    Session session = checkedWorkedExample();
    EXPECT_FALSE(session.editInput("s", "150"));
    EXPECT_FALSE(session.editInput("no-such-field", "1"));
    EXPECT_FALSE(session.chooseEdition(kDefaultEdition));
    EXPECT_TRUE(session.hasResults(kMain));
    EXPECT_FALSE(session.differsFromLastCheck());

    EXPECT_TRUE(session.editInput("s", "100"));
    EXPECT_FALSE(session.hasResults(kMain));
    EXPECT_TRUE(session.differsFromLastCheck());
    EXPECT_EQ(session.lastCheck()->inputs.s, "150");
}

// 配箍设计 says it shows another beam once the inputs or the edition have
// left the one it was worked out for, and not once they are back; a check
// or a list's beam of the same inputs changes nothing.
struct DesignShownCase {
    const char* name;
    std::function<void(Session&)> change;
    bool differs;
};

void PrintTo(const DesignShownCase& row, std::ostream* os)
{
    *os << row.name;
}

class DesignShown : public ::testing::TestWithParam<DesignShownCase> {};

TEST_P(DesignShown, DiffersFromTheScreenOnceTheBeamHasChanged)
{
    Session session = checkedWorkedExample(Edition::Gb50010_2010);
    EXPECT_FALSE(session.designDiffersFromScreen()); // none shown yet
    session.noteDesignShown();
    GetParam().change(session);
    EXPECT_EQ(session.designDiffersFromScreen(), GetParam().differs);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Session, DesignShown, ::testing::Values(
    DesignShownCase{"ControlInput",  [](Session& s) { s.editInput("s", "100"); },                   true},
    DesignShownCase{"SideInput",     [](Session& s) { s.editInput("t", "20"); },                    true},
    DesignShownCase{"SeismicGrade",  [](Session& s) { s.chooseSeismicGrade(2); },                   true},
    DesignShownCase{"Edition",       [](Session& s) { s.chooseEdition(Edition::Gb50010_2002); },    true},
    DesignShownCase{"EditedBack",    [](Session& s) { s.editInput("s", "100");
                                                      s.editInput("s", "150"); },                   false},
    DesignShownCase{"ACheck",        [](Session& s) { runIn(s, kMain, CheckKind::Concentrated); },  false}
));
// clang-format on

// A report line is one line, whatever a later number reader accepts.
TEST(Session, RefusesALineBreakInAReportedInput)
{
    Session session;
    DesignInputs inputs = openingInputs();
    inputs.b = "240\n";
    session.putInputs(inputs, CheckKind::General);
    ShearCheckResult shown;
    shown.set(ResultBox::vu, "1.00");
    session.takeStep(kMain, shown.steps.front());
    const auto line = session.reportLine(kMain);
    ASSERT_TRUE(std::holds_alternative<SaveRefusal>(line));
    EXPECT_EQ(refusalText(std::get<SaveRefusal>(line)), lineBreakInReport("b"));
}

TEST(Session, AStoppedCheckLeavesNothingToSave)
{
    Session session = checkedWorkedExample();
    session.editInput("fyv", "2l0");
    runIn(session, kMain, CheckKind::General);
    EXPECT_FALSE(session.hasResults(kMain));
    EXPECT_EQ(refusalText(std::get<SaveRefusal>(session.reportLine(kMain))), kNoResultsToSave);
}

} // namespace
} // namespace tovrane::form
