#pragma once

// The window's layout as the page reads it once, in JSON: the control table,
// its lists, lines, keyboard order and column, the editions and commands,
// the windows of checks and F4, and the texts the page shows of its own.
// assemble.mjs puts it into the page, so the window is drawn before the
// module is in.

#include <string>

namespace tovrane::web {

std::string pageLayout();

} // namespace tovrane::web
