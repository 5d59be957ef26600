#pragma once

#include <QColor>

namespace tovrane::ui {

// Two colours the window takes from the desktop scheme. Windows reports
// them; elsewhere fixed equivalents of the classic grey scheme stand in.
QColor activeBorderColour(); // the window's background
QColor threeDLightColour();  // the separator line inside the calculation panel

} // namespace tovrane::ui
