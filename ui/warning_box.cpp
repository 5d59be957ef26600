#include "ui/warning_box.h"

#include <QShortcut>

namespace tovrane::ui {

WarningBox::WarningBox(const QString& text, QWidget* parent, HelpPresenter help)
    : QMessageBox(QMessageBox::Warning, QStringLiteral("注意"), text, QMessageBox::Ok, parent)
{
    setWindowModality(Qt::ApplicationModal);
    // A warning repeats what was typed: "<b>240</b>" is shown as typed, never
    // as markup.
    setTextFormat(Qt::PlainText);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            [this, help = std::move(help)] { help(this); });
}

void showWarningBox(QWidget* parent, const QString& text, const HelpPresenter& help)
{
    WarningBox(text, parent, help).exec();
}

} // namespace tovrane::ui
