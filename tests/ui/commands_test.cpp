// The buttons: checks carried out step by step, clearing, and the report
// commands with their failures shown in the warning box.

#include "window_fixture.h"

#include "form/window_texts.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace tovrane::ui::test {
namespace {

using CheckCommand = WindowTest;

TEST_F(CheckCommand, RoadOfOneCalculation)
{
    QTest::keyClicks(box("vv"), "150");
    click("Command1");
    // While the warning is open, vu is in and the ratios are still to come.
    EXPECT_EQ(warnings,
              (std::vector<SeenWarning>{{"Dear！Vu<v 请您调整配筋！", "119.42", "", ""}}));
    EXPECT_EQ(box("vu")->text(), "119.42");
    EXPECT_EQ(box("psv")->text(), "0.2793");
    EXPECT_EQ(box("psvmin")->text(), "0.0952");
}

TEST_F(CheckCommand, ConcentratedLoadCheckRunsOnTheSameInputs)
{
    box("vv")->setText("150");
    click("Command3");
    EXPECT_EQ(box("vu")->text(), "89.02");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].vu, "89.02");
}

TEST_F(CheckCommand, EmptyForceStopsWithNoResults)
{
    for (const char* command : {"Command1", "Command3"}) {
        checkWorkedExample();
        box("vv")->clear();
        click(command);
        EXPECT_EQ(warnings, (std::vector<SeenWarning>{{"Dear！请您输入V值！", "", "", ""}}))
            << command;
    }
}

TEST_F(CheckCommand, MistypedValueIsNamedAndNoResultIsShown)
{
    checkWorkedExample();
    combo("b")->setEditText("24o");
    click("Command1");
    EXPECT_EQ(warnings, (std::vector<SeenWarning>{
                            {"Dear！b 的输入“24o”不是有效数字，请您检查！", "", "", ""}}));
}

// Half of a surrogate pair, as a broken paste leaves it, is shown as U+FFFD
// where the warning names the text: Qt's own conversion would show "?", a
// character the engineer never typed.
TEST_F(CheckCommand, ABrokenPasteIsNamedAsItIs)
{
    box("vv")->setText(QStringLiteral("150") + QChar(0xD83D));
    click("Command1");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].text,
              QStringLiteral("Dear！vv 的输入“150\uFFFD”不是有效数字，请您检查！"));
}

// Values at the edge of the double range once aborted the program through a
// shown ratio that no longer read back; the window now shows the
// out-of-range warning and stays up.
TEST_F(CheckCommand, ExtremeValuesLeaveTheWindowUp)
{
    box("vv")->setText("1000");
    combo("c")->setEditText("60");
    combo("fyv")->setEditText("2.9482228625220426e-307");
    click("Command1");
    EXPECT_EQ(warnings,
              (std::vector<SeenWarning>{
                  {"Dear！输入的数值过大，计算结果超出数值范围，请您检查！", "", "", ""}}));
    EXPECT_EQ(shownResults(), (std::array<QString, 3>{}));

    // A typed line break is shown escaped, never as a line of its own.
    warnings.clear();
    box("vv")->setText("1\nvu 999.99");
    click("Command1");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].text, "Dear！vv 的输入“1\\nvu 999.99”不是有效数字，请您检查！");
}

TEST_F(CheckCommand, TextsAreTakenUntrimmed)
{
    box("vv")->setText(" 150");
    combo("c")->setEditText("20 ");
    EXPECT_EQ(window->designInputs().vv, " 150");
    EXPECT_EQ(window->designInputs().c, "20 ");
}

TEST_F(CheckCommand, SeveralWarningsComeOneAfterAnother)
{
    box("vv")->setText("150");
    combo("c")->setEditText("22"); // no such grade: fc = 0
    click("Command1");
    EXPECT_EQ(warnings, (std::vector<SeenWarning>{
                            {"Dear！V≤0.25fcbh0 请您调整截面尺寸或砼强度！", "", "", ""},
                            {"Dear！Vu<v 请您调整配筋！", "66.50", "", ""},
                        }));
    EXPECT_EQ(box("psvmin")->text(), "0.0000");
}

using ClearCommand = WindowTest;

TEST_F(ClearCommand, EmptiesTheResultsOnly)
{
    box("vv")->setText("150");
    click("Command1");
    click("Command10");
    for (const char* name : {"vu", "psv", "psvmin"})
        EXPECT_EQ(box(name)->text(), "") << name;
    EXPECT_EQ(box("vv")->text(), "150");
    EXPECT_FALSE(QFile::exists(reportPath));
    click("Command10"); // on empty boxes it changes nothing
    EXPECT_EQ(box("vu")->text(), "");
}

using ReportCommands = WindowTest;

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(ReportCommands, SaveAfterClearWritesNothingAndSaysWhy)
{
    checkWorkedExample();
    click("Command10");
    click("Command12");
    EXPECT_FALSE(QFile::exists(reportPath));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].text.toStdString(), form::kNoResultsToSave);
}

TEST_F(ReportCommands, CreateThenSaveAWorkedCalculation)
{
    click("Command11");
    box("vv")->setText("150");
    click("Command1");
    click("Command12");
    const QByteArray bytes = fileBytes(reportPath);
    EXPECT_TRUE(bytes.startsWith("     Tovrane\xca\xe9\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n\r\n  V   fyv   c   b    h   a     Vu     \xa6\xd1(%)  "
                               "\xa6\xd1min(%)\r\n"
                               "  150  210  20  240  350  35  119.42  0.2793  0.0952\r\n"));
    EXPECT_EQ(warnings.size(), 1u); // the check's own "Vu<v"
}

TEST_F(ReportCommands, FailureReachesTheWarningBox)
{
    window->setReportPath(folder.filePath(QStringLiteral("missing/Tovrane书.txt")));
    checkWorkedExample();
    click("Command11");
    click("Command12");
    ASSERT_EQ(warnings.size(), 2u);
    for (const SeenWarning& warning : warnings)
        EXPECT_TRUE(warning.text.startsWith(QStringLiteral("Dear！文件夹“")))
            << warning.text.toStdString();
}

TEST_F(ReportCommands, OpenStartsTheEditorOnTheReport)
{
    QStringList started;
    std::function<void(int)> failLater;
    window->setProgramStarter([&](const QString& program, const QStringList& arguments,
                                  const std::function<void(int)>& failedLater) {
        started << program << arguments;
        failLater = failedLater;
        return true;
    });
    click("Command13"); // no report yet
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].text.contains(QStringLiteral("还不存在")));
    EXPECT_TRUE(started.isEmpty());

    click("Command11");
    click("Command13");
    EXPECT_EQ(started, (QStringList{"xdg-open", reportPath}));
    EXPECT_EQ(warnings.size(), 1u);

    // The desktop's editor fails once started: said, with where the report is.
    failLater(4);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_TRUE(warnings[1].text.contains(QStringLiteral("没有打开计算书")) &&
                warnings[1].text.contains(reportPath))
        << warnings[1].text.toStdString();
    warnings.pop_back();

    // A desktop with no program for text files: said, and nothing started.
    window->setTextEditorQuery([] { return QString(); });
    click("Command13");
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_TRUE(warnings[1].text.contains(QStringLiteral("系统没有设定打开文本文件的程序")))
        << warnings[1].text.toStdString();
    EXPECT_EQ(started.size(), 2);
}

// A report line is one line: an input with a line break is no number, so
// the check gives no results and nothing is written.
TEST_F(ReportCommands, WritesNoLineForAnInputWithALineBreak)
{
    click("Command11");
    const QByteArray before = fileBytes(reportPath);
    for (const char* typed : {"150\n", "1\r50"}) {
        box("vv")->setText("150");
        combo("b")->setEditText(QString::fromUtf8(typed));
        click("Command1");
        warnings.clear();
        click("Command12");
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].text.toStdString(), form::kNoResultsToSave);
        EXPECT_EQ(fileBytes(reportPath), before);
    }
}

// 建立文本文件 over a report that holds more than its title block asks
// first, naming the report, over the window; keeping, the default, writes
// nothing. A report with nothing to lose is made without a question.
struct RecreatedReport {
    const char* name;
    const char* held; // what the report holds first: "" none, "title", "saved" a line, or text
    bool goOn;        // the answer, when asked
    bool asked;
    bool recreated; // the report holds the title block alone afterwards
};

void PrintTo(const RecreatedReport& row, std::ostream* os)
{
    *os << row.name;
}

class RecreateReport : public WindowTest, public ::testing::WithParamInterface<RecreatedReport> {};

TEST_P(RecreateReport, AsksBeforeDroppingSavedLines)
{
    const RecreatedReport& row = GetParam();
    const std::string_view held = row.held;
    if (held == "title" || held == "saved")
        click("Command11");
    if (held == "saved") {
        checkWorkedExample();
        click("Command12");
    } else if (held != "" && held != "title") {
        QFile file(reportPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(row.held);
    }
    const QByteArray before = fileBytes(reportPath);
    goOnWhenAsked = row.goOn;

    click("Command11");
    EXPECT_TRUE(warnings.empty()) << warnings[0].text.toStdString();
    if (row.asked) {
        ASSERT_EQ(askedQuestions.size(), 1u);
        const Question& asked = askedQuestions[0];
        EXPECT_EQ(
            asked.text.toStdString(),
            "Dear！计算书“" + QDir::toNativeSeparators(reportPath).toStdString() +
                "”中已有保存的计算结果，重新建立将把它们全部清除，请您确认是否清除并重新建立？");
        EXPECT_EQ(asked.goOn.toStdString(), form::kRecreateReport);
        EXPECT_EQ(asked.keep.toStdString(), form::kKeepReportLines);
        EXPECT_EQ(questionWindows[0], window.get());
    } else {
        EXPECT_TRUE(askedQuestions.empty());
    }
    const QByteArray after = fileBytes(reportPath);
    EXPECT_TRUE(after.startsWith("     Tovrane\xca\xe9\r\n"));
    if (row.recreated)
        EXPECT_TRUE(after.endsWith("\xa6\xd1min(%)\r\n")) << after.toStdString();
    else
        EXPECT_EQ(after, before);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Reports, RecreateReport, ::testing::Values(
    RecreatedReport{"NoReportYet",      "",              false, false, true},
    RecreatedReport{"TitleBlockAlone",  "title",         false, false, true},
    RecreatedReport{"SavedLinesKept",   "saved",         false, true,  false},
    RecreatedReport{"SavedLinesDropped", "saved",        true,  true,  true},
    RecreatedReport{"OtherTextKept",    "     Tovrane\xca\xe9\r\nnotes\r\n", false, true, false}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

} // namespace
} // namespace tovrane::ui::test
