#pragma once

#include <QIcon>

namespace tovrane::ui {

// The program's icon, 32 × 32: a white brush-stroke figure at the left and a
// red one at the right on a blue ground.
QIcon appIcon();

} // namespace tovrane::ui
