#pragma once

// The book's two faces: a Latin serif for symbols, numbers and formulas, and
// a Chinese serif (Song) for the words. Each list falls back from the faces
// Debian ships to those Windows and macOS ship; Latin text takes the first
// face that has it and Chinese text falls through to a Song face.

#include <string_view>

namespace tovrane::book {

// For a stylesheet.
inline constexpr std::string_view kBookFacesCss =
    R"("DejaVu Serif", "Times New Roman", "AR PL UMing CN", "AR PL SungtiL GB", )"
    R"("Noto Serif CJK SC", "SimSun", "Songti SC", serif)";

// The two faces by name, for a toolkit that takes a list of families. Qt's
// SVG renderer takes one family only: the drawing names the Latin face and
// leaves Chinese to the font fallback; a browser takes the page's list.
inline constexpr std::string_view kLatinFace = "DejaVu Serif";
inline constexpr std::string_view kChineseFace = "AR PL UMing CN";

} // namespace tovrane::book
