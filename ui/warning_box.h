#pragma once

#include "ui/seams.h"

#include <QMessageBox>
#include <QString>

namespace tovrane::ui {

// The one message box of the program: title "注意", the warning icon, a
// single OK button, application-modal, the text shown as written. F1 while
// it is open shows the program's help through the given presenter.
class WarningBox : public QMessageBox {
    Q_OBJECT
public:
    WarningBox(const QString& text, QWidget* parent, HelpPresenter help);
};

// Shows a WarningBox and returns once the user has closed it.
void showWarningBox(QWidget* parent, const QString& text, const HelpPresenter& help);

} // namespace tovrane::ui
