#pragma once

#include <QString>

class QWidget;

namespace tovrane::ui {

// The program's own help: what each input means, the two checks with their
// formulas, and what each warning asks the engineer to change. Shown modally
// over the given window until closed.
void showHelp(QWidget* parent);

// The page the help shows (HTML).
QString helpPageHtml();

} // namespace tovrane::ui
