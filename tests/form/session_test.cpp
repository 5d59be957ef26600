// The session both front ends keep: what clears the results, what a check
// leaves, and the report line it gives.

#include "form/session.h"

#include "form/control_table.h"
#include "form/window_texts.h"

#include <gtest/gtest.h>

namespace tovrane::form {
namespace {

Session checkedWorkedExample(Edition edition = kDefaultEdition)
{
    Session session(edition);
    session.editInput("vv", "150");
    for (const CheckStep& step : session.startCheck(CheckKind::General).steps)
        session.takeStep(step);
    return session;
}

TEST(Session, ReportsTheCheckedInputsWithTheirResultsAndEdition)
{
    const Session session = checkedWorkedExample(Edition::Gb50010_2010);
    const auto line = session.reportLine();
    ASSERT_TRUE(std::holds_alternative<ReportRow>(line));
    EXPECT_EQ(reportDataLine(std::get<ReportRow>(line)),
              "  150  210  20  240  350  35  102.55  0.2793  0.1257  GB50010-2010");
    EXPECT_TRUE(session.result(ResultBox::vu).marked);
    EXPECT_FALSE(session.result(ResultBox::psv).marked);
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
    for (const CheckStep& step : session.startCheck(CheckKind::General).steps)
        session.takeStep(step);
    const auto line = session.reportLine();
    ASSERT_TRUE(std::holds_alternative<ReportRow>(line));
    EXPECT_TRUE(reportDataLine(std::get<ReportRow>(line)).ends_with("  GB50010-2010  抗震二级"))
        << reportDataLine(std::get<ReportRow>(line));

    EXPECT_TRUE(session.chooseSeismicGrade(3)); // the results were grade 2's
    EXPECT_FALSE(session.hasResults());

    session.chooseEdition(Edition::Gbj10_89);
    EXPECT_EQ(session.seismicGrade(), 0);
    EXPECT_FALSE(session.chooseSeismicGrade(2));
    EXPECT_EQ(session.seismicGrade(), 0);
    EXPECT_EQ(windowCaption(session), windowCaption(Edition::Gbj10_89));
}

TEST(Session, AnEditThatChangesNothingKeepsTheResults)
{
    Session session = checkedWorkedExample();
    EXPECT_FALSE(session.editInput("s", "150"));
    EXPECT_FALSE(session.editInput("no-such-field", "1"));
    EXPECT_FALSE(session.chooseEdition(kDefaultEdition));
    EXPECT_TRUE(session.hasResults());
    EXPECT_FALSE(session.differsFromLastCheck());

    EXPECT_TRUE(session.editInput("s", "100"));
    EXPECT_FALSE(session.hasResults());
    EXPECT_TRUE(session.differsFromLastCheck());
    EXPECT_EQ(session.lastCheck()->inputs.s, "150");
}

// A report line is one line, whatever a later number reader accepts.
TEST(Session, RefusesALineBreakInAReportedInput)
{
    Session session;
    DesignInputs inputs = openingInputs();
    inputs.b = "240\n";
    session.putInputs(inputs, CheckKind::General);
    ShearCheckResult shown;
    shown.set(ResultBox::vu, "1.00");
    session.takeStep(shown.steps.front());
    const auto line = session.reportLine();
    ASSERT_TRUE(std::holds_alternative<SaveRefusal>(line));
    EXPECT_EQ(refusalText(std::get<SaveRefusal>(line)), lineBreakInReport("b"));
}

TEST(Session, AStoppedCheckLeavesNothingToSave)
{
    Session session = checkedWorkedExample();
    session.editInput("fyv", "2l0");
    for (const CheckStep& step : session.startCheck(CheckKind::General).steps)
        session.takeStep(step);
    EXPECT_FALSE(session.hasResults());
    EXPECT_EQ(refusalText(std::get<SaveRefusal>(session.reportLine())), kNoResultsToSave);
}

} // namespace
} // namespace tovrane::form
