#include "form/control_table.h"

#include "engine/check_rules.h"

#include "tovrane_version.h"

#include <array>
#include <string_view>
#include <vector>

namespace tovrane::form {

std::string windowCaption(Edition edition)
{
    // The edition is always named, so no result is read against another.
    return "Tovrane v" + std::string(kCaptionVersion) + "    " + std::string(editionTitle(edition));
}

namespace {

using enum ControlKind;

// A list's entries from the texts of a table's rows, the steels' or the
// grades' (literals, so each ends in a NUL).
template <class Row, std::size_t N>
constexpr std::array<const char*, N> listTexts(const std::array<Row, N>& rows)
{
    std::array<const char*, N> texts{};
    for (std::size_t i = 0; i < N; ++i)
        texts[i] = rows[i].text.data();
    return texts;
}

// clang-format off
constexpr std::array kControls{
    // kind        name         parent    left  top   width height text            font        tooltip
    ControlDescription{Frame,      "Frame1",    "form1",  480,  240,  7455, 1695, "公共参数",     kSong9, "", kRed},
    ControlDescription{Frame,      "Frame2",    "form1",  480,  2160, 7455, 2535, "计算界面",     kSong9, "", kRed},
    ControlDescription{Frame,      "Frame5",    "form1",  480,  4800, 7455, 735,  "系统按钮",     kSong9, "", kRed},

    // Common parameters, row by row.
    ControlDescription{Label,      "Label3",    "Frame1", 600,  360,  255,  255,  "V=",          kSong10_5, "剪力设计值", kBlack},
    ControlDescription{TextBox,    "vv",        "Frame1", 960,  240,  975,  405,  openingText("vv"), kSong14_25},
    ControlDescription{Label,      "Label33",   "Frame1", 2040, 360,  255,  255,  "KN",          kSong10_5},
    ControlDescription{Label,      "Label10",   "Frame1", 2880, 360,  255,  255,  "b=",          kSong10_5, "梁宽度"},
    ControlDescription{ComboBox,   "b",         "Frame1", 3120, 240,  975,  405,  openingText("b"), kSong14_25},
    ControlDescription{Label,      "Label31",   "Frame1", 4200, 360,  375,  255,  "mm",          kSong10_5},
    ControlDescription{Label,      "Label2",    "Frame1", 5160, 360,  735,  255,  "肢数n=",       kSong10_5},
    ControlDescription{ComboBox,   "n",         "Frame1", 5880, 240,  855,  405,  openingText("n"), kSong14_25},
    ControlDescription{Label,      "Label8",    "Frame1", 480,  840,  495,  255,  "fyv=",        kSong10_5, "箍筋强度设计值"},
    ControlDescription{ComboBox,   "fyv",       "Frame1", 960,  720,  975,  405,  openingText("fyv"), kSong14_25},
    ControlDescription{Label,      "Label13",   "Frame1", 2040, 840,  615,  255,  "N/mm2",       kSong10_5},
    ControlDescription{Label,      "Label20",   "Frame1", 2880, 840,  375,  255,  "h=",          kSong10_5, "梁高度"},
    ControlDescription{ComboBox,   "h",         "Frame1", 3120, 720,  975,  405,  openingText("h"), kSong14_25},
    ControlDescription{Label,      "Label32",   "Frame1", 4200, 840,  375,  255,  "mm",          kSong10_5},
    ControlDescription{Label,      "Label4",    "Frame1", 5160, 840,  735,  255,  "直径d=",       kSong10_5},
    ControlDescription{ComboBox,   "d",         "Frame1", 5880, 720,  855,  405,  openingText("d"), kSong14_25},
    ControlDescription{Label,      "Label12",   "Frame1", 6840, 840,  375,  255,  "mm",          kSong10_5},
    ControlDescription{Label,      "Label14",   "Frame1", 600,  1320, 375,  375,  "砼C",          kSong10_5, "砼强度等级"},
    ControlDescription{ComboBox,   "c",         "Frame1", 960,  1200, 975,  405,  openingText("c"), kSong14_25},
    ControlDescription{Label,      "Label7",    "Frame1", 2880, 1320, 255,  375,  "a=",          kSong10_5, "纵向受拉钢筋合力点至截面近边的距离"},
    ControlDescription{ComboBox,   "a",         "Frame1", 3120, 1200, 975,  405,  openingText("a"), kSong14_25},
    ControlDescription{Label,      "Label11",   "Frame1", 4200, 1320, 375,  255,  "mm",          kSong10_5},
    ControlDescription{Label,      "Label9",    "Frame1", 5160, 1320, 735,  375,  "间距s=",       kSong10_5},
    ControlDescription{ComboBox,   "s",         "Frame1", 5880, 1200, 855,  405,  openingText("s"), kSong14_25},
    ControlDescription{Label,      "Label15",   "Frame1", 6840, 1320, 375,  255,  "mm",          kSong10_5},

    // Calculation panel: bent-up bars and flanges left of Line2, the load distance right of it.
    ControlDescription{Label,      "Label36",   "Frame2", 480,  360,  1215, 255,  "弯起筋Asb=",   kSong10_5, "弯起筋面积"},
    ControlDescription{ComboBox,   "asb",       "Frame2", 1560, 240,  975,  360,  openingText("asb"), kSong12},
    ControlDescription{Label,      "Label37",   "Frame2", 2640, 360,  375,  255,  "mm2",         kSong10_5},
    ControlDescription{Label,      "Label35",   "Frame2", 3240, 360,  495,  255,  "hf'=",        kSong10_5, "T、工形截面受压区的翼缘高度 "},
    ControlDescription{ComboBox,   "hff",       "Frame2", 3720, 240,  975,  405,  openingText("hff"), kSong14_25},
    ControlDescription{Label,      "Label38",   "Frame2", 4800, 360,  375,  255,  "mm",          kSong10_5},
    ControlDescription{Label,      "Label1",    "Frame2", 5400, 240,  1575, 495,  "集中荷载到支座或节点边缘距离", kSong10_5},
    ControlDescription{Label,      "Label43",   "Frame2", 480,  840,  1095, 255,  "弯起角度为",   kSong10_5, "弯起筋弯起的角度"},
    ControlDescription{ComboBox,   "sb",        "Frame2", 1560, 720,  975,  405,  openingText("sb"), kSong14_25},
    ControlDescription{Label,      "Label42",   "Frame2", 2640, 720,  135,  255,  "0",           kSong10_5},
    ControlDescription{Label,      "Label34",   "Frame2", 3240, 840,  495,  255,  "hf=",         kSong10_5, "T、工形截面受拉区的翼缘高度 "},
    ControlDescription{ComboBox,   "hf",        "Frame2", 3720, 720,  975,  405,  openingText("hf"), kSong14_25},
    ControlDescription{Label,      "Label39",   "Frame2", 4800, 840,  375,  255,  "mm",          kSong10_5},
    ControlDescription{ComboBox,   "aa",        "Frame2", 5520, 720,  1215, 405,  openingText("aa"), kSong14_25},
    ControlDescription{Label,      "Label6",    "Frame2", 6840, 840,  375,  255,  "mm",          kSong10_5},
    ControlDescription{PushButton, "Command1",  "Frame2", 600,  1320, 3135, 495,  checkKindTitle(CheckKind::General).data(), kSong12, "按此钮进行一般矩形、T形和工子形梁的配箍计算"},
    ControlDescription{PushButton, "Command3",  "Frame2", 3960, 1320, 2775, 495,  checkKindTitle(CheckKind::Concentrated).data(), kSong12, "按此钮进行集中荷载作用下矩形梁的配箍计算"},
    ControlDescription{Label,      "Label26",   "Frame2", 600,  2160, 375,  255,  "Vu=",         kSong9, "所选箍筋能承受的最大剪力"},
    ControlDescription{ResultBox,  "vu",        "Frame2", 960,  2040, 1095, 375,  "",            kSong14_25},
    ControlDescription{Label,      "Label5",    "Frame2", 2280, 2160, 255,  255,  "KN",          kSong10_5},
    ControlDescription{Label,      "Label17",   "Frame2", 2760, 2160, 615,  255,  "ρsv=",        kSong9, "配箍率"},
    ControlDescription{ResultBox,  "psv",       "Frame2", 3240, 2040, 1095, 375,  "",            kSong14_25},
    ControlDescription{Label,      "Label40",   "Frame2", 4440, 2160, 255,  255,  "%",           kSong9},
    ControlDescription{Label,      "Label18",   "Frame2", 4800, 2160, 1095, 255,  "ρsvmin=",     kSong9, "最小配箍率"},
    ControlDescription{ResultBox,  "psvmin",    "Frame2", 5640, 2040, 1095, 375,  "",            kSong14_25},
    ControlDescription{Label,      "Label16",   "Frame2", 6840, 2160, 255,  255,  "%",           kSong9},

    // System buttons.
    ControlDescription{PushButton, "Command10", "Frame5", 960,  240,  1150, 375,  "清除结果",     kSong12, "清除界面上的计算结果"},
    ControlDescription{PushButton, "Command11", "Frame5", 2400, 240,  1695, 375,  "建立文本文件", kSong12, "建立计算结果文件c:\\My Documents\\Tovrane书.txt"},
    ControlDescription{PushButton, "Command12", "Frame5", 4320, 240,  1150, 375,  "保存数据",     kSong12, "保存此次计算结果到c:\\My Documents\\Tovrane书.txt"},
    ControlDescription{PushButton, "Command13", "Frame5", 5640, 240,  1095, 375,  "计算书",       kSong12, "打开windows的记事本后请再打开计算结果文件c:\\My Documents\\Tovrane书.txt"},

    // Footer. The clock comes last so that it is drawn above the credit lines it overlaps.
    ControlDescription{Label,      "Label23",   "form1",  840,  5880, 7335, 255,  "程序设计：Tovrane 开发组（Praxen 结构软件工作室）", kSong9, "", kDarkBlue},
    ControlDescription{Label,      "Label24",   "form1",  2400, 6120, 7335, 255,  "联系：support@praxen.example", kSong9, "", kDarkBlue},
    ControlDescription{Label,      "Label30",   "form1",  1080, 6360, 2175, 255,  "Praxen 荣誉出品", kKai10_5, "", kMagenta},
    ControlDescription{Label,      "Label29",   "form1",  3960, 6360, 5295, 375,  "路漫漫其修远兮，吾将上下而求索！", kKai10_5, "", kMagenta},
    ControlDescription{Label,      "lbt",       "form1",  6600, 6000, 855,  255,  "",            kSong10_5, "", kStandardColour, kLightBlue},
};

constexpr std::array<const char*, 3> kFyv{"210", "310", "360"};
constexpr auto kGrades = listTexts(ConcreteGradeTable); // the default edition's
constexpr std::array<const char*, 16> kWidths{"120", "150", "200", "240", "250", "300", "350", "400", "500", "550", "600", "700", "800", "900", "1000", "1200"};
constexpr std::array<const char*, 24> kHeights{"100", "150", "200", "250", "300", "350", "400", "450", "500", "550", "600", "650", "700", "750", "800", "850", "900", "1000", "70", "80", "90", "110", "120", "130"};
constexpr std::array<const char*, 6>  kCovers{"35", "40", "60", "70", "15", "20"};
constexpr std::array<const char*, 2>  kLegs{"2", "4"};
constexpr std::array<const char*, 6>  kDiameters{"4", "6", "8", "10", "12", "14"};
constexpr std::array<const char*, 5>  kSpacings{"100", "150", "200", "250", "300"};
// One bar, two bars and four bars of 16, 18, 20, 22 and 25 mm.
constexpr std::array<const char*, 16> kBentUpAreas{"0", "201.1", "254.5", "314.2", "380.1", "490.9", "402", "509", "628", "760", "982", "804", "1017", "1256", "1520", "1964"};
constexpr std::array<const char*, 4>  kBendAngles{"30", "45", "60", "75"};
constexpr std::array<const char*, 18> kFlangeHeights{"0", "60", "70", "80", "90", "100", "110", "120", "150", "180", "200", "250", "300", "350", "400", "500", "600", "700"};
constexpr std::array<const char*, 12> kLoadDistances{"600", "900", "1000", "1200", "1500", "1800", "2000", "2100", "2400", "2500", "2700", "3000"};

constexpr std::array kLists{
    ListDescription{"fyv", kFyv},
    ListDescription{"c",   kGrades},
    ListDescription{"b",   kWidths},
    ListDescription{"h",   kHeights},
    ListDescription{"a",   kCovers},
    ListDescription{"n",   kLegs},
    ListDescription{"d",   kDiameters},
    ListDescription{"s",   kSpacings},
    ListDescription{"asb", kBentUpAreas},
    ListDescription{"sb",  kBendAngles},
    ListDescription{"hff", kFlangeHeights},
    ListDescription{"hf",  kFlangeHeights},
    ListDescription{"aa",  kLoadDistances},
};

constexpr std::array kLines{
    LineDescription{"Line1", "form1",  360,  5760, 8040, 5760, LineColour::Red},
    LineDescription{"Line2", "Frame2", 5160, 120,  5160, 1320, LineColour::ThreeDLight},
};

constexpr std::array kTabOrder{
    "vv", "fyv", "c", "b", "h", "a", "n", "d", "s", "asb", "sb", "hff", "hf",
    "Command1", "aa", "Command3", "Command10", "Command11", "Command12", "Command13",
    "psvmin", "psv", "vu",
};

// The force, the materials, the section and the stirrups; then the flanges,
// the bent-up bars and the load distance, the checks and their results.
constexpr std::array kColumnRows{
    // control      label      unit
    ColumnRow{"vv",        "Label3",  "Label33"},
    ColumnRow{"fyv",       "Label8",  "Label13"},
    ColumnRow{"c",         "Label14"},
    ColumnRow{"b",         "Label10", "Label31"},
    ColumnRow{"h",         "Label20", "Label32"},
    ColumnRow{"a",         "Label7",  "Label11"},
    ColumnRow{"n",         "Label2"},
    ColumnRow{"d",         "Label4",  "Label12"},
    ColumnRow{"s",         "Label9",  "Label15"},
    ColumnRow{"hff",       "Label35", "Label38"},
    ColumnRow{"hf",        "Label34", "Label39"},
    ColumnRow{"asb",       "Label36", "Label37"},
    ColumnRow{"sb",        "Label43", "Label42"},
    ColumnRow{"aa",        "Label1",  "Label6"},
    ColumnRow{"Command1"},
    ColumnRow{"Command3"},
    ColumnRow{"vu",        "Label26", "Label5"},
    ColumnRow{"psv",       "Label17", "Label40"},
    ColumnRow{"psvmin",    "Label18", "Label16"},
    ColumnRow{"Command10"},
    ColumnRow{"Command11"},
    ColumnRow{"Command12"},
    ColumnRow{"Command13"},
};
// clang-format on

} // namespace

std::span<const ControlDescription> controls()
{
    return kControls;
}
std::span<const ListDescription> lists()
{
    return kLists;
}
namespace {

// The texts of a table's rows (literals, so each ends in a NUL).
template <class Row> std::vector<const char*> rowTexts(std::span<const Row> rows)
{
    std::vector<const char*> texts;
    for (const Row& row : rows)
        texts.push_back(row.text.data());
    return texts;
}

// What each edition's rules give the lists: the grades of its table where
// they are not the default edition's, and the stirrup steels it lists.
struct EditionLists {
    std::vector<std::vector<const char*>> entries;
    std::vector<EditionListDescription> lists;

    EditionLists()
    {
        const EditionRule& standard = editionRule(kDefaultEdition);
        entries.reserve(2 * kEditionRules.size()); // the spans below point into it
        for (const EditionRule& rule : kEditionRules) {
            if (rule.grades.data() != standard.grades.data())
                lists.push_back({rule.edition, "c", entries.emplace_back(rowTexts(rule.grades))});
            if (!rule.stirrupSteels.empty())
                lists.push_back(
                    {rule.edition, "fyv", entries.emplace_back(rowTexts(rule.stirrupSteels))});
        }
    }
};

const EditionLists& editionListsOfRules()
{
    static const EditionLists made;
    return made;
}

} // namespace

std::span<const EditionListDescription> editionLists()
{
    return editionListsOfRules().lists;
}
std::span<const char* const> listEntries(const char* comboBox, Edition edition)
{
    const std::string_view name = comboBox;
    for (const EditionListDescription& list : editionLists()) {
        if (list.edition == edition && name == list.comboBox)
            return list.entries;
    }
    for (const ListDescription& list : kLists) {
        if (name == list.comboBox)
            return list.entries;
    }
    return {};
}
std::span<const LineDescription> lines()
{
    return kLines;
}
std::span<const char* const> tabOrder()
{
    return kTabOrder;
}
std::span<const ColumnRow> columnRows()
{
    return kColumnRows;
}

} // namespace tovrane::form
