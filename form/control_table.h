#pragma once

// The window's layout as data: every control with its kind, parent, place,
// text, font, colours and tooltip, the entries of the drop-down lists, the
// lines, the keyboard order and the one column a narrow screen shows.
// Geometry is in twips (1/1440 inch). Standard C++ only: the desktop window
// and the browser page are both built from it.

#include "engine/edition.h"

#include <cstdint>
#include <span>
#include <string>

namespace tovrane::form {

// An opaque colour as 0xFFRRGGBB, the layout of Qt's QRgb.
using Rgb = std::uint32_t;
constexpr Rgb rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    return 0xFF000000u | (red << 16) | (green << 8) | blue;
}

enum class ControlKind { Frame, Label, TextBox, ResultBox, ComboBox, PushButton };

struct FontDescription {
    const char* face; // asked for by name; substitutes cover machines without it
    double points;
    bool italic = false;
};

inline constexpr FontDescription kSong9{"宋体", 9};
inline constexpr FontDescription kSong10_5{"宋体", 10.5};
inline constexpr FontDescription kSong12{"宋体", 12};
inline constexpr FontDescription kSong14_25{"宋体", 14.25};
inline constexpr FontDescription kKai10_5{"楷体_GB2312", 10.5, true};

// 0 stands for the toolkit's standard colour; rgb() colours are opaque, so
// even black is non-zero.
inline constexpr Rgb kStandardColour = 0;
inline constexpr Rgb kRed = rgb(0xFF, 0x00, 0x00);
inline constexpr Rgb kDarkBlue = rgb(0x00, 0x00, 0xC0);
inline constexpr Rgb kMagenta = rgb(0xFF, 0x00, 0xFF);
inline constexpr Rgb kBlack = rgb(0x00, 0x00, 0x00);
inline constexpr Rgb kLightBlue = rgb(0xC0, 0xC0, 0xFF);
// A result a warning was about stays in the frames' red once the box closed.
inline constexpr Rgb kMarkedResultColour = kRed;

struct ControlDescription {
    ControlKind kind;
    const char* name;
    const char* parent; // "form1" or a frame's name
    int left, top, width, height;
    const char* text; // caption, or the text at start
    FontDescription font;
    const char* tooltip = "";
    Rgb textColour = kStandardColour;
    Rgb background = kStandardColour;
};

struct ListDescription {
    const char* comboBox;
    std::span<const char* const> entries; // shown in this order, unsorted
};

enum class LineColour { Red, ThreeDLight };

struct LineDescription {
    const char* name;
    const char* parent;
    int x1, y1, x2, y2;
    LineColour colour;
};

// The entries a list offers under an edition other than the default, in
// place of its own.
struct EditionListDescription {
    Edition edition;
    const char* comboBox;
    std::span<const char* const> entries;
};

// A row of the window laid out in one column, as a phone shows it: a control
// of a frame with the label that names it and the label that gives its unit
// (none for a button, or an input without a unit).
struct ColumnRow {
    const char* control;
    const char* label = nullptr;
    const char* unit = nullptr;
};

inline constexpr const char* kWindowName = "form1";
// "Tovrane v2002.09.01    GBJ 10-89": the version from the build, four
// spaces after it, then the edition.
std::string windowCaption(Edition edition = kDefaultEdition);
inline constexpr int kClientWidth = 8385;
inline constexpr int kClientHeight = 6690;
inline constexpr int kTwipsPerPixel = 15; // at 96 pixels per inch

// Parents come before their children.
std::span<const ControlDescription> controls();
std::span<const ListDescription> lists();
std::span<const EditionListDescription> editionLists();
// The entries of a list under an edition: the edition's own, else the list's.
std::span<const char* const> listEntries(const char* comboBox, Edition edition);
std::span<const LineDescription> lines();
// The controls the Tab key visits, in order, starting at the focus control.
std::span<const char* const> tabOrder();
// Every control of every frame, labels included, once: each frame's rows top
// to bottom, the force first and the report buttons last.
std::span<const ColumnRow> columnRows();

} // namespace tovrane::form
