#pragma once

class QWidget;

namespace tovrane::ui {

// Twips to pixels at 96 pixels per inch, rounded.
int toPixels(int twips);

// Creates every control, line and list of the layout table on the window,
// each with its name as objectName, and sets the keyboard order.
void buildControls(QWidget* form);

} // namespace tovrane::ui
