#pragma once

// The kinds of check, one row each: the family it belongs to, the loading
// that chooses its formula, and how the command line, the inputs file, the
// window and --help name it. A kind of a new family is one more row.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tovrane {

// What a member is checked for: its shear; the shear at a seismic frame
// beam's end; its shear and torsion; the shear of a member with axial force.
enum class Family { Shear, SeismicEnd, ShearTorsion, Column };

// The loads a kind's formula is chosen by: general loads, concentrated
// loads (the shear-span ratio λ = aa / h0 in the concrete's term), or an
// axial force beside the shear (λ by the member's own rules).
enum class Loading { General, Concentrated, Axial };

// The kinds of check: a beam in shear under general or concentrated loads,
// a beam in shear and torsion under either, and a member with axial force
// in compression or in tension.
enum class CheckKind { General, Concentrated, Torsion, ConcentratedTorsion, Compression, Tension };

struct KindRow {
    CheckKind kind;
    Family family; // a shear kind's under a seismic grade is the seismic end's
    Loading loading;
    std::string_view name;    // as the command line and the inputs file name it
    std::string_view title;   // as the window's button and the book name it
    std::string_view meaning; // the same in English, for --help
};

// clang-format off
inline constexpr std::array<KindRow, 6> kKindRows{{
    {CheckKind::General,             Family::Shear,        Loading::General,      "general",
     "一般矩形、T形和工字形梁",          "Rectangular, T or I beam under general loading"},
    {CheckKind::Concentrated,        Family::Shear,        Loading::Concentrated, "concentrated",
     "集中荷载作用下矩形梁",             "Rectangular beam under concentrated loads"},
    {CheckKind::Torsion,             Family::ShearTorsion, Loading::General,      "torsion",
     "矩形、T形和工字形截面剪扭构件",     "Rectangular, T or I beam in shear and torsion under general loading"},
    {CheckKind::ConcentratedTorsion, Family::ShearTorsion, Loading::Concentrated, "concentrated-torsion",
     "集中荷载作用下矩形截面剪扭构件",    "Rectangular beam in shear and torsion under concentrated loads"},
    {CheckKind::Compression,         Family::Column,       Loading::Axial,        "compression",
     "矩形截面偏心受压构件（框架柱）",    "Rectangular member in compression (a frame column), with its axial force"},
    {CheckKind::Tension,             Family::Column,       Loading::Axial,        "tension",
     "矩形截面偏心受拉构件",             "Rectangular member in tension, with its axial force"},
}};
// clang-format on

constexpr const KindRow& kindRow(CheckKind kind)
{
    return kKindRows[static_cast<std::size_t>(kind)];
}
static_assert(kKindRows[static_cast<std::size_t>(CheckKind::Tension)].kind ==
              CheckKind::Tension); // in CheckKind's order

constexpr bool isTorsion(CheckKind kind)
{
    return kindRow(kind).family == Family::ShearTorsion;
}

// The kind of a family under the same loads as another kind: the check in
// shear and torsion of a beam in shear. The kind itself where the family
// has none under those loads.
constexpr CheckKind kindUnderSameLoads(CheckKind kind, Family family)
{
    for (const KindRow& row : kKindRows) {
        if (row.family == family && row.loading == kindRow(kind).loading)
            return row.kind;
    }
    return kind;
}

constexpr bool isColumn(CheckKind kind)
{
    return kindRow(kind).family == Family::Column;
}

constexpr CheckKind torsionKindOf(CheckKind kind)
{
    return kindUnderSameLoads(kind, Family::ShearTorsion);
}

std::optional<CheckKind> parseCheckKind(std::string_view name);
// "general, concentrated, torsion or concentrated-torsion", or with other
// separators ("、", " 或 ").
std::string checkKindChoices(std::string_view separator = ", ", std::string_view last = " or ");
constexpr std::string_view checkKindName(CheckKind kind)
{
    return kindRow(kind).name;
}
// "一般矩形、T形和工字形梁": how the window's buttons and the book name a check.
constexpr std::string_view checkKindTitle(CheckKind kind)
{
    return kindRow(kind).title;
}

} // namespace tovrane
