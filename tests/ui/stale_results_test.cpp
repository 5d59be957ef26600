// Results belong to the inputs and the edition beside them: every way the
// window can change what is on screen clears them, 保存数据 then writes
// nothing and says why, and 计算过程 and 配箍设计 say they show the check
// before the change.

#include "window_fixture.h"

#include "form/control_table.h"
#include "form/window_texts.h"
#include "ui/design_window.h"
#include "ui/working_window.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTest>

#include <functional>

namespace tovrane::ui::test {
namespace {

struct StalePath {
    const char* name;
    std::function<void(MainWindow&)> change;
    bool movesOn = true; // the inputs or edition are no longer the last check's
};

void PrintTo(const StalePath& path, std::ostream* os)
{
    *os << path.name;
}

void chooseEdition(MainWindow& window, Edition edition)
{
    for (QAction* action : window.editionActions()) {
        if (action->data().toString() == QString::fromUtf8(editionName(edition)))
            action->trigger();
    }
}

class StaleResults : public WindowTest, public ::testing::WithParamInterface<StalePath> {
protected:
    QByteArray report() const
    {
        QFile file(reportPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }
};

TEST_P(StaleResults, AreClearedAndNeverSaved)
{
    checkWorkedExample();
    window->showWorking();
    window->showStirrupDesign();
    GetParam().change(*window);

    EXPECT_EQ(shownResults(), (std::array<QString, 3>{}));
    warnings.clear();
    click("Command12");
    EXPECT_EQ(report(), "(none)");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].text.toStdString(), form::kNoResultsToSave);

    // The book shows the last check, and says so when the window has moved on.
    const auto* notice = window->workingWindow()->findChild<QLabel*>(QStringLiteral("outdated"));
    EXPECT_EQ(notice->isVisible(), GetParam().movesOn);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryPath, StaleResults, ::testing::Values(
    StalePath{"typed_force",     [](MainWindow& w) {
        QTest::keyClick(w.findChild<QLineEdit*>("vv"), Qt::Key_Backspace); }},
    StalePath{"list_spacing",    [](MainWindow& w) {
        w.findChild<QComboBox*>("s")->setCurrentIndex(0); }},
    StalePath{"typed_ignored",   [](MainWindow& w) {
        // Not read by the general check, but part of what was checked.
        w.findChild<QComboBox*>("aa")->setEditText("1500"); }},
    StalePath{"edition",         [](MainWindow& w) {
        chooseEdition(w, Edition::Gb50010_2010); }},
    StalePath{"stopped_check",   [](MainWindow& w) {
        w.findChild<QComboBox*>("b")->setEditText("24o");
        w.findChild<QPushButton*>("Command1")->click(); }, false},
    StalePath{"detailing_check", [](MainWindow& w) {
        w.findChild<QLineEdit*>("vv")->setText("50");
        w.findChild<QPushButton*>("Command1")->click(); }, false},
    StalePath{"clear_button",    [](MainWindow& w) {
        w.findChild<QPushButton*>("Command10")->click(); }, false}
));
// clang-format on

// An edit undone is still an edit: the results went with it, and come back
// only with a check.
TEST_F(WindowTest, ResultsComeBackOnlyWithACheck)
{
    checkWorkedExample();
    combo("s")->setEditText("100");
    combo("s")->setEditText("150");
    EXPECT_EQ(shownResults(), (std::array<QString, 3>{}));
    click("Command1");
    EXPECT_EQ(shownResults(), (std::array<QString, 3>{"119.42", "0.2793", "0.0952"}));
}

// Once the warning box has closed, the result it was about stays in the
// warning colour; a passing result does not.
TEST_F(WindowTest, MarksTheResultAWarningWasAbout)
{
    const auto textColour = [this](const char* name) {
        return box(name)->palette().color(QPalette::Text);
    };
    const QColor plain = textColour("vu");
    checkWorkedExample(); // Vu < V
    EXPECT_EQ(textColour("vu"), QColor::fromRgb(form::kMarkedResultColour));
    EXPECT_EQ(textColour("psv"), plain);

    combo("s")->setEditText("100");
    combo("n")->setEditText("4");
    click("Command1");
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(textColour("vu"), plain);
}

} // namespace
} // namespace tovrane::ui::test
