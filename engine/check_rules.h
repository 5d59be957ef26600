#pragma once

// What sets the checks apart: one row per edition of the code, and one row
// per edition and check kind. The runner in shear_check.cpp follows the same
// frame for every row; a fourth edition is one more row in each table (and
// its warning catalogue), at most one more case of a rule below.

#include "engine/concrete_grades.h"
#include "engine/design_inputs.h"
#include "engine/edition.h"

#include <array>
#include <limits>
#include <optional>
#include <span>
#include <string_view>

namespace tovrane {

enum class CheckKind { General, Concentrated };

// The web height hw that the section-size limit divides by b.
enum class WebHeightRule {
    FromFlanges,    // h0 − hf′ without a tension flange, else h − hf′ − hf
    EffectiveDepth, // h0: the section is taken as rectangular
};

// How the concrete terms are written. GBJ 10-89 puts both on fc b h0: the
// limit k fc b h0 and Vc = kd fc b h0. The later editions reduce the limit by
// βc and take the concrete's share from the tensile strength:
// Vmax = k βc fc b h0 and Vc = αcv ft b h0.
enum class ConcreteTermRule { KdFcbh0, AlphaCvFtbh0 };

// The coefficient of the concrete term (kd or αcv): fixed, or under
// concentrated loads numerator / (λ + offset), λ = aa / h0 held between low
// and high.
struct ConcreteCoefficient {
    double fixed = 0;
    bool fromShearSpan = false;
    double numerator = 0;
    double offset = 0;
    double low = 0;
    double high = 0;
};

// βc = 1 up to grade `from`, 1 − (C − from) / per above it.
struct BetaCRule {
    double from;
    double per;
};

// ρsv,min = coefficient × strength / fyv, strength fc or ft.
enum class ConcreteStrength { Fc, Ft };
struct MinimumRatioRule {
    double coefficient;
    ConcreteStrength strength;
};

inline constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// The largest stirrup spacing by beam height h (up to and including hUpTo),
// with V above the concrete's share 0.7 ft b h0 and with V within it.
struct SpacingRow {
    double hUpTo;    // mm
    double aboveVc;  // mm
    double withinVc; // mm
};

// The smallest stirrup diameter by beam height.
struct DiameterRow {
    double hUpTo; // mm
    double dmin;  // mm
};

// clang-format off
inline constexpr std::array<SpacingRow, 5> kSpacingTable{{
    {150,      kNoLimit, kNoLimit},
    {300,      150,      200},
    {500,      200,      300},
    {800,      250,      350},
    {kNoLimit, 300,      400},
}};
inline constexpr std::array<DiameterRow, 2> kDiameterTable{{
    {800,      6},
    {kNoLimit, 8},
}};
// clang-format on

// The clauses an edition's working and book cite; empty where the book
// names none.
struct Clauses {
    std::string_view concrete;     // fc, ft and βc
    std::string_view strength;     // fyv and its cap
    std::string_view section;      // the section-size limit
    std::string_view concreteTerm; // Vc
    std::string_view capacity;     // Vu
    std::string_view bentUpBars;   // the bent-up bars' term
    std::string_view detailing;    // V ≤ Vc
    std::string_view minRatio;     // ρsv,min
    std::string_view spacing;      // smax
    std::string_view diameter;     // dmin
};

struct EditionRule {
    Edition edition;
    std::span<const ConcreteGrade> grades;
    bool unknownGradeStops; // else an unknown grade's fc counts as 0
    std::optional<BetaCRule> betaC;
    std::optional<double> stirrupStrengthCap; // N/mm²
    ConcreteTermRule concreteTerm;
    std::string_view concreteCoefficientSymbol; // "kd" or "αcv"
    // Whether the code's capacity formula writes the coefficient as a
    // symbol (αcv ft b h0) or as its numbers (0.7 ft b h0, 1.75/(λ+1) ft b h0).
    bool capacityNamesCoefficient;
    MinimumRatioRule minimumRatio;
    // The spacing and diameter rules; empty where the edition's check has none.
    std::span<const SpacingRow> spacing;
    std::span<const DiameterRow> diameter;
    Clauses clauses;
    // The working's symbols in the order shown, when the check reaches its
    // capacity and when it ends at the detailing test. A symbol the check did
    // not work out (λ in the general check) is passed over.
    std::span<const std::string_view> workingOrder;
    std::span<const std::string_view> detailingWorkingOrder;
};

inline constexpr std::array<std::string_view, 17> kGbjWorking{
    "fc",    "V",      "h0", "fcbh0", "Asv", "Tsv",  "Tsb", "hw",    "hw/b",
    "limit", "lambda", "kd", "Vc",    "Vu",  "V/Vu", "psv", "psvmin"};
inline constexpr std::array<std::string_view, 13> kGbjDetailingWorking{
    "fc", "V", "h0", "fcbh0", "Asv", "Tsv", "Tsb", "hw", "hw/b", "limit", "lambda", "kd", "Vc"};
inline constexpr std::array<std::string_view, 22> kGb50010Working{
    "fc",  "ft", "βc",  "fyv", "V",   "h0", "hw",   "hw/b", "limit",  "Vmax", "lambda",
    "αcv", "Vc", "Asv", "Tsv", "Tsb", "Vu", "V/Vu", "psv",  "psvmin", "smax", "dmin"};
inline constexpr std::array<std::string_view, 15> kGb50010DetailingWorking{
    "fc",    "ft",   "βc",     "fyv", "V",  "h0",   "hw",  "hw/b",
    "limit", "Vmax", "lambda", "αcv", "Vc", "smax", "dmin"};

// clang-format off
inline constexpr std::array<EditionRule, 3> kEditionRules{{
    {Edition::Gbj10_89, ConcreteGradeTable, false, std::nullopt, std::nullopt,
     ConcreteTermRule::KdFcbh0, "kd", false, {0.02, ConcreteStrength::Fc}, {}, {},
     {}, kGbjWorking, kGbjDetailingWorking},
    {Edition::Gb50010_2002, ConcreteGradeTable4_1_4, true, BetaCRule{50, 150}, std::nullopt,
     ConcreteTermRule::AlphaCvFtbh0, "αcv", false, {0.24, ConcreteStrength::Ft}, kSpacingTable, kDiameterTable,
     {"4.1.4", "4.2.3", "7.5.1", "7.5.4", "7.5.4", "7.5.5", "7.5.7", "10.2.10", "表 10.2.10", "10.2.11"},
     kGb50010Working, kGb50010DetailingWorking},
    {Edition::Gb50010_2010, ConcreteGradeTable4_1_4, true, BetaCRule{50, 150}, 360.0,
     ConcreteTermRule::AlphaCvFtbh0, "αcv", true, {0.24, ConcreteStrength::Ft}, kSpacingTable, kDiameterTable,
     {"4.1.4", "4.2.3", "6.3.1", "6.3.4", "6.3.4", "6.3.5", "6.3.7", "9.2.9", "表 9.2.9", "9.2.9"},
     kGb50010Working, kGb50010DetailingWorking},
}};
// clang-format on

struct CheckRule {
    Edition edition;
    CheckKind kind;
    // Inputs the check never reads: not converted, not tested.
    std::array<std::string DesignInputs::*, 2> ignored;
    WebHeightRule webHeight;
    ConcreteCoefficient concreteCoefficient;
    double stirrupFactor; // the coefficient of Tsv in Vu
};

inline constexpr ConcreteCoefficient kGbjShearSpan{
    .fromShearSpan = true, .numerator = 0.2, .offset = 1.5, .low = 1.4, .high = 3};
inline constexpr ConcreteCoefficient kGb50010ShearSpan{
    .fromShearSpan = true, .numerator = 1.75, .offset = 1, .low = 1.5, .high = 3};
inline constexpr std::array<std::string DesignInputs::*, 2> kGeneralIgnores{&DesignInputs::aa,
                                                                            nullptr};
inline constexpr std::array<std::string DesignInputs::*, 2> kConcentratedIgnores{
    &DesignInputs::hf, &DesignInputs::hff};

// clang-format off
inline constexpr std::array<CheckRule, 6> kCheckRules{{
    {Edition::Gbj10_89,     CheckKind::General,      kGeneralIgnores,      WebHeightRule::FromFlanges,
     {.fixed = 0.07}, 1.5},
    {Edition::Gbj10_89,     CheckKind::Concentrated, kConcentratedIgnores, WebHeightRule::EffectiveDepth,
     kGbjShearSpan,   1.25},
    {Edition::Gb50010_2002, CheckKind::General,      kGeneralIgnores,      WebHeightRule::FromFlanges,
     {.fixed = 0.7},  1.25},
    {Edition::Gb50010_2002, CheckKind::Concentrated, kConcentratedIgnores, WebHeightRule::EffectiveDepth,
     kGb50010ShearSpan, 1.0},
    {Edition::Gb50010_2010, CheckKind::General,      kGeneralIgnores,      WebHeightRule::FromFlanges,
     {.fixed = 0.7},  1.0},
    {Edition::Gb50010_2010, CheckKind::Concentrated, kConcentratedIgnores, WebHeightRule::EffectiveDepth,
     kGb50010ShearSpan, 1.0},
}};
// clang-format on

const EditionRule& editionRule(Edition edition);
const CheckRule& checkRule(Edition edition, CheckKind kind);
// Inline: each check asks it for every field.
inline bool ignores(const CheckRule& rule, std::string DesignInputs::*text)
{
    return rule.ignored[0] == text || rule.ignored[1] == text;
}

std::optional<CheckKind> parseCheckKind(std::string_view name);
std::string_view checkKindName(CheckKind kind);
// "一般矩形、T形和工字形梁": how the window's buttons and the book name a check.
std::string_view checkKindTitle(CheckKind kind);

} // namespace tovrane
