#pragma once

#include <QIcon>

class QPainter;

namespace tovrane::ui {

// The program's design: a white brush-stroke figure at the left and a red
// one at the right on a blue ground, drawn into a square of the given side
// (pixels) from its 32 × 32 original.
void paintAppIcon(QPainter& painter, qreal side);

// The program's icon, 32 × 32.
QIcon appIcon();

} // namespace tovrane::ui
