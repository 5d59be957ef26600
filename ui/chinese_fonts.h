#pragma once

namespace tovrane::ui {

// The window asks for its two Chinese faces by name. Where a machine lacks
// them, Qt substitutes faces with full GB2312 coverage (on Debian the AR PL
// UMing Song and UKai Kai faces). Safe to call more than once.
void installChineseFontSubstitutes();

} // namespace tovrane::ui
