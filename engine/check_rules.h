#pragma once

// What sets the checks apart: one row per edition of the code, and one row
// per edition and loading. Each family's runner follows the same frame
// (run_family.h) for every row; a fourth edition is one more row in each
// table (and its warning catalogue), at most one more case of a rule below.

#include "engine/check_kind.h"
#include "engine/column_rules.h"
#include "engine/concrete_grades.h"
#include "engine/design_inputs.h"
#include "engine/edition.h"
#include "engine/quantities.h"

#include <array>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tovrane {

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

// A stirrup steel an edition lists, with its design strength.
struct StirrupSteel {
    std::string_view grade; // "HPB300"
    double fyv;             // N/mm²
    std::string_view text;  // as the fyv list offers it: "270"
};

// HPB235, HRB335, HRB400 in 2002; HPB300, HRB335, HRB400 and HRB500 (at
// the strength it is designed to) in 2010.
inline constexpr std::array<StirrupSteel, 3> kStirrupSteels2002{
    {{"HPB235", 210, "210"}, {"HRB335", 300, "300"}, {"HRB400", 360, "360"}}};
inline constexpr std::array<StirrupSteel, 4> kStirrupSteels2010{{{"HPB300", 270, "270"},
                                                                 {"HRB335", 300, "300"},
                                                                 {"HRB400", 360, "360"},
                                                                 {"HRB500", 435, "435"}}};

// A seismic grade's rules for a frame beam's end, the same in both later
// editions: the design shear's factor, the minimum stirrup ratio along the
// beam and the hinge zone's stirrups (箍筋加密区).
struct SeismicGradeRow {
    int grade;
    std::string_view title; // "抗震二级": the caption, the report line and the book name it
    double etaVb;           // ηvb of Vb = ηvb ΣMb / ln + VGb; 0: V is taken as given
    bool hoggingPairTakesLarger; // both end moments hogging: the smaller counts as 0
    double minimumRatio;         // ρsv,min = minimumRatio × ft / fyv
    double hingeLengthPerH;      // the hinge zone's length: max(factor × h, least length)
    double spacingPerDl;         // the largest spacing: min(h / 4, spacingPerDl × dl, spacingCap)
    double spacingCap;           // mm
    bool spacingMayRise;         // d > 12 mm and n ≥ 4 lift spacingCap to the raised cap
    double dmin;                 // the hinge zone's smallest stirrup, mm
    double legSpacing;           // the largest leg spacing, mm: max(legSpacing, 20 d) where
    bool legSpacingGrowsWithD;   // it grows with d, else legSpacing itself
};

// clang-format off
inline constexpr std::array<SeismicGradeRow, 4> kSeismicGrades{{
    {.grade = 1, .title = "抗震一级", .etaVb = 1.3, .hoggingPairTakesLarger = true,  .minimumRatio = 0.30, .hingeLengthPerH = 2.0,
     .spacingPerDl = 6, .spacingCap = 100, .spacingMayRise = true,  .dmin = 10, .legSpacing = 200, .legSpacingGrowsWithD = true},
    {.grade = 2, .title = "抗震二级", .etaVb = 1.2, .hoggingPairTakesLarger = false, .minimumRatio = 0.28, .hingeLengthPerH = 1.5,
     .spacingPerDl = 8, .spacingCap = 100, .spacingMayRise = true,  .dmin = 8,  .legSpacing = 250, .legSpacingGrowsWithD = true},
    {.grade = 3, .title = "抗震三级", .etaVb = 1.1, .hoggingPairTakesLarger = false, .minimumRatio = 0.26, .hingeLengthPerH = 1.5,
     .spacingPerDl = 8, .spacingCap = 150, .spacingMayRise = false, .dmin = 8,  .legSpacing = 250, .legSpacingGrowsWithD = true},
    {.grade = 4, .title = "抗震四级", .etaVb = 0,   .hoggingPairTakesLarger = false, .minimumRatio = 0.26, .hingeLengthPerH = 1.5,
     .spacingPerDl = 8, .spacingCap = 150, .spacingMayRise = false, .dmin = 6,  .legSpacing = 300, .legSpacingGrowsWithD = false},
}};
// clang-format on

// The clauses of a beam's seismic check.
struct SeismicClauses {
    std::string_view designShear;  // Vb from the end moments
    std::string_view section;      // the section-size limit
    std::string_view capacity;     // Vu with γRE
    std::string_view spanDepth;    // ln / h ≥ 4
    std::string_view hinge;        // the hinge zone's stirrups
    std::string_view hingeTable;   // their table
    std::string_view minRatio;     // ρsv,min along the beam
    std::string_view tensionRatio; // the end's tension steel ratio, at most
};

// What an edition's seismic check of a frame beam takes. Where the edition
// gives one limit for every span, the stricter limit of short spans is taken
// all the same (the safe side), and the working says so.
struct SeismicRule {
    double gammaRE;        // γRE for shear
    double concreteShare;  // the concrete term under reversed loads: × αcv ft b h0
    double longSpanLimit;  // Vb ≤ limit βc fc b h0 / γRE where ln / h > shortSpanUpTo
    double shortSpanLimit; //   and where ln / h ≤ shortSpanUpTo
    double shortSpanUpTo;
    bool writesShortSpanLimit; // the edition itself gives the short spans' limit
    // Where it does not: whence the short spans' limit is taken, as cited.
    std::string_view shortSpanSource;
    double leastSpanDepth;   // ln / h the edition asks for
    double hingeLeastLength; // mm
    double raisedSpacingCap; // mm, with d above raiseAboveD and at least raiseFromLegs legs,
                             // where the edition lifts the cap (0: it does not)
    double raiseAboveD;      // mm
    double raiseFromLegs;
    double legSpacingCap;        // mm: no grade's leg spacing above it (0: no such cap)
    double tensionRatioCap;      // %: the beam end's tension steel ratio, at most
    double heavyTensionRatio;    // %: above it the smallest diameter grows by heavyExtraD
    double heavyExtraD;          // mm
    double firstStirrupFromFace; // mm
    SeismicClauses clauses;
};

inline constexpr SeismicRule kGb50010Seismic2002{.gammaRE = 0.85,
                                                 .concreteShare = 0.6,
                                                 .longSpanLimit = 0.20,
                                                 .shortSpanLimit = 0.15,
                                                 .shortSpanUpTo = 2.5,
                                                 .writesShortSpanLimit = true,
                                                 .shortSpanSource = {},
                                                 .leastSpanDepth = 4,
                                                 .hingeLeastLength = 500,
                                                 .raisedSpacingCap = 0,
                                                 .raiseAboveD = 12,
                                                 .raiseFromLegs = 4,
                                                 .legSpacingCap = 0,
                                                 .tensionRatioCap = 2.5,
                                                 .heavyTensionRatio = 2,
                                                 .heavyExtraD = 2,
                                                 .firstStirrupFromFace = 50,
                                                 .clauses = {.designShear = "11.3.2",
                                                             .section = "11.3.3",
                                                             .capacity = "11.3.4",
                                                             .spanDepth = "11.3.5",
                                                             .hinge = "11.3.6",
                                                             .hingeTable = "表 11.3.6-2",
                                                             .minRatio = "11.3.9",
                                                             .tensionRatio = "11.3.1"}};
inline constexpr SeismicRule kGb50010Seismic2010 = [] {
    SeismicRule rule = kGb50010Seismic2002;
    rule.writesShortSpanLimit = false;
    rule.shortSpanSource = "JGJ 3-2010 第 6.2.6 条、GB 50010-2002 第 11.3.3 条";
    rule.raisedSpacingCap = 150; // a note to its table, not in the 2002 edition
    rule.legSpacingCap = 300;    // 11.3.8, every grade
    rule.clauses.tensionRatio = "11.3.7";
    return rule;
}();

// The clauses of a beam's check in shear and torsion.
struct TorsionClauses {
    std::string_view modulus;         // Wt of a rectangle, T or I section
    std::string_view section;         // the section-size limit
    std::string_view detailing;       // no calculation needed
    std::string_view zeta;            // ζ between 0.6 and 1.7
    std::string_view flanges;         // T shared among web and flanges
    std::string_view combined;        // βt, shear and torsion together, a rectangle
    std::string_view combinedFlanged; // the same, a T or I section
    std::string_view leftOut;         // either action small enough to leave out
    std::string_view minRatio;        // ρsv,min of a beam in torsion
    std::string_view longitudinal;    // ρtl,min
};

// What an edition's check of a beam in shear and torsion takes; the
// coefficients are the same in both editions that have one, the shear's own
// terms (0.7 or 1.75/(λ+1), ks) come from the edition's shear rule of the
// same loads.
struct TorsionRule {
    double sectionTorsionFactor = 0.8;       // V/(b h0) + T/(0.8 Wt) ≤ k βc fc
    double detailingFactor = 0.7;            // V/(b h0) + T/Wt ≤ 0.7 ft
    double shearLeftOut = 0.35;              // V ≤ 0.35 ft b h0: pure torsion
    double concentratedShearLeftOut = 0.875; //   or 0.875/(λ+1) ft b h0
    double torsionLeftOut = 0.175;           // T ≤ 0.175 ft Wt: shear alone
    double concreteTorsion = 0.35;           // 0.35 βt ft Wt
    double stirrupTorsion = 1.2;             // 1.2 √ζ fyv Ast1 Acor / s
    double zetaLow = 0.6;
    double zetaHigh = 1.7;
    double betaTGeneral = 0.5;      // βt = 1.5 / (1 + 0.5 V Wt / (T b h0))
    double betaTConcentrated = 0.2; //   or 1.5 / (1 + 0.2 (λ+1) V Wt / (T b h0))
    double betaTLow = 0.5;
    double betaTHigh = 1.0;
    double flangeWidthPerHeight = 6; // b′f ≤ b + 6 h′f
    double minimumRatio = 0.28;      // ρsv,min = 0.28 ft / fyv
    double longitudinalRatio = 0.6;  // ρtl,min = 0.6 √(T/(V b)) ft / fy
    double longitudinalCap = 2;      // T/(V b) at most 2
    TorsionClauses clauses;
};

inline constexpr TorsionRule kGb50010Torsion2002{.clauses = {.modulus = "7.6.3",
                                                             .section = "7.6.1",
                                                             .detailing = "7.6.2",
                                                             .zeta = "7.6.4",
                                                             .flanges = "7.6.5",
                                                             .combined = "7.6.8",
                                                             .combinedFlanged = "7.6.9",
                                                             .leftOut = "7.6.11",
                                                             .minRatio = "10.2.12",
                                                             .longitudinal = "10.2.5"}};
inline constexpr TorsionRule kGb50010Torsion2010{.clauses = {.modulus = "6.4.3",
                                                             .section = "6.4.1",
                                                             .detailing = "6.4.2",
                                                             .zeta = "6.4.4",
                                                             .flanges = "6.4.5",
                                                             .combined = "6.4.8",
                                                             .combinedFlanged = "6.4.9",
                                                             .leftOut = "6.4.12",
                                                             .minRatio = "9.2.10",
                                                             .longitudinal = "9.2.5"}};

struct EditionRule {
    Edition edition;
    std::span<const ConcreteGrade> grades;
    bool unknownGradeStops; // else an unknown grade's fc counts as 0
    std::optional<BetaCRule> betaC;
    std::optional<double> stirrupStrengthCap; // N/mm²
    ConcreteTermRule concreteTerm;
    Quantity concreteCoefficient; // kd or αcv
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
    std::span<const Quantity> workingOrder;
    std::span<const Quantity> detailingWorkingOrder;
    // The stirrup steels the edition lists: another fyv is said in the
    // working as a note. Empty where the edition gives no such list.
    std::span<const StirrupSteel> stirrupSteels;
    // The seismic check of a frame beam's end; none where the edition has
    // no such clauses.
    std::optional<SeismicRule> seismic;
    // The working's order under a seismic grade.
    std::span<const Quantity> seismicWorkingOrder;
    // The check of a beam in shear and torsion; none where the edition's
    // clauses are not covered.
    std::optional<TorsionRule> torsion;
    std::span<const Quantity> torsionWorkingOrder;
    // The check of a member with axial force; none where the edition's
    // clauses are not confirmed.
    std::optional<ColumnRule> column;
    std::span<const Quantity> columnWorkingOrder;
};

// clang-format off
inline constexpr std::array kGbjWorking{
    Quantity::fc,    Quantity::V,      Quantity::h0, Quantity::fcbh0, Quantity::Asv,     Quantity::Tsv,
    Quantity::Tsb,   Quantity::hw,     Quantity::hwOverB, Quantity::limitCoefficient, Quantity::lambda, Quantity::kd,
    Quantity::Vc,    Quantity::Vu,     Quantity::VOverVu, Quantity::psv,   Quantity::psvmin};
inline constexpr std::array kGbjDetailingWorking{
    Quantity::fc, Quantity::V,  Quantity::h0,      Quantity::fcbh0, Quantity::Asv,    Quantity::Tsv, Quantity::Tsb,
    Quantity::hw, Quantity::hwOverB, Quantity::limitCoefficient, Quantity::lambda, Quantity::kd, Quantity::Vc};
inline constexpr std::array kGb50010Working{
    Quantity::fc,    Quantity::ft,   Quantity::betaC,   Quantity::fyv,    Quantity::V,       Quantity::h0,
    Quantity::hw,    Quantity::hwOverB, Quantity::limitCoefficient, Quantity::shearLimit,  Quantity::lambda,  Quantity::alphaCv,
    Quantity::Vc,    Quantity::Asv,  Quantity::Tsv,     Quantity::Tsb,    Quantity::Vu,      Quantity::VOverVu,
    Quantity::psv,   Quantity::psvmin, Quantity::smax,  Quantity::dmin};
inline constexpr std::array kGb50010DetailingWorking{
    Quantity::fc,    Quantity::ft,   Quantity::betaC,   Quantity::fyv,    Quantity::V,       Quantity::h0,
    Quantity::hw,    Quantity::hwOverB, Quantity::limitCoefficient, Quantity::shearLimit,  Quantity::lambda,  Quantity::alphaCv,
    Quantity::Vc,    Quantity::smax, Quantity::dmin};
inline constexpr std::array kSeismicWorking{
    Quantity::fc,     Quantity::ft,      Quantity::betaC,   Quantity::fyv,     Quantity::etaVb,
    Quantity::sumMb,  Quantity::ln,      Quantity::Vb,      Quantity::V,
    Quantity::h0,     Quantity::lnOverH, Quantity::gammaRE, Quantity::limitCoefficient,
    Quantity::shearLimit, Quantity::lambda, Quantity::alphaCv, Quantity::Vc,  Quantity::Asv,
    Quantity::Tsv,    Quantity::Vu,      Quantity::VOverVu, Quantity::psv,     Quantity::psvmin,
    Quantity::hingeLength, Quantity::hingeSpacing, Quantity::hingeDiameter};
inline constexpr std::array kTorsionWorking{
    Quantity::fc,      Quantity::ft,      Quantity::betaC,   Quantity::fyv,     Quantity::V,
    Quantity::T,       Quantity::h0,      Quantity::hw,      Quantity::hwOverB, Quantity::Wtw,
    Quantity::Wtfc,    Quantity::Wtf,     Quantity::Wt,      Quantity::Tw,      Quantity::Tfc,
    Quantity::Tf,      Quantity::bcor,    Quantity::hcor,    Quantity::Acor,    Quantity::ucor,
    Quantity::zeta,    Quantity::limitCoefficient, Quantity::sectionStress, Quantity::sectionStressLimit,
    Quantity::detailingStress, Quantity::detailingStressLimit, Quantity::lambda,
    Quantity::shearLeftOut, Quantity::torsionLeftOut, Quantity::betaT, Quantity::AsvOverS,
    Quantity::Ast1OverS, Quantity::A1req, Quantity::A1, Quantity::A1ratio,
    Quantity::Ast1fcOverS, Quantity::Ast1fOverS, Quantity::psv, Quantity::psvmin,
    Quantity::rhoTlMin, Quantity::AstlReq, Quantity::smax, Quantity::dmin};
inline constexpr std::array kColumnWorking{
    Quantity::fc,      Quantity::ft,      Quantity::betaC,   Quantity::fyv,     Quantity::etaVc,
    Quantity::sumMc,   Quantity::Hn,      Quantity::Vcol,    Quantity::V,       Quantity::h0,
    Quantity::hw,      Quantity::hwOverB, Quantity::limitCoefficient, Quantity::gammaRE,
    Quantity::shearLimit, Quantity::lambda, Quantity::N,     Quantity::axialCap, Quantity::Vcn,
    Quantity::Asv,     Quantity::Tsv,     Quantity::tensionFloor, Quantity::Vu, Quantity::VOverVu,
    Quantity::psv,     Quantity::smax,    Quantity::dmin,    Quantity::columnHingeLength,
    Quantity::hingeSpacing, Quantity::hingeDiameter, Quantity::axialRatio, Quantity::axialRatioLimit};
// clang-format on

// clang-format off
inline constexpr std::array<EditionRule, 3> kEditionRules{{
    {.edition = Edition::Gbj10_89,
     .grades = ConcreteGradeTable,
     .unknownGradeStops = false,
     .betaC = std::nullopt,
     .stirrupStrengthCap = std::nullopt,
     .concreteTerm = ConcreteTermRule::KdFcbh0,
     .concreteCoefficient = Quantity::kd,
     .capacityNamesCoefficient = false,
     .minimumRatio = {.coefficient = 0.02, .strength = ConcreteStrength::Fc},
     .spacing = {},
     .diameter = {},
     .clauses = {},
     .workingOrder = kGbjWorking,
     .detailingWorkingOrder = kGbjDetailingWorking,
     .stirrupSteels = {},
     .seismic = std::nullopt,
     .seismicWorkingOrder = {},
     .torsion = std::nullopt,
     .torsionWorkingOrder = {},
     .column = std::nullopt,
     .columnWorkingOrder = {}},
    {.edition = Edition::Gb50010_2002,
     .grades = ConcreteGradeTable4_1_4,
     .unknownGradeStops = true,
     .betaC = BetaCRule{.from = 50, .per = 150},
     .stirrupStrengthCap = std::nullopt,
     .concreteTerm = ConcreteTermRule::AlphaCvFtbh0,
     .concreteCoefficient = Quantity::alphaCv,
     .capacityNamesCoefficient = false,
     .minimumRatio = {.coefficient = 0.24, .strength = ConcreteStrength::Ft},
     .spacing = kSpacingTable,
     .diameter = kDiameterTable,
     .clauses = {.concrete = "4.1.4", .strength = "4.2.3", .section = "7.5.1",
                 .concreteTerm = "7.5.4", .capacity = "7.5.4", .bentUpBars = "7.5.5",
                 .detailing = "7.5.7", .minRatio = "10.2.10", .spacing = "表 10.2.10",
                 .diameter = "10.2.11"},
     .workingOrder = kGb50010Working,
     .detailingWorkingOrder = kGb50010DetailingWorking,
     .stirrupSteels = kStirrupSteels2002,
     .seismic = kGb50010Seismic2002,
     .seismicWorkingOrder = kSeismicWorking,
     .torsion = kGb50010Torsion2002,
     .torsionWorkingOrder = kTorsionWorking,
     .column = kGb50010Column2002,
     .columnWorkingOrder = kColumnWorking},
    {.edition = Edition::Gb50010_2010,
     .grades = ConcreteGradeTable4_1_4,
     .unknownGradeStops = true,
     .betaC = BetaCRule{.from = 50, .per = 150},
     .stirrupStrengthCap = 360.0,
     .concreteTerm = ConcreteTermRule::AlphaCvFtbh0,
     .concreteCoefficient = Quantity::alphaCv,
     .capacityNamesCoefficient = true,
     .minimumRatio = {.coefficient = 0.24, .strength = ConcreteStrength::Ft},
     .spacing = kSpacingTable,
     .diameter = kDiameterTable,
     .clauses = {.concrete = "4.1.4", .strength = "4.2.3", .section = "6.3.1",
                 .concreteTerm = "6.3.4", .capacity = "6.3.4", .bentUpBars = "6.3.5",
                 .detailing = "6.3.7", .minRatio = "9.2.9", .spacing = "表 9.2.9",
                 .diameter = "9.2.9"},
     .workingOrder = kGb50010Working,
     .detailingWorkingOrder = kGb50010DetailingWorking,
     .stirrupSteels = kStirrupSteels2010,
     .seismic = kGb50010Seismic2010,
     .seismicWorkingOrder = kSeismicWorking,
     .torsion = kGb50010Torsion2010,
     .torsionWorkingOrder = kTorsionWorking,
     .column = kGb50010Column2010,
     .columnWorkingOrder = kColumnWorking},
}};
// In Edition's order: an edition's row and its catalogue are found by index.
static_assert([] {
    for (std::size_t i = 0; i < kEditionRules.size(); ++i)
        if (static_cast<std::size_t>(kEditionRules[i].edition) != i)
            return false;
    return true;
}());
// clang-format on

// What an edition's check under one loading takes: every family's kind
// under those loads follows its row (a beam in shear and torsion takes the
// concrete's term and ks of its shear formula).
struct CheckRule {
    Edition edition;
    Loading loading;
    // Inputs the check never reads as every check does: not converted, not
    // tested (a column reads some itself). Bits by place in kInputFields.
    unsigned ignored;
    WebHeightRule webHeight;
    ConcreteCoefficient concreteCoefficient;
    double stirrupFactor; // the coefficient of Tsv in Vu
};

inline constexpr ConcreteCoefficient kGbjShearSpan{
    .fromShearSpan = true, .numerator = 0.2, .offset = 1.5, .low = 1.4, .high = 3};
inline constexpr ConcreteCoefficient kGb50010ShearSpan{
    .fromShearSpan = true, .numerator = 1.75, .offset = 1, .low = 1.5, .high = 3};
// The bits of the fields named, by place in kInputFields.
consteval unsigned fieldBits(std::initializer_list<std::string DesignInputs::*> texts)
{
    unsigned bits = 0;
    for (std::string DesignInputs::*text : texts)
        bits |= 1u << inputIndex(text);
    return bits;
}
inline constexpr unsigned kGeneralIgnores = fieldBits({&DesignInputs::aa});
inline constexpr unsigned kConcentratedIgnores = fieldBits({&DesignInputs::hf, &DesignInputs::hff});
// A column's section is a rectangle without bent-up bars; its λ comes from
// its own inputs, aa among them.
inline constexpr unsigned kAxialIgnores =
    fieldBits({&DesignInputs::aa, &DesignInputs::hf, &DesignInputs::hff, &DesignInputs::asb,
               &DesignInputs::sb});

// clang-format off
inline constexpr std::array<CheckRule, 9> kCheckRules{{
    {Edition::Gbj10_89,     Loading::General,      kGeneralIgnores,      WebHeightRule::FromFlanges,
     {.fixed = 0.07}, 1.5},
    {Edition::Gbj10_89,     Loading::Concentrated, kConcentratedIgnores, WebHeightRule::EffectiveDepth,
     kGbjShearSpan,   1.25},
    {Edition::Gbj10_89,     Loading::Axial,        kAxialIgnores,        WebHeightRule::EffectiveDepth,
     kGbjShearSpan,   1.25},
    {Edition::Gb50010_2002, Loading::General,      kGeneralIgnores,      WebHeightRule::FromFlanges,
     {.fixed = 0.7},  1.25},
    {Edition::Gb50010_2002, Loading::Concentrated, kConcentratedIgnores, WebHeightRule::EffectiveDepth,
     kGb50010ShearSpan, 1.0},
    {Edition::Gb50010_2002, Loading::Axial,        kAxialIgnores,        WebHeightRule::EffectiveDepth,
     kGb50010ShearSpan, 1.0},
    {Edition::Gb50010_2010, Loading::General,      kGeneralIgnores,      WebHeightRule::FromFlanges,
     {.fixed = 0.7},  1.0},
    {Edition::Gb50010_2010, Loading::Concentrated, kConcentratedIgnores, WebHeightRule::EffectiveDepth,
     kGb50010ShearSpan, 1.0},
    {Edition::Gb50010_2010, Loading::Axial,        kAxialIgnores,        WebHeightRule::EffectiveDepth,
     kGb50010ShearSpan, 1.0},
}};
// In the order of Edition, then of Loading: a check's rule is found by index.
inline constexpr std::size_t kLoadings = 3;
static_assert([] {
    for (std::size_t i = 0; i < kCheckRules.size(); ++i)
        if (static_cast<std::size_t>(kCheckRules[i].edition) * kLoadings +
                static_cast<std::size_t>(kCheckRules[i].loading) !=
            i)
            return false;
    return kCheckRules.size() == kEditionRules.size() * kLoadings;
}());
// clang-format on

const EditionRule& editionRule(Edition edition);
// The row of a seismic grade 1 to 4.
const SeismicGradeRow& seismicGradeRow(int grade);
const CheckRule& checkRule(Edition edition, CheckKind kind);
// Inline: each check asks it for every field, by its place in kInputFields.
inline bool ignores(const CheckRule& rule, std::size_t field)
{
    return (rule.ignored >> field & 1u) != 0;
}

// V ≤ k βc fc b h0: k is wide up to hw/b = wideUpTo, narrow from
// narrowFrom, and falls by slope per unit of hw/b between; the same in every
// edition.
struct SectionLimitRule {
    double wide;
    double narrow;
    double wideUpTo;
    double narrowFrom;
    double slope;
};
inline constexpr SectionLimitRule kSectionLimit{
    .wide = 0.25, .narrow = 0.2, .wideUpTo = 4, .narrowFrom = 6, .slope = 0.025};

// The share of the bent-up bars' strength the capacity counts, the same in
// every edition.
inline constexpr double kBentUpBarFactor = 0.8;

} // namespace tovrane
