#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace tovrane::ui {

// Shows one warning and returns once the user has closed it. The window
// reaches every message through this, so tests can put a recorder in place
// of the modal box.
using WarningPresenter = std::function<void(const QString& text)>;

// The one message box of the program: title "注意", the warning icon, a
// single OK button, application-modal. F1 opens the program's help.
void showWarningBox(QWidget* parent, const QString& text);

} // namespace tovrane::ui
