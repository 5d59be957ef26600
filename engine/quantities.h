#pragma once

// Every quantity a check works out, a row each: the name the outputs print
// (--explain, --json), the symbol formulas write, its notation in HTML, what
// it is in the book's words, its unit and how it is shown. The engine, the
// working, the book, the command line and the page all read these rows; a
// quantity is named by its enum, so a misspelled one does not compile.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tovrane {

enum class Quantity : std::uint8_t {
    fc,
    ft,
    betaC,
    fyv,
    V,
    h0,
    fcbh0,
    Asv,
    Tsv,
    Tsb,
    hw,
    hwOverB,
    limitCoefficient,
    shearLimit,
    lambda,
    alphaCv,
    kd,
    Vc,
    Vu,
    VOverVu,
    psv,
    psvmin,
    smax,
    dmin,
    AsvOverS,
    etaVb,
    sumMb,
    ln,
    Vb,
    lnOverH,
    gammaRE,
    hingeLength,
    hingeSpacing,
    hingeDiameter,
    T,
    Wtw,
    Wtfc,
    Wtf,
    Wt,
    Tw,
    Tfc,
    Tf,
    bcor,
    hcor,
    Acor,
    ucor,
    zeta,
    sectionStress,
    sectionStressLimit,
    detailingStress,
    detailingStressLimit,
    shearLeftOut,
    torsionLeftOut,
    betaT,
    Ast1OverS,
    A1req,
    A1,
    A1ratio,
    Ast1fcOverS,
    Ast1fOverS,
    rhoTlMin,
    AstlReq,
    N,
    axialCap,
    Vcn,
    tensionFloor,
    etaVc,
    sumMc,
    Hn,
    Vcol,
    columnHingeLength,
    axialRatio,
    axialRatioLimit,
};

// How a quantity's value is written where it is worked out and where later
// formulas put it in.
enum class Shown : std::uint8_t {
    AsItIs,          // what a check compares or takes from a table: V, fc, smax
    FourSignificant, // never cut in its whole part: 44334.15 → 44334, 1.3125 → 1.313
    TwoDecimals,     // Vu, as the window shows it
    ThreeDecimals,   // V/Vu
    FourDecimals,    // ρsv, ρsv,min and Asv/s, as the window and 配箍设计 show them
};

struct QuantityRow {
    Quantity id;
    std::string_view name;   // "h0", "lambda", "psv": as --explain and --json print it
    std::string_view symbol; // "h0", "λ", "ρsv": as formulas write it
    std::string_view html;   // "h<sub>0</sub>"
    std::string_view title;  // "截面有效高度"
    std::string_view unit;   // "mm", "N", "kN", "%", or empty for a ratio
    Shown shown;
};

// clang-format off
inline constexpr std::array<QuantityRow, 73> kQuantities{{
    {Quantity::fc,               "fc",     "fc",      "f<sub>c</sub>",              "混凝土轴心抗压强度设计值",       "N/mm²", Shown::AsItIs},
    {Quantity::ft,               "ft",     "ft",      "f<sub>t</sub>",              "混凝土轴心抗拉强度设计值",       "N/mm²", Shown::AsItIs},
    {Quantity::betaC,            "βc",     "βc",      "β<sub>c</sub>",              "混凝土强度影响系数",             "",      Shown::AsItIs},
    {Quantity::fyv,              "fyv",    "fyv",     "f<sub>yv</sub>",             "箍筋抗拉强度设计值",             "N/mm²", Shown::AsItIs},
    {Quantity::V,                "V",      "V",       "V",                          "剪力设计值",                     "N",     Shown::AsItIs},
    {Quantity::h0,               "h0",     "h0",      "h<sub>0</sub>",              "截面有效高度",                   "mm",    Shown::FourSignificant},
    {Quantity::fcbh0,            "fcbh0",  "fcbh0",   "f<sub>c</sub>bh<sub>0</sub>", "混凝土抗压强度与截面有效面积之积", "N",   Shown::FourSignificant},
    {Quantity::Asv,              "Asv",    "Asv",     "A<sub>sv</sub>",             "同一截面内箍筋各肢的全部截面面积", "mm²",  Shown::FourSignificant},
    {Quantity::Tsv,              "Tsv",    "Tsv",     "T<sub>sv</sub>",             "箍筋受剪承载力项",               "N",     Shown::FourSignificant},
    {Quantity::Tsb,              "Tsb",    "Tsb",     "T<sub>sb</sub>",             "弯起筋受剪承载力项",             "N",     Shown::FourSignificant},
    {Quantity::hw,               "hw",     "hw",      "h<sub>w</sub>",              "截面腹板高度",                   "mm",    Shown::FourSignificant},
    {Quantity::hwOverB,          "hw/b",   "hw/b",    "h<sub>w</sub>/b",            "腹板高度与梁宽之比",             "",      Shown::FourSignificant},
    {Quantity::limitCoefficient, "limit",  "limit",   "k",                          "截面限制条件系数",               "",      Shown::AsItIs},
    {Quantity::shearLimit,       "Vmax",   "Vmax",    "V<sub>max</sub>",            "截面限制条件",                   "N",     Shown::AsItIs},
    {Quantity::lambda,           "lambda", "λ",       "λ",                          "计算截面的剪跨比",               "",      Shown::FourSignificant},
    {Quantity::alphaCv,          "αcv",    "αcv",     "α<sub>cv</sub>",             "斜截面混凝土受剪承载力系数",     "",      Shown::FourSignificant},
    {Quantity::kd,               "kd",     "kd",      "k<sub>d</sub>",              "混凝土项系数",                   "",      Shown::FourSignificant},
    {Quantity::Vc,               "Vc",     "Vc",      "V<sub>c</sub>",              "混凝土项",                       "N",     Shown::AsItIs},
    {Quantity::Vu,               "Vu",     "Vu",      "V<sub>u</sub>",              "斜截面受剪承载力",               "kN",    Shown::TwoDecimals},
    {Quantity::VOverVu,          "V/Vu",   "V/Vu",    "V/V<sub>u</sub>",            "剪力设计值与受剪承载力之比",     "",      Shown::ThreeDecimals},
    {Quantity::psv,              "psv",    "ρsv",     "ρ<sub>sv</sub>",             "配箍率",                         "%",     Shown::FourDecimals},
    {Quantity::psvmin,           "psvmin", "ρsv,min", "ρ<sub>sv,min</sub>",         "最小配箍率",                     "%",     Shown::FourDecimals},
    {Quantity::smax,             "smax",   "smax",    "s<sub>max</sub>",            "箍筋最大间距",                   "mm",    Shown::AsItIs},
    {Quantity::dmin,             "dmin",   "dmin",    "d<sub>min</sub>",            "箍筋最小直径",                   "mm",    Shown::AsItIs},
    {Quantity::AsvOverS,         "Asv/s",  "Asv/s",   "A<sub>sv</sub>/s",           "单位间距内箍筋的截面面积",       "mm²/mm", Shown::FourDecimals},
    {Quantity::etaVb,            "ηvb",    "ηvb",     "η<sub>vb</sub>",             "梁端剪力增大系数",               "",      Shown::AsItIs},
    {Quantity::sumMb,            "ΣMb",    "ΣMb",     "ΣM<sub>b</sub>",             "梁左右端弯矩设计值之和",         "kN·m",  Shown::AsItIs},
    {Quantity::ln,               "ln",     "ln",      "l<sub>n</sub>",              "梁净跨",                         "m",     Shown::AsItIs},
    {Quantity::Vb,               "Vb",     "Vb",      "V<sub>b</sub>",              "梁端剪力设计值（强剪弱弯）",     "kN",    Shown::TwoDecimals},
    {Quantity::lnOverH,          "ln/h",   "ln/h",    "l<sub>n</sub>/h",            "梁净跨与截面高度之比",           "",      Shown::FourSignificant},
    {Quantity::gammaRE,          "γRE",    "γRE",     "γ<sub>RE</sub>",             "承载力抗震调整系数",             "",      Shown::AsItIs},
    {Quantity::hingeLength,      "lh",     "lh",      "l<sub>h</sub>",              "梁端箍筋加密区长度",             "mm",    Shown::AsItIs},
    {Quantity::hingeSpacing,     "shmax",  "sh,max",  "s<sub>h,max</sub>",          "加密区箍筋最大间距",             "mm",    Shown::AsItIs},
    {Quantity::hingeDiameter,    "dhmin",  "dh,min",  "d<sub>h,min</sub>",          "加密区箍筋最小直径",             "mm",    Shown::AsItIs},
    {Quantity::T,                "T",      "T",       "T",                          "扭矩设计值",                     "N·mm",  Shown::AsItIs},
    {Quantity::Wtw,              "Wtw",    "Wtw",     "W<sub>tw</sub>",             "腹板受扭塑性抵抗矩",             "mm³",   Shown::FourSignificant},
    {Quantity::Wtfc,             "Wtf'",   "W′tf",    "W′<sub>tf</sub>",            "受压翼缘受扭塑性抵抗矩",         "mm³",   Shown::FourSignificant},
    {Quantity::Wtf,              "Wtf",    "Wtf",     "W<sub>tf</sub>",             "受拉翼缘受扭塑性抵抗矩",         "mm³",   Shown::FourSignificant},
    {Quantity::Wt,               "Wt",     "Wt",      "W<sub>t</sub>",              "截面受扭塑性抵抗矩",             "mm³",   Shown::FourSignificant},
    {Quantity::Tw,               "Tw",     "Tw",      "T<sub>w</sub>",              "腹板承受的扭矩",                 "N·mm",  Shown::FourSignificant},
    {Quantity::Tfc,              "Tf'",    "T′f",     "T′<sub>f</sub>",             "受压翼缘承受的扭矩",             "N·mm",  Shown::FourSignificant},
    {Quantity::Tf,               "Tf",     "Tf",      "T<sub>f</sub>",              "受拉翼缘承受的扭矩",             "N·mm",  Shown::FourSignificant},
    {Quantity::bcor,             "bcor",   "bcor",    "b<sub>cor</sub>",            "截面核心部分的短边尺寸",         "mm",    Shown::FourSignificant},
    {Quantity::hcor,             "hcor",   "hcor",    "h<sub>cor</sub>",            "截面核心部分的长边尺寸",         "mm",    Shown::FourSignificant},
    {Quantity::Acor,             "Acor",   "Acor",    "A<sub>cor</sub>",            "截面核心部分的面积",             "mm²",   Shown::FourSignificant},
    {Quantity::ucor,             "ucor",   "ucor",    "u<sub>cor</sub>",            "截面核心部分的周长",             "mm",    Shown::FourSignificant},
    {Quantity::zeta,             "zeta",   "ζ",       "ζ",                          "受扭纵筋与箍筋的配筋强度比",     "",      Shown::AsItIs},
    {Quantity::sectionStress,    "tauSection", "V/(bh0) + T/(0.8Wt)", "V/(bh<sub>0</sub>) + T/(0.8W<sub>t</sub>)", "截面限制条件左边", "N/mm²", Shown::FourSignificant},
    {Quantity::sectionStressLimit, "tauSectionMax", "kβcfc", "kβ<sub>c</sub>f<sub>c</sub>", "截面限制条件右边", "N/mm²", Shown::FourSignificant},
    {Quantity::detailingStress,  "tauDetailing", "V/(bh0) + T/Wt", "V/(bh<sub>0</sub>) + T/W<sub>t</sub>", "构造配筋判别式左边", "N/mm²", Shown::FourSignificant},
    {Quantity::detailingStressLimit, "tauDetailingMax", "0.7ft", "0.7f<sub>t</sub>", "构造配筋判别式右边", "N/mm²", Shown::FourSignificant},
    {Quantity::shearLeftOut,     "Vl",     "Vl",      "V<sub>l</sub>",              "可不计剪力的限值",               "N",     Shown::FourSignificant},
    {Quantity::torsionLeftOut,   "Tl",     "Tl",      "T<sub>l</sub>",              "可不计扭矩的限值",               "N·mm",  Shown::FourSignificant},
    {Quantity::betaT,            "betat",  "βt",      "β<sub>t</sub>",              "剪扭构件混凝土受扭承载力降低系数", "",    Shown::FourSignificant},
    {Quantity::Ast1OverS,        "Ast1/s", "Ast1/s",  "A<sub>st1</sub>/s",          "单位间距内受扭单肢箍筋面积",     "mm²/mm", Shown::FourDecimals},
    {Quantity::A1req,            "a1req",  "A1,req",  "A<sub>1,req</sub>",          "外侧单肢箍筋所需面积",           "mm²",   Shown::TwoDecimals},
    {Quantity::A1,               "A1",     "A1",      "A<sub>1</sub>",              "外侧单肢箍筋实配面积",           "mm²",   Shown::TwoDecimals},
    {Quantity::A1ratio,          "A1req/A1", "A1,req/A1", "A<sub>1,req</sub>/A<sub>1</sub>", "单肢箍筋利用率",        "",      Shown::ThreeDecimals},
    {Quantity::Ast1fcOverS,      "Ast1f'/s", "Ast1f′/s", "A′<sub>st1,f</sub>/s",     "受压翼缘所需受扭单肢箍筋",       "mm²/mm", Shown::FourDecimals},
    {Quantity::Ast1fOverS,       "Ast1f/s", "Ast1f/s", "A<sub>st1,f</sub>/s",       "受拉翼缘所需受扭单肢箍筋",       "mm²/mm", Shown::FourDecimals},
    {Quantity::rhoTlMin,         "rhotlmin", "ρtl,min", "ρ<sub>tl,min</sub>",       "受扭纵筋最小配筋率",             "%",     Shown::FourDecimals},
    {Quantity::AstlReq,          "astlreq", "Astl,req", "A<sub>stl,req</sub>",      "所需受扭纵筋截面面积",           "mm²",   Shown::TwoDecimals},
    {Quantity::N,                "N",      "N",       "N",                          "轴向力设计值",                   "N",     Shown::AsItIs},
    {Quantity::axialCap,         "Nmax",   "0.3fcA",  "0.3f<sub>c</sub>A",          "计算时轴向压力的上限",           "N",     Shown::FourSignificant},
    {Quantity::Vcn,              "Vcn",    "Vcn",     "V<sub>cn</sub>",             "混凝土及轴向力项",               "N",     Shown::FourSignificant},
    {Quantity::tensionFloor,     "Tsvmin", "Tsv,min", "T<sub>sv,min</sub>",         "偏心受拉构件箍筋项的下限",       "N",     Shown::FourSignificant},
    {Quantity::etaVc,            "ηvc",    "ηvc",     "η<sub>vc</sub>",             "柱剪力增大系数",                 "",      Shown::AsItIs},
    {Quantity::sumMc,            "ΣMc",    "ΣMc",     "ΣM<sub>c</sub>",             "柱上下端弯矩设计值之和",         "kN·m",  Shown::AsItIs},
    {Quantity::Hn,               "Hn",     "Hn",      "H<sub>n</sub>",              "柱净高",                         "m",     Shown::AsItIs},
    {Quantity::Vcol,             "Vcol",   "Vc",      "V<sub>c</sub>",              "柱端剪力设计值（强剪弱弯）",     "kN",    Shown::TwoDecimals},
    {Quantity::columnHingeLength, "lhc",   "lh",      "l<sub>h</sub>",              "柱端箍筋加密区长度",             "mm",    Shown::AsItIs},
    {Quantity::axialRatio,       "muN",    "μN",      "μ<sub>N</sub>",              "轴压比",                         "",      Shown::ThreeDecimals},
    {Quantity::axialRatioLimit,  "muNmax", "[μN]",    "[μ<sub>N</sub>]",            "轴压比限值",                     "",      Shown::AsItIs},
}};
// clang-format on

constexpr const QuantityRow& quantityRow(Quantity quantity)
{
    return kQuantities[static_cast<std::size_t>(quantity)];
}

// Each row stands at its enum's place.
constexpr bool rowsInOrder()
{
    for (std::size_t i = 0; i < kQuantities.size(); ++i) {
        if (static_cast<std::size_t>(kQuantities[i].id) != i)
            return false;
    }
    return true;
}
static_assert(rowsInOrder(), "kQuantities is in the order of Quantity");

// The quantity an output names, if any.
constexpr std::optional<Quantity> quantityNamed(std::string_view name)
{
    for (const QuantityRow& row : kQuantities) {
        if (row.name == name)
            return row.id;
    }
    return std::nullopt;
}

} // namespace tovrane
