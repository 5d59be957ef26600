#pragma once

// The window's layout as data: every control with its kind, parent, place,
// text, font, colours and tooltip, the entries of the drop-down lists, the
// lines and the keyboard order. Geometry is in twips (1/1440 inch); the
// window builder turns it into pixels.

#include "engine/edition.h"

#include <QRgb>
#include <QString>

#include <span>

namespace tovrane::ui {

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

// 0 stands for the toolkit's standard colour; qRgb() colours are opaque, so
// even black is non-zero.
inline constexpr QRgb kStandardColour = 0;
inline constexpr QRgb kRed = qRgb(0xFF, 0x00, 0x00);
inline constexpr QRgb kDarkBlue = qRgb(0x00, 0x00, 0xC0);
inline constexpr QRgb kMagenta = qRgb(0xFF, 0x00, 0xFF);
inline constexpr QRgb kBlack = qRgb(0x00, 0x00, 0x00);
inline constexpr QRgb kLightBlue = qRgb(0xC0, 0xC0, 0xFF);

struct ControlDescription {
    ControlKind kind;
    const char* name;
    const char* parent; // "form1" or a frame's name
    int left, top, width, height;
    const char* text; // caption, or the text at start
    FontDescription font;
    const char* tooltip = "";
    QRgb textColour = kStandardColour;
    QRgb background = kStandardColour;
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

inline constexpr const char* kWindowName = "form1";
// "Tovrane v2002.09.01    ": the version from the build, four spaces after
// it, then the edition when it is not the default.
QString windowCaption(Edition edition = kDefaultEdition);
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

} // namespace tovrane::ui
