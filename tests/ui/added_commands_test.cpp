// The commands added to form1: the working (F2), the stirrup design (F3),
// saving and opening the inputs (Ctrl+S, Ctrl+O), the context menu, and the
// seams that never take a null.

#include "ui/design_window.h"
#include "ui/working_window.h"
#include "window_fixture.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>

namespace tovrane::ui::test {
namespace {

class AddedCommand : public WindowTest {
protected:
    AddedCommand()
    {
        window->setFileChooser([this](QWidget*, const FileQuestion& question) {
            questions.push_back(question.title);
            return answers.empty() ? QString() : answers.takeFirst();
        });
        window->setDocumentPrinter([this](QWidget*, QTextDocument& document) {
            printed.push_back(document.toPlainText());
        });
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void press(QWidget* target, QKeyCombination key) const
    {
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
    }
    QString inFolder(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }

    QStringList questions; // the titles of the file dialogs asked for
    QStringList answers;   // what they answer, in turn; empty: cancelled
    QStringList printed;
};

using WorkingCommand = AddedCommand;

TEST_F(WorkingCommand, ShowsTheBookOfTheLastCheckAndFollowsTheNext)
{
    press(window.get(), Qt::Key_F2);
    WorkingWindow* working = window->workingWindow();
    ASSERT_NE(working, nullptr);
    EXPECT_EQ(working->windowTitle(), "计算过程");
    EXPECT_TRUE(working->isVisible());
    EXPECT_TRUE(working->document().toPlainText().contains(QStringLiteral("还没有进行验算")));

    box("vv")->setText("150");
    click("Command1");
    const QString book = working->document().toPlainText();
    for (const char* part : {"119.4212 kN", "350 − 35", "不满足", "Dear！Vu<v 请您调整配筋！"})
        EXPECT_TRUE(book.contains(QString::fromUtf8(part))) << part;

    box("vv")->setText("80");
    combo("aa")->setEditText("600");
    click("Command3");
    EXPECT_TRUE(working->document().toPlainText().contains(QStringLiteral("集中荷载作用下矩形梁")));
    EXPECT_TRUE(working->document().toPlainText().contains(QStringLiteral("99.83")));
}

TEST_F(WorkingCommand, SavesThePdfThroughItsDialogAndPrints)
{
    box("vv")->setText("150");
    click("Command1");
    warnings.clear();
    window->showWorking();
    WorkingWindow* working = window->workingWindow();

    answers = {inFolder("beam.pdf")};
    ASSERT_TRUE(QTest::qWaitForWindowActive(working));
    press(working, QKeySequence(QKeySequence::Save)[0]);
    EXPECT_EQ(questions, QStringList{QStringLiteral("保存计算书")});
    QFile pdf(inFolder("beam.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));

    // Cancelled: nothing written, nothing said.
    working->savePdf();
    EXPECT_TRUE(warnings.empty());

    // A folder that does not exist: one warning naming the file.
    answers = {inFolder("missing/beam.pdf")};
    working->savePdf();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].text.startsWith(QStringLiteral("Dear！无法保存计算书")));
    EXPECT_TRUE(warnings[0].text.contains(QStringLiteral("missing/beam.pdf")));

    press(working, QKeySequence(QKeySequence::Print)[0]);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_TRUE(printed[0].contains(QStringLiteral("119.42")));

    press(working, Qt::Key_Escape);
    EXPECT_FALSE(working->isVisible());
}

using DesignCommand = AddedCommand;

TEST_F(DesignCommand, PutsTheChosenRowIntoTheWindowAndRunsNothing)
{
    showResults("1.00", "2.0000", "3.0000");
    box("vv")->setText("150");
    press(window.get(), Qt::Key_F3);
    DesignWindow* design = window->designWindow();
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(design->windowTitle(), "配箍设计");
    auto* table = design->findChild<QTableWidget*>(QStringLiteral("arrangements"));
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(design));
    EXPECT_EQ(QApplication::focusWidget(), table);
    EXPECT_EQ(table->currentRow(), 0);
    EXPECT_TRUE(design->findChild<QLabel*>(QStringLiteral("summary"))->text().contains("0.9784"));

    press(table, Qt::Key_Down);
    press(table, Qt::Key_Down);
    press(table, Qt::Key_Return);
    EXPECT_EQ(combo("n")->currentText(), "2");
    EXPECT_EQ(combo("d")->currentText(), "8");
    EXPECT_EQ(combo("s")->currentText(), "100");
    EXPECT_EQ(box("vu")->text(), "1.00"); // no check was run
    EXPECT_TRUE(warnings.empty());

    press(table, Qt::Key_Escape);
    EXPECT_FALSE(design->isVisible());
}

TEST_F(DesignCommand, ShowsTheWarningThatStopsTheDesign)
{
    box("vv")->setText("50");
    window->showStirrupDesign();
    const QString summary =
        window->designWindow()->findChild<QLabel*>(QStringLiteral("summary"))->text();
    EXPECT_TRUE(summary.contains(QStringLiteral("Dear！请您按构造要求配筋即可！")));
    EXPECT_FALSE(window->designWindow()->findChild<QTableWidget*>()->isVisible());
    EXPECT_TRUE(warnings.empty());
}

using InputsCommand = AddedCommand;

TEST_F(InputsCommand, SavedInputsOpenInAFreshWindowExactly)
{
    box("vv")->setText(" 150");
    combo("b")->setEditText("二百四");
    combo("aa")->setEditText("1,200");
    click("Command3");
    warnings.clear();
    answers = {inFolder("beam.csv")};
    press(window.get(), QKeySequence(QKeySequence::Save)[0]);
    EXPECT_EQ(questions, QStringList{QStringLiteral("保存输入")});
    EXPECT_TRUE(warnings.empty());

    MainWindow fresh;
    fresh.setFileChooser([&](QWidget*, const FileQuestion& question) {
        EXPECT_EQ(question.title, "打开输入");
        return inFolder("beam.csv");
    });
    fresh.setWarningPresenter([](const QString& text) { ADD_FAILURE() << text.toStdString(); });
    fresh.openInputs();
    EXPECT_EQ(fresh.designInputs(), window->designInputs());
}

struct BrokenFile {
    const char* name;
    QByteArray content;
    const char* says; // part of the one warning
};

void PrintTo(const BrokenFile& row, std::ostream* os)
{
    *os << row.name;
}

class OpenBrokenInputs : public AddedCommand, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(OpenBrokenInputs, SaysWhyAndChangesNoControl)
{
    const QString path = inFolder("broken.csv");
    if (!GetParam().content.isNull()) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().content);
    }
    const DesignInputs before = window->designInputs();
    answers = {path};
    window->openInputs();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].text.contains(path)) << warnings[0].text.toStdString();
    EXPECT_TRUE(warnings[0].text.contains(QString::fromUtf8(GetParam().says)))
        << warnings[0].text.toStdString();
    EXPECT_EQ(window->designInputs(), before);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Files, OpenBrokenInputs, ::testing::Values(
    BrokenFile{"UnknownColumn", "check,width\r\ngeneral,240\r\n",   "第 1 行：未知的列“width”"},
    BrokenFile{"WrongFieldCount", "check,vv,b\r\ngeneral,150\r\n",  "第 2 行：有 2 个字段"},
    BrokenFile{"NotUtf8",       "check,b\r\ngeneral,\xB6\xFE\r\n",  "第 2 行：不是 UTF-8"},
    BrokenFile{"Missing",       QByteArray(),                       "无法读取输入文件"}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST_F(InputsCommand, CancelledDialogsDoNothing)
{
    const DesignInputs before = window->designInputs();
    window->saveInputs();
    window->openInputs();
    EXPECT_EQ(questions, (QStringList{QStringLiteral("保存输入"), QStringLiteral("打开输入")}));
    EXPECT_EQ(window->designInputs(), before);
    EXPECT_TRUE(warnings.empty());
}

using ContextMenu = AddedCommand;

TEST_F(ContextMenu, ListsTheCommandsWithTheirKeys)
{
    QStringList listed;
    for (const QAction* action : window->contextActions())
        listed << action->text() + u' ' + action->shortcut().toString();
    EXPECT_EQ(listed, (QStringList{"计算过程 F2", "配箍设计 F3", "保存输入… Ctrl+S",
                                   "打开输入… Ctrl+O", "帮助 F1"}));

    int helpShown = 0;
    window->setHelpPresenter([&](QWidget*) { ++helpShown; });
    press(window.get(), Qt::Key_F1);
    EXPECT_EQ(helpShown, 1);
}

#ifdef QT_NO_DEBUG
TEST_F(ContextMenu, SeamsRefuseANullCallable)
{
    window->setWarningPresenter(nullptr);
    window->setFileChooser(nullptr);
    box("vv")->setText("");
    click("Command1"); // the recorder set by the fixture is still in place
    EXPECT_EQ(warnings.size(), 1u);
    window->saveInputs(); // and so is the chooser
    EXPECT_EQ(questions.size(), 1);
}
#endif

} // namespace
} // namespace tovrane::ui::test
