// The warning box: its title, icon and single button, and F1 opening the
// program's help over the real modal box.

#include "ui/help_window.h"
#include "ui/warning_box.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

namespace tovrane::ui {
namespace {

const HelpPresenter kNoHelp = [](QWidget*) {};

TEST(WarningBox, IsModalWithTitleIconAndOneOkButton)
{
    const WarningBox box(QStringLiteral("Dear！请您输入V值！"), nullptr, kNoHelp);
    EXPECT_EQ(box.windowTitle(), "注意");
    EXPECT_EQ(box.text(), "Dear！请您输入V值！");
    EXPECT_EQ(box.icon(), QMessageBox::Warning);
    EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
    EXPECT_EQ(box.windowModality(), Qt::ApplicationModal);
}

// Typing "<b>240</b>" into b once showed a bold 240 in the warning.
TEST(WarningBox, ShowsTheTextAsWrittenNeverAsMarkup)
{
    const QString text = QStringLiteral("Dear！b 的输入“<b>240</b>”不是有效数字，请您检查！");
    const WarningBox box(text, nullptr, kNoHelp);
    EXPECT_EQ(box.textFormat(), Qt::PlainText);
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), text);
}

TEST(WarningBox, F1AsksForTheHelpOverTheBox)
{
    std::vector<QWidget*> helpOver;
    WarningBox box(QStringLiteral("Dear！Vu<v 请您调整配筋！"), nullptr,
                   [&](QWidget* over) { helpOver.push_back(over); });
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    QTest::keyClick(&box, Qt::Key_F1);
    EXPECT_EQ(helpOver, std::vector<QWidget*>{&box});
}

TEST(HelpPage, ExplainsTheChecksTheWarningsAndTheCommands)
{
    const QString page = helpPageHtml();
    for (const char* part : {"Vu&lt;v 请您调整配筋", "0.2 / (λ + 1.5)", "λ = aa / h0", "F2", "F3",
                             "Ctrl+S", "Ctrl+O", "计算过程", "配箍设计"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(part))) << part;
}

} // namespace
} // namespace tovrane::ui
