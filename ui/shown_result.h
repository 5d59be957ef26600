#pragma once

#include "form/session.h"

class QLineEdit;

namespace tovrane::ui {

// A result into its box: the text, in the warning colour where a warning of
// the check was about it, which stays so once the warning has closed.
void paintResult(QLineEdit* box, const form::ShownResult& shown);

} // namespace tovrane::ui
