#pragma once

// The window's commands beside its buttons, described once for the desktop
// window and the page: each front end makes its keys, its right-click menu
// (and the phone's bar of buttons) from this table and gives each command
// its action. A command is a row here and its action in each front end.

#include <array>

namespace tovrane::form {

enum class Command {
    Working,
    Design,
    BeamEnd,
    Torsion,
    Column,
    SaveInputs,
    OpenInputs,
    Help,
    PreviousBeam,
    NextBeam
};

struct CommandDescription {
    Command command;
    const char* name; // the page's and the tests' name for it
    const char* text; // as the menu shows it
    const char* key;  // "F2", "Ctrl+S", "PageUp"
    // The one kind of command a waiting warning lets through, as the
    // desktop's box does.
    bool overWarning = false;
    // The page's key where the browser keeps the desktop's (F5 reloads).
    const char* pageKey = nullptr;
};

// clang-format off
inline constexpr std::array kCommands{
    CommandDescription{Command::Working,      "working",      "计算过程",   "F2"},
    CommandDescription{Command::Design,       "design",       "配箍设计",   "F3"},
    // A seismic frame beam's end: its moments, Vb and the hinge zone.
    CommandDescription{Command::BeamEnd,      "beamEnd",      "梁端剪力设计值", "F4"},
    // A beam in shear and torsion.
    CommandDescription{Command::Torsion,      "torsion",      "剪扭验算",   "F5", false, "F8"},
    // A member with axial force (F6 and F7 are the browser's: the address bar, caret browsing).
    CommandDescription{Command::Column,       "column",       "柱受剪",     "F7", false, "F9"},
    CommandDescription{Command::SaveInputs,   "saveInputs",   "保存输入…",  "Ctrl+S"},
    CommandDescription{Command::OpenInputs,   "openInputs",   "打开输入…",  "Ctrl+O"},
    CommandDescription{Command::Help,         "help",         "帮助",       "F1", true},
    // Through a list of beams opened from a file.
    CommandDescription{Command::PreviousBeam, "previousBeam", "上一根梁",   "PageUp"},
    CommandDescription{Command::NextBeam,     "nextBeam",     "下一根梁",   "PageDown"},
};
// clang-format on

// The editions are chosen under this heading, after the commands.
inline constexpr const char* kEditionHeading = "规范";

// The 抗震等级 menu beside it: a frame beam's seismic grade, 0 for none.
inline constexpr const char* kSeismicHeading = "抗震等级";
struct SeismicGradeTitle {
    int grade;
    const char* title; // as the menu offers it
};
inline constexpr std::array<SeismicGradeTitle, 5> kSeismicGradeTitles{{
    {0, "非抗震"},
    {1, "一级"},
    {2, "二级"},
    {3, "三级"},
    {4, "四级"},
}};

} // namespace tovrane::form
