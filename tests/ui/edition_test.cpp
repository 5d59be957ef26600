// The edition the window checks by: the 规范 menu, what follows the choice
// (caption, grade and steel lists, the checks, the report line, 计算过程 and
// 配箍设计), what stays (typed texts, the default edition's every byte), and
// how the choice is kept between runs and set by --code.

#include "form/control_table.h"
#include "ui/design_window.h"
#include "ui/start_up.h"
#include "ui/working_window.h"
#include "window_fixture.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QStringDecoder>
#include <QTextDocument>

#include <cstdio>
#include <filesystem>
#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace tovrane::ui::test {
namespace {

class EditionTest : public WindowTest {
protected:
    // Chooses an edition from the menu, as the user does.
    void choose(Edition edition)
    {
        for (QAction* action : window->editionActions()) {
            if (action->data().toString() == QString::fromUtf8(editionName(edition)))
                action->trigger();
        }
    }
    QStringList entries(const QString& name) const
    {
        QStringList out;
        for (int i = 0; i < combo(name)->count(); ++i)
            out << combo(name)->itemText(i);
        return out;
    }
    QByteArray report() const
    {
        QFile file(reportPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(EditionTest, MenuOffersTheThreeEditionsWithTheDefaultChecked)
{
    QStringList titles;
    for (const QAction* action : window->editionActions()) {
        EXPECT_TRUE(action->isCheckable());
        titles << action->text() + (action->isChecked() ? "*" : "");
    }
    EXPECT_EQ(titles, (QStringList{"GBJ 10-89*", "GB 50010-2002", "GB 50010-2010"}));
}

TEST_F(EditionTest, LaterEditionChecksAndSavesByItsRules)
{
    std::vector<Edition> chosen;
    QObject::connect(window.get(), &MainWindow::editionChosen,
                     [&](Edition edition) { chosen.push_back(edition); });
    combo("c")->setEditText("22"); // typed: stays as typed
    choose(Edition::Gb50010_2010);
    EXPECT_EQ(chosen, std::vector<Edition>{Edition::Gb50010_2010});
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral("    GB 50010-2010")))
        << window->windowTitle().toStdString();
    EXPECT_EQ(combo("c")->currentText(), "22");
    EXPECT_EQ(entries("c"), (QStringList{"15", "20", "25", "30", "35", "40", "45", "50", "55", "60",
                                         "65", "70", "75", "80"}));
    EXPECT_EQ(entries("fyv"), (QStringList{"270", "300", "360", "435"}));
    EXPECT_EQ(combo("fyv")->currentText(), "210");

    combo("c")->setEditText("20");
    box("vv")->setText("150");
    click("Command1");
    EXPECT_EQ(warnings,
              (std::vector<SeenWarning>{
                  {QStringLiteral("Dear！Vu<V（GB 50010-2010 第 6.3.4 条），请您调整配筋！"),
                   "102.55", "", ""}}));
    EXPECT_EQ(box("psv")->text(), "0.2793");
    EXPECT_EQ(box("psvmin")->text(), "0.1257");
    click("Command12");
    EXPECT_EQ(report(), "  150  210  20  240  350  35  102.55  0.2793  0.1257  GB50010-2010\r\n");

    // 计算过程 shows the check by the edition it was run by.
    window->showWorking();
    EXPECT_TRUE(window->workingWindow()->document().toPlainText().contains(
        QStringLiteral("GB 50010-2010")));
}

// The 抗震等级 menu: offered by the later editions only, saying why under
// GBJ 10-89; a grade chosen checks the window's inputs as a frame beam's end
// and ends the report line with the edition and the grade.
TEST_F(EditionTest, SeismicGradeIsOfferedByTheLaterEditionsAndSaved)
{
    QMenu* menu = window->seismicMenu();
    EXPECT_FALSE(menu->menuAction()->isEnabled());
    EXPECT_TRUE(menu->menuAction()->toolTip().contains(QStringLiteral("GBJ 10-89")));
    choose(Edition::Gb50010_2010);
    ASSERT_TRUE(menu->menuAction()->isEnabled());
    std::vector<int> chosen;
    QObject::connect(window.get(), &MainWindow::seismicGradeChosen,
                     [&](int grade) { chosen.push_back(grade); });
    for (QAction* action : menu->actions()) {
        if (action->text() == QStringLiteral("二级"))
            action->trigger();
    }
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral("    GB 50010-2010    抗震二级")))
        << window->windowTitle().toStdString();

    // V typed, no end moments: the seismic capacity (÷ γRE) and the hinge zone.
    box("vv")->setText("60");
    click("Command1");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].text.contains(QStringLiteral("加密区箍筋间距")))
        << warnings[0].text.toStdString();
    EXPECT_EQ(box("vu")->text(), "93.25");
    click("Command12");
    const QString saved = QStringDecoder("GBK").decode(report());
    EXPECT_TRUE(saved.endsWith(QStringLiteral("  GB50010-2010  抗震二级\r\n")))
        << saved.toStdString();

    choose(Edition::Gbj10_89); // no seismic clauses: back to non-seismic
    EXPECT_FALSE(menu->menuAction()->isEnabled());
    EXPECT_TRUE(menu->actions().front()->isChecked());
}

TEST_F(EditionTest, BackToTheDefaultEverythingIsAsItWas)
{
    const QString caption = window->windowTitle();
    const QStringList grades = entries("c");
    const QStringList steels = entries("fyv");
    choose(Edition::Gb50010_2002);
    EXPECT_EQ(entries("fyv"), (QStringList{"210", "300", "360"}));
    choose(Edition::Gbj10_89);
    EXPECT_EQ(window->windowTitle(), caption);
    EXPECT_EQ(caption, QString::fromStdString(form::windowCaption()));
    EXPECT_EQ(entries("c"), grades);
    EXPECT_EQ(entries("fyv"), steels);

    box("vv")->setText("150");
    click("Command1");
    click("Command12");
    EXPECT_EQ(report(), "  150  210  20  240  350  35  119.42  0.2793  0.0952\r\n");
}

// 配箍设计 follows the edition too, and says where the table does not apply
// the spacing and diameter rules.
TEST_F(EditionTest, DesignFollowsTheEdition)
{
    box("vv")->setText("150");
    window->showStirrupDesign();
    auto* summary = window->designWindow()->findChild<QLabel*>(QStringLiteral("summary"));
    EXPECT_TRUE(summary->text().contains(QStringLiteral("0.9784")));
    EXPECT_TRUE(summary->text().contains(QStringLiteral("表中未核对")));
    choose(Edition::Gb50010_2010);
    EXPECT_FALSE(summary->text().contains(QStringLiteral("0.9784")))
        << summary->text().toStdString();
    EXPECT_FALSE(summary->text().contains(QStringLiteral("表中未核对")));
}

TEST(EditionSetting, IsKeptBetweenRuns)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tovrane.ini"));
    {
        QSettings settings(path, QSettings::IniFormat);
        EXPECT_EQ(storedEdition(settings), std::nullopt);
        storeEdition(settings, Edition::Gb50010_2002);
    }
    QSettings again(path, QSettings::IniFormat);
    EXPECT_EQ(storedEdition(again), Edition::Gb50010_2002);
    again.setValue(QStringLiteral("code"), QStringLiteral("no such code"));
    EXPECT_EQ(storedEdition(again), std::nullopt);
}

TEST(BookHeadingSetting, IsKeptBetweenRuns)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tovrane.ini"));
    {
        QSettings settings(path, QSettings::IniFormat);
        EXPECT_EQ(storedBookHeading(settings).project, "");
        storeBookHeading(settings, {"综合楼", "KL-3 支座", "张工"});
    }
    QSettings again(path, QSettings::IniFormat);
    const book::BookHeading heading = storedBookHeading(again);
    EXPECT_EQ(heading.project, "综合楼");
    EXPECT_EQ(heading.member, "KL-3 支座");
    EXPECT_EQ(heading.engineer, "张工");
}

struct StartCase {
    const char* name;
    QStringList arguments;
    std::optional<Edition> edition;
    bool refused;
};

void PrintTo(const StartCase& row, std::ostream* os)
{
    *os << row.name;
}

class StartArguments : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartArguments, SetTheEditionOrAreRefused)
{
    const StartOptions options = readStartOptions(GetParam().arguments);
    EXPECT_EQ(options.edition, GetParam().edition);
    EXPECT_EQ(!options.problem.isEmpty(), GetParam().refused) << options.problem.toStdString();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Arguments, StartArguments, ::testing::Values(
    StartCase{"None",         {"tovrane"},                            std::nullopt,           false},
    StartCase{"Code",         {"tovrane", "--code", "gb50010-2010"}, Edition::Gb50010_2010, false},
    StartCase{"CodeEquals",   {"tovrane", "--code=gbj10-89"},         Edition::Gbj10_89,     false},
    StartCase{"UnknownCode",  {"tovrane", "--code", "GB50010"},       std::nullopt,           true},
    StartCase{"CodeMissing",  {"tovrane", "--code"},                  std::nullopt,           true},
    StartCase{"OtherArgument", {"tovrane", "beam.csv"},               std::nullopt,           true},
    // A second --code would take the place of the first, even with the same name.
    StartCase{"CodeTwice",    {"tovrane", "--code", "gbj10-89", "--code", "gbj10-89"}, std::nullopt, true},
    StartCase{"CodeTwiceBothWays", {"tovrane", "--code=gb50010-2010", "--code", "gb50010-2002"}, std::nullopt, true},
    // The arguments are read before QApplication takes out its own: those
    // are passed over with their values.
    StartCase{"QtPlatform",   {"tovrane", "-platform", "offscreen", "--code", "gb50010-2010"}, Edition::Gb50010_2010, false},
    StartCase{"QtOptionsBothWays", {"tovrane", "--style", "fusion", "-reverse", "--code=gb50010-2002"}, Edition::Gb50010_2002, false},
    StartCase{"QtStyleEquals", {"tovrane", "-style=fusion", "-qwindowtitle", "beam.csv"}, std::nullopt,       false},
    StartCase{"QtValueIsNoCode", {"tovrane", "-name", "--code"},      std::nullopt,           false},
    // --seismic N is this run's grade; a grade not 0 to 4 is refused.
    StartCase{"SeismicGrade", {"tovrane", "--code", "gb50010-2010", "--seismic", "2"}, Edition::Gb50010_2010, false},
    StartCase{"UnknownSeismicGrade", {"tovrane", "--seismic", "5"},   std::nullopt,           true},
    StartCase{"SeismicEquals", {"tovrane", "--code=gb50010-2002", "--seismic=3"}, Edition::Gb50010_2002, false},
    // The first would silently give way to the second.
    StartCase{"SeismicTwice", {"tovrane", "--code", "gb50010-2010", "--seismic", "1", "--seismic=2"}, std::nullopt, true},
    // GBJ 10-89 has no seismic clauses: the grade is refused, not dropped.
    StartCase{"SeismicUnderGbj", {"tovrane", "--code", "gbj10-89", "--seismic", "2"}, std::nullopt, true},
    StartCase{"NoSeismicUnderGbj", {"tovrane", "--code", "gbj10-89", "--seismic", "0"}, Edition::Gbj10_89, false}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

#ifndef _WIN32
struct ProgramCase {
    const char* name;
    const char* arguments;
    const char* message; // part of what is said on standard error
};

void PrintTo(const ProgramCase& row, std::ostream* os)
{
    *os << row.name;
}

class StartWithoutADisplay : public ::testing::TestWithParam<ProgramCase> {};

// The program run with an environment and arguments: its exit status as
// pclose gives it, and what it said on either stream.
std::pair<int, std::string> runProgram(const std::string& environment, const std::string& arguments)
{
    const std::string command =
        environment + " " + std::string(TOVRANE_PATH) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return {-1, "popen failed"};
    std::string output;
    char chunk[4096];
    while (const std::size_t n = std::fread(chunk, 1, sizeof chunk, pipe))
        output.append(chunk, n);
    return {pclose(pipe), output};
}

// The program judges its arguments before it makes the QApplication, which
// needs a display: with none at all, a wrong command line is still a usage
// error (2) that says why, not an abort in the toolkit.
TEST_P(StartWithoutADisplay, RefusesAWrongCommandLine)
{
    const auto [status, output] =
        runProgram("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM", GetParam().arguments);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 2) << output;
    EXPECT_NE(output.find(GetParam().message), std::string::npos) << output;
}

// Without --code the grade is judged on the edition kept from last time:
// a fresh user's is GBJ 10-89, which has no seismic clauses to open on.
TEST(StartArguments, RefuseAGradeTheKeptEditionDoesNotOffer)
{
    const std::string settings =
        ::testing::TempDir() + "tovrane_start_settings_" + std::to_string(getpid());
    const auto [status, output] =
        runProgram("env XDG_CONFIG_HOME=" + settings + " QT_QPA_PLATFORM=offscreen", "--seismic 2");
    std::filesystem::remove_all(settings);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 2) << output;
    EXPECT_NE(output.find("tovrane: gbj10-89 has no seismic clauses"), std::string::npos) << output;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Arguments, StartWithoutADisplay, ::testing::Values(
    ProgramCase{"UnknownCode",     "--code bogus",                     "tovrane: unknown code \"bogus\""},
    ProgramCase{"CodeTwice",       "--code gbj10-89 --code gbj10-89",  "tovrane: --code is given more than once"},
    ProgramCase{"CodeMissing",     "--code",                           "tovrane: unknown argument \"--code\""},
    ProgramCase{"OtherArgument",   "beam.csv",                         "tovrane: unknown argument \"beam.csv\""},
    ProgramCase{"AfterQtsOwn",     "-style fusion beam.csv",           "tovrane: unknown argument \"beam.csv\""}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on
#endif

} // namespace
} // namespace tovrane::ui::test
