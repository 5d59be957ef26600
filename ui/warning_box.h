#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

namespace tovrane::ui {

// The one message box of the program: title "注意", the warning icon, a
// single OK button, application-modal. F1 while it is open shows the
// program's help.
class WarningBox : public QMessageBox {
    Q_OBJECT
public:
    WarningBox(const QString& text, QWidget* parent);
};

// Shows a WarningBox and returns once the user has closed it.
void showWarningBox(QWidget* parent, const QString& text);

// How the window shows a warning and waits for it to be closed; tests put a
// recorder in place of the modal box.
using WarningPresenter = std::function<void(const QString& text)>;

} // namespace tovrane::ui
