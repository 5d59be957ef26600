#include "ui/app_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tovrane::ui {

void paintAppIcon(QPainter& painter, qreal side)
{
    painter.save();
    painter.scale(side / 32, side / 32);
    painter.fillRect(QRectF(0, 0, 32, 32), QColor(0x00, 0x00, 0x80));
    painter.setRenderHint(QPainter::Antialiasing);

    // A white stroke like a standing figure, brushed top to bottom.
    QPainterPath white;
    white.moveTo(9, 4);
    white.cubicTo(5, 10, 12, 14, 8, 20);
    white.cubicTo(6, 24, 10, 27, 13, 28);
    painter.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(white);

    // A red stroke answering it on the right.
    QPainterPath red;
    red.moveTo(24, 5);
    red.cubicTo(19, 11, 27, 15, 22, 21);
    red.cubicTo(20, 24, 23, 27, 27, 28);
    painter.setPen(QPen(QColor(0xFF, 0x00, 0x00), 3.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(red);
    painter.restore();
}

QIcon appIcon()
{
    QPixmap pixmap(32, 32);
    QPainter painter(&pixmap);
    paintAppIcon(painter, 32);
    painter.end();
    return QIcon(pixmap);
}

} // namespace tovrane::ui
