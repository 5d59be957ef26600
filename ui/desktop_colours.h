#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace tovrane::ui {

// Two colours the window takes from the desktop scheme. Windows reports
// them; elsewhere fixed equivalents of the classic grey scheme stand in.
QColor activeBorderColour(); // the window's background
QColor threeDLightColour();  // the separator line inside the calculation panel

// Gives the widget one colour of its palette; with Window it also paints
// its own background in it.
void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

} // namespace tovrane::ui
