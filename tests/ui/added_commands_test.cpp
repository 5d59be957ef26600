// The commands added to form1: the working (F2), the stirrup design (F3),
// saving and opening the inputs (Ctrl+S, Ctrl+O), the context menu, and the
// seams that never take a null.

#include "ui/design_window.h"
#include "ui/side_window.h"
#include "ui/working_window.h"
#include "window_fixture.h"

#include "form/window_texts.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>

#include <clocale>
#include <functional>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <sys/sysmacros.h>
#endif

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

// A PDF's text as pdftotext reads it, without white space: it leaves out the
// spaces between Chinese and other glyphs. Empty when it cannot be read.
QString pdfText(const QString& path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000))
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).remove(QRegularExpression("\\s"));
}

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
    for (const char* part : {"119.42 kN", "350 − 35", "不满足", "Dear！Vu<v 请您调整配筋！"})
        EXPECT_TRUE(book.contains(QString::fromUtf8(part))) << part;

    box("vv")->setText("80");
    combo("aa")->setEditText("600");
    click("Command3");
    EXPECT_TRUE(working->document().toPlainText().contains(QStringLiteral("集中荷载作用下矩形梁")));
    EXPECT_TRUE(working->document().toPlainText().contains(QStringLiteral("99.83")));
}

// The window under a locale with a decimal comma (Qt adopts the user's
// locale at start) draws the same book: the section's outline included.
TEST_F(WorkingCommand, DrawsTheSameBookUnderADecimalCommaLocale)
{
    const auto drawBook = [this] {
        box("vv")->setText("150");
        combo("a")->setEditText("37.5");
        click("Command1");
        window->showWorking();
        return window->workingWindow()->grab().toImage();
    };
    const QImage inC = drawBook();
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "the de_DE.UTF-8 locale is missing";
    const QImage withComma = drawBook();
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(withComma, inC);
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
    EXPECT_EQ(warningWindows.back(), working); // over 计算过程, not behind it

    press(working, QKeySequence(QKeySequence::Print)[0]);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_TRUE(printed[0].contains(QStringLiteral("119.42")));

    press(working, Qt::Key_Escape);
    EXPECT_FALSE(working->isVisible());
}

// The fields of 计算过程 head the book and every page of its PDF, which
// pdftotext reads back as text: the project, the member, the page numbers,
// the drawing's dimensions and the results.
TEST_F(WorkingCommand, HeadsTheBookWithTheProjectAndMember)
{
    std::vector<book::BookHeading> edited;
    QObject::connect(window.get(), &MainWindow::bookHeadingEdited,
                     [&](const book::BookHeading& heading) { edited.push_back(heading); });
    box("vv")->setText("150");
    click("Command1");
    window->showWorking();
    WorkingWindow* working = window->workingWindow();
    QTest::keyClicks(working->findChild<QLineEdit*>(QStringLiteral("project")), "Tower A");
    QTest::keyClicks(working->findChild<QLineEdit*>(QStringLiteral("member")), "KL-3");
    QTest::keyClicks(working->findChild<QLineEdit*>(QStringLiteral("engineer")), "Zhang");
    ASSERT_FALSE(edited.empty());
    EXPECT_EQ(edited.back().member, "KL-3");
    EXPECT_EQ(window->bookHeading().engineer, "Zhang");
    EXPECT_FALSE(working->findChild<QLabel*>(QStringLiteral("listNote"))->isVisibleTo(working));
    const QString text = working->document().toPlainText();
    for (const char* part : {"Tower A", "KL-3", "Zhang", "校核"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;

    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    answers = {inFolder("book.pdf")};
    working->savePdf();
    const QString pdf = pdfText(inFolder("book.pdf"));
    // The drawing's sizes are text too, and so is every result the window
    // shows; every section is there, whatever page it went to.
    for (const char* part : {"工程：TowerA", "构件：KL-3", "第1页共", "第2页共", "b=240", "h0=315",
                             "2肢Φ8@150", "119.42", "0.2793", "0.0952", "一、设计条件",
                             "三、计算过程", "四、验算", "五、提示", "Dear！Vu<v", "六、签字"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(part))) << part << "\n" << pdf.toStdString();
}

// The PDF of a list opened from a file is the project's book: the summary,
// then every beam under its member, the one on screen with its edits, the
// pages numbered through.
TEST_F(WorkingCommand, SavesTheBookOfAListAsTheProjectBook)
{
    {
        QFile file(inFolder("project.csv"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("member,check,code,vv,b\r\nKL-1,general,gbj10-89,150,240\r\n"
                   "KL-2,general,gb50010-2010,150,240\r\n");
    }
    answers = {inFolder("project.csv")};
    window->openInputs();
    combo("b")->setEditText("300");
    click("Command1");
    const QString edited = box("vu")->text();
    warnings.clear();
    window->showWorking();
    // 计算过程 says that its PDF is the list's.
    WorkingWindow* working = window->workingWindow();
    const auto* note = working->findChild<QLabel*>(QStringLiteral("listNote"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisibleTo(working));
    EXPECT_TRUE(note->text().contains(QStringLiteral("已打开 2 根梁的列表")))
        << note->text().toStdString();
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    answers = {inFolder("project.pdf")};
    working->savePdf();
    const QString pdf = pdfText(inFolder("project.pdf"));
    // Every foot counts the same pages in all, and the last page is among them.
    QSet<QString> totals;
    int lastPage = 0;
    for (const QRegularExpressionMatch& foot :
         QRegularExpression("第(\\d+)页共(\\d+)页").globalMatch(pdf)) {
        totals.insert(foot.captured(2));
        lastPage = std::max(lastPage, foot.captured(1).toInt());
    }
    ASSERT_EQ(totals.size(), 1) << pdf.toStdString();
    EXPECT_EQ(QString::number(lastPage), *totals.begin());
    EXPECT_GE(lastPage, 5); // the summary and two pages or more a beam
    const qsizetype summary = pdf.indexOf(QStringLiteral("汇总"));
    const qsizetype first = pdf.indexOf(QStringLiteral("构件：KL-1"));
    const qsizetype second = pdf.indexOf(QStringLiteral("构件：KL-2"));
    EXPECT_TRUE(summary >= 0 && summary < first && first < second) << pdf.toStdString();
    EXPECT_TRUE(pdf.indexOf(edited) > summary && pdf.indexOf(edited) < first)
        << edited.toStdString();
}

using DesignCommand = AddedCommand;

TEST_F(DesignCommand, PutsTheChosenRowIntoTheWindowAndRunsNothing)
{
    checkWorkedExample();
    press(window.get(), Qt::Key_F3);
    DesignWindow* design = window->designWindow();
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(design->windowTitle(), "配箍设计");
    auto* table = design->findChild<QTableWidget*>(QStringLiteral("arrangements"));
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(design));
    EXPECT_EQ(QApplication::focusWidget(), table);
    // The selection starts on the lightest passing row, 2φ10@160.
    EXPECT_EQ(table->currentRow(), 3);
    EXPECT_EQ(table->item(3, 3)->text(), "0.9817（最轻）");
    EXPECT_EQ(table->item(2, 3)->text(), "1.0053");
    const QString summary = design->findChild<QLabel*>(QStringLiteral("summary"))->text();
    EXPECT_TRUE(summary.contains("0.9784") && summary.contains("最轻的是 2 肢 Φ10@160"))
        << summary.toStdString();

    // The first row, 2φ4, passes at no spacing: Enter says why and takes nothing.
    auto* note = design->findChild<QLabel*>(QStringLiteral("note"));
    for (int up = 0; up < 3; ++up)
        press(table, Qt::Key_Up);
    press(table, Qt::Key_Return);
    EXPECT_TRUE(note->text().contains(QStringLiteral("2 肢直径 4 mm")))
        << note->text().toStdString();
    EXPECT_EQ(combo("s")->currentText(), "150");
    EXPECT_EQ(box("vu")->text(), "119.42");

    press(table, Qt::Key_Down);
    press(table, Qt::Key_Down);
    press(table, Qt::Key_Return);
    EXPECT_EQ(combo("n")->currentText(), "2");
    EXPECT_EQ(combo("d")->currentText(), "8");
    EXPECT_EQ(combo("s")->currentText(), "100");
    // No check was run, and the results shown were for other stirrups.
    EXPECT_EQ(box("vu")->text(), "");
    EXPECT_EQ(box("psv")->text(), "");
    EXPECT_EQ(box("psvmin")->text(), "");
    EXPECT_TRUE(note->text().isEmpty());
    EXPECT_TRUE(warnings.empty());

    press(table, Qt::Key_Escape);
    EXPECT_FALSE(design->isVisible());
}

struct StoppedDesign {
    const char* name;
    std::vector<std::pair<const char*, const char*>> inputs;
    const char* says; // the one sentence in place of the table
};

void PrintTo(const StoppedDesign& row, std::ostream* os)
{
    *os << row.name;
}

class DesignStops : public AddedCommand, public ::testing::WithParamInterface<StoppedDesign> {};

TEST_P(DesignStops, WithOneSentenceInPlaceOfTheTable)
{
    for (const auto& [name, text] : GetParam().inputs) {
        if (std::string_view(name) == "vv")
            box("vv")->setText(QString::fromUtf8(text));
        else
            combo(QString::fromUtf8(name))->setEditText(QString::fromUtf8(text));
    }
    window->showStirrupDesign();
    const QString summary =
        window->designWindow()->findChild<QLabel*>(QStringLiteral("summary"))->text();
    EXPECT_TRUE(summary.contains(QString::fromUtf8(GetParam().says))) << summary.toStdString();
    EXPECT_FALSE(window->designWindow()->findChild<QTableWidget*>()->isVisible());
    EXPECT_TRUE(warnings.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Stops, DesignStops, ::testing::Values(
    StoppedDesign{"EmptyForce",  {{"vv", ""}},                          "请先在主窗口输入剪力设计值 V"},
    StoppedDesign{"Detailing",   {{"vv", "50"}},                        "按构造要求配置箍筋即可"},
    StoppedDesign{"Section",     {{"vv", "300"}, {"b", "120"}, {"h", "1200"}}, "增加箍筋无济于事"},
    StoppedDesign{"BadInput",    {{"vv", "15o"}},                       "Dear！vv 的输入“15o”不是有效数字"}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

// 配箍设计 follows every check while it is open, as 计算过程 does.
TEST_F(DesignCommand, FollowsEveryCheck)
{
    box("vv")->setText("50");
    window->showStirrupDesign();
    auto* summary = window->designWindow()->findChild<QLabel*>(QStringLiteral("summary"));
    EXPECT_TRUE(summary->text().contains(QStringLiteral("按构造要求")));
    box("vv")->setText("150");
    click("Command1");
    EXPECT_TRUE(summary->text().contains(QStringLiteral("0.9784")))
        << summary->text().toStdString();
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
    fresh.setWarningPresenter(
        [](QWidget*, const QString& text) { ADD_FAILURE() << text.toStdString(); });
    fresh.openInputs();
    EXPECT_EQ(fresh.designInputs(), window->designInputs());
}

// Opening another beam's inputs clears the results of the last one, so
// 保存数据 cannot write one beam's inputs with another beam's results.
TEST_F(InputsCommand, OpeningClearsTheResultsOfTheLastBeam)
{
    box("vv")->setText("100");
    click("Command1");
    answers = {inFolder("first.csv")};
    window->saveInputs();
    box("vv")->setText("150");
    combo("b")->setEditText("300");
    click("Command1");
    ASSERT_EQ(box("vu")->text(), "132.65");
    warnings.clear();

    answers = {inFolder("first.csv")};
    window->openInputs();
    EXPECT_EQ(combo("b")->currentText(), "240");
    EXPECT_EQ(box("vu")->text(), "");
    click("Command12");
    EXPECT_FALSE(QFile::exists(reportPath));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].text.toStdString(), form::kNoResultsToSave);
}

// The file's edition is the one its results are checked by, in the window
// as in tovrane-check --csv: a file with no code column is the default's.
TEST_F(InputsCommand, OpeningTakesTheFilesEdition)
{
    const auto write = [&](const char* name, const char* text) {
        QFile file(inFolder(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write("2010.csv", "check,code,vv\r\ngeneral,gb50010-2010,150\r\n");
    write("default.csv", "check,vv\r\ngeneral,150\r\n");

    answers = {inFolder("2010.csv")};
    window->openInputs();
    EXPECT_EQ(window->edition(), Edition::Gb50010_2010);
    click("Command1");
    EXPECT_EQ(box("vu")->text(), "102.55");

    answers = {inFolder("default.csv")};
    window->openInputs();
    EXPECT_EQ(window->edition(), Edition::Gbj10_89);
    click("Command1");
    EXPECT_EQ(box("vu")->text(), "119.42");
}

// A project's file opens as a list of beams: PgDn and PgUp step through it,
// each under its own edition, the caption names the member and its place,
// and 保存输入 writes every beam back with the edits made to each.
TEST_F(InputsCommand, OpensAProjectAsAListToStepThrough)
{
    const QByteArray project = "member,check,code,vv,b\r\n"
                               "KL-1,general,gbj10-89,150,240\r\n"
                               "KL-2,general,gb50010-2010,150,240\r\n"
                               "KL-3,concentrated,,80,250\r\n";
    {
        QFile file(inFolder("project.csv"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(project);
    }
    answers = {inFolder("project.csv")};
    window->openInputs();
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral("GBJ 10-89    KL-1  1/3")))
        << window->windowTitle().toStdString();
    click("Command1");
    EXPECT_EQ(box("vu")->text(), "119.42");
    warnings.clear();

    window->showWorking();
    const auto member = [&] {
        return window->workingWindow()->findChild<QLineEdit*>(QStringLiteral("member"))->text();
    };
    EXPECT_EQ(member(), "KL-1");

    press(window.get(), Qt::Key_PageDown);
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral("GB 50010-2010    KL-2  2/3")));
    EXPECT_EQ(box("vu")->text(), ""); // KL-1's results are not KL-2's
    EXPECT_EQ(member(), "KL-2");      // the book's heading names the beam on screen
    combo("b")->setEditText("300");   // an edit, kept when stepping on
    press(window.get(), Qt::Key_PageDown);
    EXPECT_EQ(combo("b")->currentText(), "250");
    press(window.get(), Qt::Key_PageDown); // the last: nothing further
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral("KL-3  3/3")));
    press(window.get(), Qt::Key_PageUp);
    EXPECT_EQ(combo("b")->currentText(), "300");
    EXPECT_EQ(window->edition(), Edition::Gb50010_2010);

    answers = {inFolder("saved.csv")};
    window->saveInputs();
    QFile saved(inFolder("saved.csv"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = saved.readAll().split('\n');
    ASSERT_EQ(lines.size(), 5); // the header, three beams and the last line's end
    EXPECT_TRUE(lines[0].startsWith("check,code,member,vv,")) << lines[0].toStdString();
    EXPECT_TRUE(lines[2].startsWith("general,gb50010-2010,KL-2,150,210,20,300,"))
        << lines[2].toStdString();
    EXPECT_TRUE(lines[3].startsWith("concentrated,gbj10-89,KL-3,80,210,20,250,"))
        << lines[3].toStdString();
}

// A list saved by a spreadsheet on Chinese Windows is GBK: it opens with its
// members as they read, and 保存输入 writes it back in GBK, which reads back
// as it was saved. A character GBK has no code for is not dropped: the save
// is refused, saying which, and the file stays as it was.
TEST_F(InputsCommand, OpensAGbkListAndSavesItBackInGbk)
{
    // 支座 D6A7 D7F9, 跨中 BFE7 D6D0.
    {
        QFile file(inFolder("gbk.csv"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("member,check,vv,b\r\n"
                   "KL-1 \xD6\xA7\xD7\xF9,general,150,240\r\n"
                   "\xBF\xE7\xD6\xD0,concentrated,80,250\r\n");
    }
    answers = {inFolder("gbk.csv")};
    window->openInputs();
    ASSERT_TRUE(warnings.empty()) << warnings[0].text.toStdString();
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral("KL-1 支座  1/2")))
        << window->windowTitle().toStdString();
    press(window.get(), Qt::Key_PageDown);
    combo("b")->setEditText("300");

    answers = {inFolder("saved.csv")};
    window->saveInputs();
    ASSERT_TRUE(warnings.empty()) << warnings[0].text.toStdString();
    const auto bytesOf = [&](const char* name) {
        QFile file(inFolder(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return file.readAll();
    };
    const QByteArray saved = bytesOf("saved.csv");
    EXPECT_TRUE(saved.startsWith("check,member,vv,")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("\r\ngeneral,KL-1 \xD6\xA7\xD7\xF9,150,")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("\r\nconcentrated,\xBF\xE7\xD6\xD0,80,")) << saved.toStdString();
    MainWindow fresh;
    fresh.setFileChooser([&](QWidget*, const FileQuestion&) { return inFolder("saved.csv"); });
    fresh.setWarningPresenter(
        [](QWidget*, const QString& text) { ADD_FAILURE() << text.toStdString(); });
    fresh.openInputs();
    fresh.showNextBeam();
    EXPECT_TRUE(fresh.windowTitle().endsWith(QStringLiteral("跨中  2/2")))
        << fresh.windowTitle().toStdString();
    EXPECT_EQ(fresh.designInputs(), window->designInputs());

    combo("b")->setEditText("300²");
    answers = {inFolder("saved.csv")};
    window->saveInputs();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].text.contains(QStringLiteral("“²”（U+00B2）")))
        << warnings[0].text.toStdString();
    EXPECT_EQ(bytesOf("saved.csv"), saved);
}

// Save dialogs propose a name in the documents folder.
TEST_F(InputsCommand, SaveDialogsProposeAName)
{
    std::vector<FileQuestion> asked;
    window->setFileChooser([&](QWidget*, const FileQuestion& question) {
        asked.push_back(question);
        return QString();
    });
    window->saveInputs();
    window->showWorking();
    window->workingWindow()->savePdf();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].suggestedName, QStringLiteral("梁输入.csv"));
    EXPECT_EQ(asked[1].suggestedName, QStringLiteral("箍筋抗剪计算书.pdf"));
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
    BrokenFile{"NotUtf8NorGbk", "check,b\r\ngeneral,\xB6\r\n",      "第 2 行：既不是 UTF-8 也不是 GBK"},
    BrokenFile{"Missing",       QByteArray(),                       "无法读取输入文件"}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

#ifndef Q_OS_WIN
// Things that are not files: a device that never ends, a pipe that never
// begins, a folder. Each is refused at once, and the window keeps its inputs.
TEST_F(InputsCommand, RefusesWhatIsNotAFile)
{
    const QString fifo = inFolder("pipe.csv");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const DesignInputs before = window->designInputs();
    for (const QString& path : {QStringLiteral("/dev/zero"), fifo, folder.path()}) {
        warnings.clear();
        answers = {path};
        window->openInputs();
        ASSERT_EQ(warnings.size(), 1u) << path.toStdString();
        EXPECT_TRUE(warnings[0].text.contains(QStringLiteral("不是普通文件")))
            << warnings[0].text.toStdString();
        EXPECT_EQ(window->designInputs(), before);
    }
}
#endif

#ifndef Q_OS_WIN
// What is not a regular file, or a file made read-only, is not written by
// 保存输入 nor by 计算过程's 保存为 PDF: each says why, naming the file,
// and the place is as it was. Read-only is told by the mode bits, which do
// not stop root. A device is one of the test's own, made where it may be.
struct UnwritablePlace {
    const char* name;
    const char* reason; // in the warning
    bool (*make)(const QByteArray& path);
    bool isFile; // the place afterwards: a regular file holding "kept"
};

void PrintTo(const UnwritablePlace& row, std::ostream* os)
{
    *os << row.name;
}

class SaveToUnwritablePlace : public AddedCommand,
                              public ::testing::WithParamInterface<UnwritablePlace> {};

TEST_P(SaveToUnwritablePlace, IsRefusedAndLeftAsItWas)
{
    const UnwritablePlace& row = GetParam();
    const QString path = inFolder("place");
    if (!row.make(QFile::encodeName(path)))
        GTEST_SKIP() << "cannot make the " << row.name << " here";
    window->showWorking();
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"Dear！无法保存输入文件“", [&] { window->saveInputs(); }},
        {"Dear！无法保存计算书“", [&] { window->workingWindow()->savePdf(); }},
    };
    for (const auto& [says, save] : commands) {
        warnings.clear();
        answers = {path};
        save();
        ASSERT_EQ(warnings.size(), 1u) << says;
        EXPECT_EQ(warnings[0].text, QString::fromUtf8(says) + path + "”（" +
                                        QString::fromUtf8(row.reason) + "），请您检查！");
        struct stat status {};
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0) << says;
        EXPECT_EQ(S_ISREG(status.st_mode), row.isFile) << says;
        if (row.isFile) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), "kept");
        }
    }
}

bool makeReadOnly(const QByteArray& path)
{
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::WriteOnly) && file.write("kept") == 4 &&
           file.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Places, SaveToUnwritablePlace, ::testing::Values(
    UnwritablePlace{"Fifo",     "不是普通文件，是文件夹、设备或管道", [](const QByteArray& p) { return ::mkfifo(p.constData(), 0600) == 0; },     false},
    UnwritablePlace{"Folder",   "不是普通文件，是文件夹、设备或管道", [](const QByteArray& p) { return ::mkdir(p.constData(), 0700) == 0; },      false},
    UnwritablePlace{"Device",   "不是普通文件，是文件夹、设备或管道", [](const QByteArray& p) { return ::mknod(p.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0; }, false},
    UnwritablePlace{"ReadOnly", "文件为只读",                        makeReadOnly,                                                   true}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on
#endif

// A file far larger than any inputs file is refused without reading it all.
TEST_F(InputsCommand, RefusesAFileTooLarge)
{
    QFile file(inFolder("large.csv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray((1 << 20) + 1, 'x'));
    file.close();
    answers = {file.fileName()};
    window->openInputs();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].text.contains(QStringLiteral("文件过大")))
        << warnings[0].text.toStdString();
}

TEST_F(InputsCommand, CancelledDialogsDoNothing)
{
    const DesignInputs before = window->designInputs();
    window->saveInputs();
    window->openInputs();
    EXPECT_EQ(questions, (QStringList{QStringLiteral("保存输入"), QStringLiteral("打开输入")}));
    EXPECT_EQ(window->designInputs(), before);
    EXPECT_TRUE(warnings.empty());
}

// F4 梁端剪力设计值 under a seismic grade: its inputs go to the session,
// whether the window stays open or not, Vb goes into V as if typed, and the
// check and 保存数据 give the grade's line. The beam is a published design
// text's (GB 50010-2010, grade 2, ln 6.9 m, ΣMb 813 kN·m, VGb 110 kN:
// Vb = 251.39 kN).
TEST_F(AddedCommand, BeamEndPutsVbIntoVForTheSeismicCheck)
{
    window->setEdition(Edition::Gb50010_2010);
    window->setSeismicGrade(2);
    for (const auto& [name, text] : {std::pair{"b", "300"},
                                     {"h", "650"},
                                     {"a", "40"},
                                     {"c", "25"},
                                     {"fyv", "300"},
                                     {"s", "100"}})
        combo(name)->setEditText(text);
    // From a list, too: the window's key comes before the list's own F4.
    combo("s")->setFocus();
    press(combo("s"), Qt::Key_F4);
    SideWindow* beamEnd = window->sideWindow("beamEnd");
    ASSERT_NE(beamEnd, nullptr);
    ASSERT_TRUE(beamEnd->isVisible());
    auto* putVb = beamEnd->findChild<QPushButton*>(QStringLiteral("putVb"));
    EXPECT_FALSE(putVb->isEnabled()); // no moments yet
    for (const auto& [name, text] :
         {std::pair{"ln", "6900"}, {"mbl", "-413"}, {"mbr", "400"}, {"vgb", "110"}, {"dl", "20"}})
        QTest::keyClicks(beamEnd->field(name), QString::fromUtf8(text));
    ASSERT_TRUE(putVb->isEnabled());
    beamEnd->close(); // the session keeps the inputs
    press(window.get(), Qt::Key_F4);
    EXPECT_EQ(beamEnd->field("ln")->text(), "6900");
    putVb->click();
    EXPECT_EQ(box("vv")->text(), "251.39");

    click("Command1");
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(shownResults(), (std::array<QString, 3>{"331.28", "0.3351", "0.1185"}));
    click("Command12");
    QFile report(reportPath);
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QString saved = QStringDecoder("GBK").decode(report.readAll());
    EXPECT_TRUE(saved.endsWith(QStringLiteral(
        "  251.39  300  25  300  650  40  331.28  0.3351  0.1185  GB50010-2010  抗震二级\r\n")))
        << saved.toStdString();
}

// F5 剪扭验算: the main window's section, concrete, stirrups and V with its
// own torque; its 保存数据 writes the torsion line. The beam is the
// published example quoted with the torsion check (GB 50010-2002, 300 × 500,
// C30, 2φ8@100, V 85 kN, T 20 kN·m: one outer leg 41.61 mm²). Under GBJ
// 10-89 its checks are not offered, and say why.
TEST_F(AddedCommand, TorsionWindowChecksAndSavesItsLine)
{
    window->setEdition(Edition::Gb50010_2002);
    box("vv")->setText("85");
    for (const auto& [name, text] :
         {std::pair{"b", "300"}, {"h", "500"}, {"c", "30"}, {"fyv", "210"}, {"s", "100"}})
        combo(name)->setEditText(text);
    press(window.get(), Qt::Key_F5);
    SideWindow* torsion = window->sideWindow("torsion");
    ASSERT_NE(torsion, nullptr);
    ASSERT_TRUE(torsion->isVisible());
    QTest::keyClicks(torsion->field("t"), QStringLiteral("20"));
    torsion->findChild<QPushButton*>(QStringLiteral("torsionCheck"))->click();
    EXPECT_TRUE(warnings.empty());
    const auto shown = [&](const char* name) {
        return torsion->findChild<QLineEdit*>(QString::fromUtf8(name))->text();
    };
    EXPECT_EQ(shown("a1req"), "41.61");
    EXPECT_EQ(shown("astlreq"), "416.20");
    EXPECT_EQ(shown("psvmin"), "0.1907");
    torsion->findChild<QPushButton*>(QStringLiteral("saveTorsion"))->click();
    QFile report(reportPath);
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QString saved = QStringDecoder("GBK").decode(report.readAll());
    EXPECT_TRUE(saved.endsWith(QStringLiteral(
        "  85  210  30  300  500  35  20  41.61  0.3351  0.1907  剪扭  GB50010-2002\r\n")))
        << saved.toStdString();

    // An edit clears its results, as the main window's.
    QTest::keyClicks(torsion->field("t"), QStringLiteral("5"));
    EXPECT_EQ(shown("a1req"), "");
    window->setEdition(Edition::Gbj10_89);
    auto* check = torsion->findChild<QPushButton*>(QStringLiteral("torsionCheck"));
    EXPECT_FALSE(check->isEnabled());
    EXPECT_TRUE(check->toolTip().contains(QStringLiteral("GBJ 10-89")))
        << check->toolTip().toStdString();
}

using ContextMenu = AddedCommand;

TEST_F(ContextMenu, ListsTheCommandsWithTheirKeys)
{
    QStringList listed;
    for (const QAction* action : window->contextActions())
        listed << action->text() + u' ' + action->shortcut().toString();
    EXPECT_EQ(listed, (QStringList{"计算过程 F2", "配箍设计 F3", "梁端剪力设计值 F4", "剪扭验算 F5",
                                   "柱受剪 F7", "保存输入… Ctrl+S", "打开输入… Ctrl+O", "帮助 F1",
                                   "上一根梁 PgUp", "下一根梁 PgDown"}));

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
    window->setQuestionAsker(nullptr);
    click("Command11");
    checkWorkedExample();
    click("Command12");
    click("Command11"); // and the asker
    EXPECT_EQ(askedQuestions.size(), 1u);
}
#endif

} // namespace
} // namespace tovrane::ui::test
