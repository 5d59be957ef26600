#include "ui/desktop_colours.h"

#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace tovrane::ui {

#ifdef Q_OS_WIN
namespace {
QColor systemColour(int index)
{
    const COLORREF c = GetSysColor(index);
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}
} // namespace

QColor activeBorderColour()
{
    return systemColour(COLOR_ACTIVEBORDER);
}
QColor threeDLightColour()
{
    return systemColour(COLOR_3DLIGHT);
}
#else
QColor activeBorderColour()
{
    return QColor(0xD4, 0xD0, 0xC8);
}
QColor threeDLightColour()
{
    return QColor(0xF1, 0xEF, 0xE2);
}
#endif

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
    if (role == QPalette::Window)
        widget->setAutoFillBackground(true);
}

} // namespace tovrane::ui
