#include "ui/warning_box.h"

#include "ui/help_window.h"

#include <QMessageBox>
#include <QShortcut>

namespace tovrane::ui {

void showWarningBox(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("注意"), text, QMessageBox::Ok, parent);
    box.setWindowModality(Qt::ApplicationModal);
    const auto* help = new QShortcut(QKeySequence::HelpContents, &box);
    QObject::connect(help, &QShortcut::activated, &box, [&box] { showHelp(&box); });
    box.exec();
}

} // namespace tovrane::ui
