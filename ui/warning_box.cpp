#include "ui/warning_box.h"

#include "ui/help_window.h"

#include <QShortcut>

namespace tovrane::ui {

WarningBox::WarningBox(const QString& text, QWidget* parent)
    : QMessageBox(QMessageBox::Warning, QStringLiteral("注意"), text, QMessageBox::Ok, parent)
{
    setWindowModality(Qt::ApplicationModal);
    // A warning repeats what was typed: "<b>240</b>" is shown as typed, never
    // as markup.
    setTextFormat(Qt::PlainText);
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, [this] { showHelp(this); });
}

void showWarningBox(QWidget* parent, const QString& text)
{
    WarningBox(text, parent).exec();
}

} // namespace tovrane::ui
