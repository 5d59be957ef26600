#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tovrane {

// The texts of one check's inputs, exactly as typed (untrimmed): the
// fourteen every check reads, each named after its control in the main
// window, then those only a seismic check reads.
struct DesignInputs {
    std::string vv;  // design shear force V, kN
    std::string fyv; // design strength of stirrups and bent-up bars, N/mm²
    std::string c;   // concrete grade, the number after "C"
    std::string b;   // beam width, mm
    std::string h;   // beam height, mm
    std::string a;   // tension bars' resultant to the near face, mm
    std::string hf;  // tension-zone flange height, mm (0: none)
    std::string hff; // compression-zone flange height hf′, mm (0: none)
    std::string n;   // stirrup legs
    std::string d;   // stirrup diameter, mm
    std::string s;   // stirrup spacing, mm
    std::string asb; // bent-up bar area, mm² (0: none)
    std::string sb;  // bend angle of the bent-up bars, degrees
    std::string aa;  // concentrated load to the edge of the support, mm

    std::string seismic; // seismic grade: 0 (none), 1 to 4
    std::string ln;      // clear span, mm
    std::string mbl;     // end moments of the seismic combination, kN·m, hogging
    std::string mbr;     //   negative (left and right end)
    std::string vgb;     // end shear of the gravity load on the simple span, kN
    std::string dl;      // smallest longitudinal bar at the beam end, mm
    std::string rhol;    // its tension steel ratio, %

    std::string t;    // design torque T, kN·m
    std::string bff;  // compression-flange width b′f, mm (empty: none)
    std::string bf;   // tension-flange width bf, mm (empty: none)
    std::string ccor; // the section's face to the stirrups' inner surface, mm
    std::string zeta; // ζ, the longitudinal bars' strength to the stirrups'
    std::string fy;   // the longitudinal bars' design strength, N/mm²
    std::string astl; // the longitudinal torsion bars provided, mm² (empty: not judged)

    std::string nn;        // axial force N by its magnitude, kN
    std::string frame;     // 1: a frame column; 0: another member
    std::string lambda;    // the shear-span ratio λ as typed
    std::string mc;        // the larger end moment, kN·m (λ = M / (V h0))
    std::string hn;        // the column's clear height Hn, mm
    std::string dlmax;     // the largest longitudinal bar, mm
    std::string rhoc;      // the column's total longitudinal steel ratio, %
    std::string mct;       // the end moments of the seismic combination, kN·m:
    std::string mcb;       //   the top and the bottom end, in one direction
    std::string structure; // 1: a frame structure; 0: the frames of another type
    std::string root;      // 1: the bottom end of a column at the base
    std::string corner;    // 1: a corner column
    std::string mcuat;     // the ends' actual flexural capacities, kN·m:
    std::string mcuab;     //   the top and the bottom end

    bool operator==(const DesignInputs&) const = default;
};

// The fourteen inputs every check reads, once converted, in the units of the
// comments above. The number type is double, or Traced when the check writes
// its working.
template <class Num> struct BasicInputNumbers {
    Num vv{}, fyv{}, c{}, b{}, h{}, a{}, hf{}, hff{};
    Num n{}, d{}, s{}, asb{}, sb{}, aa{};
};
using InputNumbers = BasicInputNumbers<double>;

// The converted fields in the order of kInputFields below, for either number
// type, so a field's text and its number are found at the same place.
template <class Num>
inline constexpr std::array<Num BasicInputNumbers<Num>::*, 14> kNumberMembers{
    &BasicInputNumbers<Num>::vv, &BasicInputNumbers<Num>::fyv, &BasicInputNumbers<Num>::c,
    &BasicInputNumbers<Num>::b,  &BasicInputNumbers<Num>::h,   &BasicInputNumbers<Num>::a,
    &BasicInputNumbers<Num>::hf, &BasicInputNumbers<Num>::hff, &BasicInputNumbers<Num>::n,
    &BasicInputNumbers<Num>::d,  &BasicInputNumbers<Num>::s,   &BasicInputNumbers<Num>::asb,
    &BasicInputNumbers<Num>::sb, &BasicInputNumbers<Num>::aa};

// Which checks read a field: every check (a control of the main window), a
// seismic check alone (kept by the window's session beside the controls), a
// check in shear and torsion alone (the F5 window's) or a member with axial
// force (the F7 window's). A column reads dl too.
enum class FieldScope { EveryCheck, Seismic, Torsion, Column };

// One field by name, for the front ends that address inputs by name, with
// how the outputs present it.
struct InputField {
    std::string_view name; // the control's and the CSV column's name
    std::string DesignInputs::*text;
    std::string_view symbol;  // as formulas write it
    std::string_view html;    // the symbol in HTML: "h′<sub>f</sub>"
    std::string_view label;   // what it is, in the book's words
    std::string_view unit;    // empty for a pure number
    const char* opening;      // the text a fresh window opens with
    std::string_view meaning; // the same in English, for --help
    FieldScope scope = FieldScope::EveryCheck;
};

// clang-format off
inline constexpr std::array<InputField, 42> kInputFields{{
    {"vv",   &DesignInputs::vv,   "V",    "V",               "剪力设计值",                          "kN",     "",
     "design shear force"},
    {"fyv",  &DesignInputs::fyv,  "fyv",  "f<sub>yv</sub>",  "箍筋（弯起筋）强度设计值",            "N/mm²",  "210",
     "design strength of the stirrups and bent-up bars"},
    {"c",    &DesignInputs::c,    "C",    "C",               "混凝土强度等级 C",                    "",       "20",
     "concrete grade, the number after C"},
    {"b",    &DesignInputs::b,    "b",    "b",               "梁宽度",                              "mm",     "240",
     "beam width"},
    {"h",    &DesignInputs::h,    "h",    "h",               "梁高度",                              "mm",     "350",
     "beam height"},
    {"a",    &DesignInputs::a,    "a",    "a",               "纵向受拉钢筋合力点至截面近边的距离",  "mm",     "35",
     "tension bars' centroid to the near face"},
    {"hf",   &DesignInputs::hf,   "hf",   "h<sub>f</sub>",   "受拉区翼缘高度",                      "mm",     "0",
     "tension-zone flange height (0: none)"},
    {"hff",  &DesignInputs::hff,  "hf′",  "h′<sub>f</sub>",  "受压区翼缘高度",                      "mm",     "0",
     "compression-zone flange height hf' (0: none)"},
    {"n",    &DesignInputs::n,    "n",    "n",               "箍筋肢数",                            "",       "2",
     "stirrup legs"},
    {"d",    &DesignInputs::d,    "d",    "d",               "箍筋直径",                            "mm",     "8",
     "stirrup diameter"},
    {"s",    &DesignInputs::s,    "s",    "s",               "箍筋间距",                            "mm",     "150",
     "stirrup spacing"},
    {"asb",  &DesignInputs::asb,  "Asb",  "A<sub>sb</sub>",  "弯起筋截面面积",                      "mm²",    "0",
     "bent-up bar area (0: none)"},
    {"sb",   &DesignInputs::sb,   "αs",   "α<sub>s</sub>",   "弯起筋弯起角度",                      "°",      "45",
     "bend angle of the bent-up bars"},
    {"aa",   &DesignInputs::aa,   "aa",   "aa",              "集中荷载到支座或节点边缘的距离",      "mm",     "1000",
     "concentrated load to the edge of the support"},
    {"seismic", &DesignInputs::seismic, "抗震等级", "抗震等级", "抗震等级",               "",       "0",
     "seismic grade: 0 (none), 1, 2, 3 or 4", FieldScope::Seismic},
    {"ln",   &DesignInputs::ln,   "ln",   "l<sub>n</sub>",   "梁净跨",                              "mm",     "",
     "clear span", FieldScope::Seismic},
    {"mbl",  &DesignInputs::mbl,  "Mbl",  "M<sub>b</sub><sup>l</sup>", "梁左端弯矩设计值（负弯矩为负）", "kN·m", "",
     "left end moment of the seismic combination, hogging negative", FieldScope::Seismic},
    {"mbr",  &DesignInputs::mbr,  "Mbr",  "M<sub>b</sub><sup>r</sup>", "梁右端弯矩设计值（负弯矩为负）", "kN·m", "",
     "right end moment of the seismic combination, hogging negative", FieldScope::Seismic},
    {"vgb",  &DesignInputs::vgb,  "VGb",  "V<sub>Gb</sub>",  "重力荷载代表值作用下按简支梁计算的梁端剪力设计值", "kN", "",
     "end shear of the gravity load on the simply supported span", FieldScope::Seismic},
    {"dl",   &DesignInputs::dl,   "dl",   "d<sub>l</sub>",   "纵向钢筋最小直径",                    "mm",     "",
     "smallest longitudinal bar diameter (a beam end's or a column's)", FieldScope::Seismic},
    {"rhol", &DesignInputs::rhol, "ρl",   "ρ<sub>l</sub>",   "梁端纵向受拉钢筋配筋率",              "%",      "",
     "tension steel ratio at the beam end", FieldScope::Seismic},
    {"t",    &DesignInputs::t,    "T",    "T",               "扭矩设计值",                          "kN·m",   "",
     "design torque", FieldScope::Torsion},
    {"bff",  &DesignInputs::bff,  "bf′",  "b′<sub>f</sub>",  "受压区翼缘宽度",                      "mm",     "",
     "compression-flange width bf' (empty: none)", FieldScope::Torsion},
    {"bf",   &DesignInputs::bf,   "bf",   "b<sub>f</sub>",   "受拉区翼缘宽度",                      "mm",     "",
     "tension-flange width (empty: none)", FieldScope::Torsion},
    {"ccor", &DesignInputs::ccor, "ccor", "c<sub>cor</sub>", "截面边缘至箍筋内表面的距离",          "mm",     "25",
     "section face to the stirrups' inner surface", FieldScope::Torsion},
    {"zeta", &DesignInputs::zeta, "ζ",    "ζ",               "受扭纵筋与箍筋的配筋强度比",          "",       "1.2",
     "longitudinal-to-stirrup strength ratio", FieldScope::Torsion},
    {"fy",   &DesignInputs::fy,   "fy",   "f<sub>y</sub>",   "受扭纵筋强度设计值",                  "N/mm²",  "300",
     "design strength of the longitudinal torsion bars", FieldScope::Torsion},
    {"astl", &DesignInputs::astl, "Astl", "A<sub>stl</sub>", "受扭纵筋截面面积",                    "mm²",    "",
     "longitudinal torsion bars provided (empty: not judged)", FieldScope::Torsion},
    {"nn",   &DesignInputs::nn,   "N",    "N",               "轴向力设计值",                        "kN",     "",
     "axial force, by its magnitude (the check says compression or tension)", FieldScope::Column},
    {"frame", &DesignInputs::frame, "frame", "frame",        "框架柱（1）或其他构件（0）",          "",       "1",
     "1: a frame column; 0: another member", FieldScope::Column},
    {"lambda", &DesignInputs::lambda, "λ", "λ",              "剪跨比",                              "",       "",
     "shear-span ratio as typed", FieldScope::Column},
    {"mc",   &DesignInputs::mc,   "M",    "M",               "柱端较大弯矩设计值",                  "kN·m",   "",
     "larger end moment (lambda = M / (V h0))", FieldScope::Column},
    {"hn",   &DesignInputs::hn,   "Hn",   "H<sub>n</sub>",   "柱净高",                              "mm",     "",
     "column's clear height", FieldScope::Column},
    {"dlmax", &DesignInputs::dlmax, "dl,max", "d<sub>l,max</sub>", "纵向钢筋最大直径",             "mm",     "",
     "largest longitudinal bar diameter", FieldScope::Column},
    {"rhoc", &DesignInputs::rhoc, "ρc",   "ρ<sub>c</sub>",   "全部纵向钢筋配筋率",                  "%",      "",
     "column's total longitudinal steel ratio", FieldScope::Column},
    {"mct",  &DesignInputs::mct,  "Mct",  "M<sub>c</sub><sup>t</sup>", "柱上端弯矩设计值",         "kN·m",   "",
     "top end moment of the seismic combination", FieldScope::Column},
    {"mcb",  &DesignInputs::mcb,  "Mcb",  "M<sub>c</sub><sup>b</sup>", "柱下端弯矩设计值",         "kN·m",   "",
     "bottom end moment of the seismic combination, same direction", FieldScope::Column},
    {"structure", &DesignInputs::structure, "structure", "structure", "框架结构（1）或其他结构类型中的框架（0）", "", "1",
     "1: a frame structure; 0: the frames of another structure type", FieldScope::Column},
    {"root", &DesignInputs::root, "root", "root",            "底层柱下端（1）",                     "",       "0",
     "1: the bottom end of a column at the base", FieldScope::Column},
    {"corner", &DesignInputs::corner, "corner", "corner",    "角柱（1）",                           "",       "0",
     "1: a corner column", FieldScope::Column},
    {"mcuat", &DesignInputs::mcuat, "Mcuat", "M<sub>cua</sub><sup>t</sup>", "柱上端实配受弯承载力", "kN·m", "",
     "top end's actual flexural capacity", FieldScope::Column},
    {"mcuab", &DesignInputs::mcuab, "Mcuab", "M<sub>cua</sub><sup>b</sup>", "柱下端实配受弯承载力", "kN·m", "",
     "bottom end's actual flexural capacity", FieldScope::Column},
}};

// The fields every check reads come first, in the order of
// BasicInputNumbers's members.
inline constexpr std::size_t kEveryCheckFields = kNumberMembers<double>.size();
constexpr bool everyCheckFieldsFirst()
{
    for (std::size_t i = 0; i < kInputFields.size(); ++i) {
        if ((kInputFields[i].scope == FieldScope::EveryCheck) != (i < kEveryCheckFields))
            return false;
    }
    return true;
}
static_assert(everyCheckFieldsFirst(), "the fields every check reads come first");
// Those fields alone: the main window's fourteen input controls.
inline constexpr std::span<const InputField, kEveryCheckFields> kEveryCheckInputFields{
    kInputFields.data(), kEveryCheckFields};
// clang-format on

// The texts as views, in the order of kInputFields: all a check
// reads of its inputs, so a caller whose texts lie elsewhere (a batch's
// line) points at them instead of copying each.
using InputTexts = std::array<std::string_view, kInputFields.size()>;
InputTexts textsOf(const DesignInputs& inputs);
DesignInputs inputsOf(const InputTexts& texts);

// A field's place in kInputFields, and so in InputTexts; worked out while
// compiling, where a field not in the table is an error.
consteval std::size_t inputIndex(std::string DesignInputs::*text)
{
    std::size_t i = 0;
    while (kInputFields[i].text != text)
        ++i;
    return i;
}

std::optional<InputField> findInputField(std::string_view name);
// The same field's place in kInputFields, and so in InputTexts.
std::optional<std::size_t> findInputIndex(std::string_view name);

// The field a mistyped name most likely means: its symbol ("V" for vv,
// "hf′" or "hf'" for hff) or its name in another case ("B" for b).
std::optional<InputField> likelyInputField(std::string_view name);

// The texts a fresh window opens with: every list at its first shown entry,
// no shear force typed yet.
DesignInputs openingInputs();

// Never defined: a name no field has calls it, which stops the build.
const char* noSuchInputField();

// A field's opening text, by the field's name, looked up as the code is
// built.
consteval const char* openingText(std::string_view name)
{
    for (const InputField& field : kInputFields) {
        if (field.name == name)
            return field.opening;
    }
    return noSuchInputField();
}

} // namespace tovrane
