#pragma once

#include <QHash>
#include <QString>

class QWidget;

namespace tovrane::ui {

// Twips to pixels at 96 pixels per inch, rounded.
int toPixels(int twips);

// Every widget the builder made, by control name.
using ControlMap = QHash<QString, QWidget*>;

// Creates every control, line and list of the layout table on the window,
// each with its name as objectName, and sets the keyboard order.
ControlMap buildControls(QWidget* form);

} // namespace tovrane::ui
