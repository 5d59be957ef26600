#include "ui/warning_box.h"

#include "ui/help_window.h"

#include <QShortcut>

namespace tovrane::ui {

WarningBox::WarningBox(const QString& text, QWidget* parent)
    : QMessageBox(QMessageBox::Warning, QStringLiteral("注意"), text, QMessageBox::Ok, parent)
{
    setWindowModality(Qt::ApplicationModal);
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, [this] { showHelp(this); });
}

void showWarningBox(QWidget* parent, const QString& text)
{
    WarningBox(text, parent).exec();
}

} // namespace tovrane::ui
