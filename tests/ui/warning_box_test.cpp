// The warning box: its title, icon and single button, and F1 opening the
// program's help over the real modal box.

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

// Runs `inspect` on the active modal widget once one other than `under` is open.
void whenModalOpens(std::function<void(QWidget*)> inspect, const QWidget* under = nullptr)
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, inspect, under] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != under) {
            poll->stop();
            poll->deleteLater();
            inspect(modal);
        }
    });
    poll->start();
}

TEST(WarningBox, IsModalWithTitleIconAndOneOkButton)
{
    const WarningBox box(QStringLiteral("Dear！请您输入V值！"), nullptr);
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
    const WarningBox box(text, nullptr);
    EXPECT_EQ(box.textFormat(), Qt::PlainText);
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), text);
}

TEST(WarningBox, F1OpensTheHelp)
{
    QString helpText;
    whenModalOpens([&](QWidget* box) {
        (void)QTest::qWaitForWindowActive(box);
        whenModalOpens(
            [&, box](QWidget* help) {
                if (auto* browser = help->findChild<QTextBrowser*>())
                    helpText = browser->toPlainText();
                qobject_cast<QDialog*>(help)->reject();
                qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
            },
            box);
        QTest::keyClick(box, Qt::Key_F1);
    });
    showWarningBox(nullptr, QStringLiteral("Dear！Vu<v 请您调整配筋！"));
    EXPECT_TRUE(helpText.contains(QStringLiteral("Vu<v 请您调整配筋"))) << helpText.toStdString();
    EXPECT_TRUE(helpText.contains(QStringLiteral("0.2 / (λ + 1.5)")));
}

} // namespace
} // namespace tovrane::ui
