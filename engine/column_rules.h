#pragma once

// What an edition's shear check of a member with axial force takes: a frame
// column in compression or a member in tension, non-seismic and, in a
// seismic frame, with the strong-shear design shear, γRE, the hinge zone's
// stirrups and the axial compression ratio.

#include <array>
#include <span>
#include <string_view>

namespace tovrane {

// The clauses a column's working, warnings and book cite.
struct ColumnClauses {
    std::string_view section;     // the section-size limit
    std::string_view compression; // Vu of a member in compression, λ
    std::string_view detailing;   // no calculation needed
    std::string_view tension;     // Vu of a member in tension
    std::string_view stirrups;    // a column's stirrup diameter and spacing
    // Under a seismic grade.
    std::string_view designShear;     // Vc from the end moments
    std::string_view corner;          // a corner column's Vc
    std::string_view seismicSection;  // the section-size limit with γRE
    std::string_view seismicCapacity; // Vu in compression with γRE
    std::string_view seismicTension;  // Vu in tension with γRE
    std::string_view hinge;           // the hinge zone's stirrups
    std::string_view hingeLength;     // its length
    std::string_view legSpacing;      // its leg spacing
    std::string_view outsideHinge;    // the spacing outside it
    std::string_view axialRatio;      // the axial compression ratio's limit
    std::string_view volumetricRatio; // λv, left to the checker
};

// A seismic grade's rules for a frame column.
struct ColumnGradeRow {
    int grade;
    double etaVcFrame;   // ηvc in a frame structure
    double etaVcOther;   // ηvc in the frames of other structure types
    double rootFactor;   // the bottom end at the base raised first (frame structures); 1: not
    bool fromCapacities; // a frame structure takes Vc from the actual flexural capacities
    bool cornerRaised;   // a corner column's Vc × cornerFactor
    // The hinge zone: s ≤ min(spacingPerDl × dl, spacingCap), d ≥ dmin.
    double spacingPerDl;
    double spacingCap;     // mm
    double dmin;           // mm
    double rootSpacingCap; // at the column root, mm (0: as spacingCap)
    double rootDmin;       // at the column root, mm (0: as dmin)
    // Away from the root the cap rises to raisedCap for stirrups of
    // d > raiseAboveD or d ≥ raiseFromD (0: not so).
    double raiseAboveD;
    double raiseFromD;
    double legSpacing;         // the largest leg spacing, mm: max(legSpacing, 20 d) where
    bool legSpacingGrowsWithD; // it grows with d
    double outsidePerDl;       // outside the hinge zone s ≤ outsidePerDl × dl
    // The axial compression ratio's limit in a frame structure and in the
    // frames of other structure types (0: none).
    double axialLimitFrame;
    double axialLimitOther;
    bool cornerFullHeight;   // a corner column's hinge zone is its full height
    double smallSectionDmin; // with b and h both within smallSectionUpTo, mm (0: no relief)
    double shortColumnDmin;  // where λ ≤ 2 (or heavy steel, where the edition says so), mm
};

struct ColumnRule {
    // Non-seismic: Vu = concrete/(λ + 1) ft b h0 + fyv Asv/s h0 ± factor N.
    double concrete = 1.75;
    double compressionFactor = 0.07;
    double tensionFactor = 0.2;
    double axialCap = 0.3;      // N taken at most axialCap fc A
    double tensionFloor = 0.36; // fyv Asv/s h0 ≥ tensionFloor ft b h0
    // λ of a frame column held between 1 and 3; of another member between
    // 1.5 and 3, 1.5 where none is given (a uniform load).
    double frameLambdaLow = 1;
    double otherLambdaLow = 1.5;
    double lambdaHigh = 3;
    double otherLambdaOpening = 1.5;
    // The stirrups of a column: d ≥ max(dlmax / 4, leastD); s ≤ min(spacingCap,
    // the short side, spacingPerDl × dl); above heavyRatio % of longitudinal
    // steel, d ≥ heavyD and s ≤ min(heavyPerDl × dl, heavyCap).
    double dlmaxDivisor = 4;
    double leastD = 6;
    double spacingCap = 400;
    double spacingPerDl = 15;
    double heavyRatio = 3;
    double heavyD = 8;
    double heavyPerDl = 10;
    double heavyCap = 200;
    // Under a seismic grade.
    double gammaRE = 0.85;
    double seismicConcrete = 1.05;
    double seismicCompressionFactor = 0.056;
    double longLimit = 0.20;  // V ≤ limit βc fc b h0 / γRE where λ > shortUpTo
    double shortLimit = 0.15; //   and where λ ≤ shortUpTo
    double shortUpTo = 2;
    double capacityFactor = 1.2; // Vc = 1.2 (Mcuat + Mcuab) / Hn
    bool capacitiesReplace;      // that Vc replaces the moments' (else: at least it)
    double cornerFactor = 1.1;
    double raisedCap = 150;   // the hinge zone's spacing cap raised away from the root, mm
    bool shortColumnPerDl;    // λ ≤ 2: s ≤ min(6 dl, 100), else s ≤ 100
    bool heavyRatioLiftsDmin; // shortColumnDmin applies above heavyRatio too
    double shortColumnSpacingPerDl = 6;
    double shortColumnSpacingCap = 100;
    double smallSectionUpTo = 400;       // mm
    double hingeLeast = 500;             // mm: max(long side, Hn / 6, hingeLeast)
    double hingePerHn = 6;               // Hn / 6
    double rootHingePerHn = 3;           // Hn / 3 at the column root
    double fullHeightHnOverH = 4;        // Hn / h ≤ 4: the full height
    double highGradeReduction = 0.05;    // the axial limit less this for C65-C70
    double highestGradeReduction = 0.10; // and this for C75-C80
    double shortColumnReduction = 0.05;  // and this where λ ≤ 2
    std::span<const ColumnGradeRow> grades;
    ColumnClauses clauses;
};

// clang-format off
inline constexpr std::array<ColumnGradeRow, 4> kColumnGrades2010{{
    {.grade = 1, .etaVcFrame = 1.5, .etaVcOther = 1.4, .rootFactor = 1.7, .fromCapacities = true,  .cornerRaised = true,
     .spacingPerDl = 6, .spacingCap = 100, .dmin = 10, .rootSpacingCap = 0,   .rootDmin = 0, .raiseAboveD = 12, .raiseFromD = 0,
     .legSpacing = 200, .legSpacingGrowsWithD = false, .outsidePerDl = 10, .axialLimitFrame = 0.65, .axialLimitOther = 0.75, .cornerFullHeight = true,
     .smallSectionDmin = 0, .shortColumnDmin = 0},
    {.grade = 2, .etaVcFrame = 1.3, .etaVcOther = 1.2, .rootFactor = 1.5, .fromCapacities = false, .cornerRaised = true,
     .spacingPerDl = 8, .spacingCap = 100, .dmin = 8,  .rootSpacingCap = 0,   .rootDmin = 0, .raiseAboveD = 0, .raiseFromD = 10,
     .legSpacing = 250, .legSpacingGrowsWithD = true,  .outsidePerDl = 10, .axialLimitFrame = 0.75, .axialLimitOther = 0.85, .cornerFullHeight = true,
     .smallSectionDmin = 0, .shortColumnDmin = 0},
    {.grade = 3, .etaVcFrame = 1.2, .etaVcOther = 1.1, .rootFactor = 1.3, .fromCapacities = false, .cornerRaised = true,
     .spacingPerDl = 8, .spacingCap = 150, .dmin = 8,  .rootSpacingCap = 100, .rootDmin = 0, .raiseAboveD = 0, .raiseFromD = 0,
     .legSpacing = 250, .legSpacingGrowsWithD = true,  .outsidePerDl = 15, .axialLimitFrame = 0.85, .axialLimitOther = 0.90, .cornerFullHeight = false,
     .smallSectionDmin = 6, .shortColumnDmin = 0},
    {.grade = 4, .etaVcFrame = 1.1, .etaVcOther = 1.1, .rootFactor = 1.2, .fromCapacities = false, .cornerRaised = true,
     .spacingPerDl = 8, .spacingCap = 150, .dmin = 6,  .rootSpacingCap = 100, .rootDmin = 8, .raiseAboveD = 0, .raiseFromD = 0,
     .legSpacing = 300, .legSpacingGrowsWithD = false, .outsidePerDl = 15, .axialLimitFrame = 0.90, .axialLimitOther = 0.95, .cornerFullHeight = false,
     .smallSectionDmin = 0, .shortColumnDmin = 8},
}};
// Grade 4 takes Vc = (Mct + Mcb) / Hn and has no axial limit; the root
// factor and a corner column's raise stop at grade 3 and grade 2; the cap
// rises away from the root for grade 2 alone.
inline constexpr std::array<ColumnGradeRow, 4> kColumnGrades2002{{
    {.grade = 1, .etaVcFrame = 1.4, .etaVcOther = 1.4, .rootFactor = 1.5,  .fromCapacities = true,  .cornerRaised = true,
     .spacingPerDl = 6, .spacingCap = 100, .dmin = 10, .rootSpacingCap = 0,   .rootDmin = 0, .raiseAboveD = 0, .raiseFromD = 0,
     .legSpacing = 200, .legSpacingGrowsWithD = false, .outsidePerDl = 10, .axialLimitFrame = 0.7,  .axialLimitOther = 0.75, .cornerFullHeight = true,
     .smallSectionDmin = 0, .shortColumnDmin = 0},
    {.grade = 2, .etaVcFrame = 1.2, .etaVcOther = 1.2, .rootFactor = 1.25, .fromCapacities = false, .cornerRaised = true,
     .spacingPerDl = 8, .spacingCap = 100, .dmin = 8,  .rootSpacingCap = 0,   .rootDmin = 0, .raiseAboveD = 0, .raiseFromD = 10,
     .legSpacing = 250, .legSpacingGrowsWithD = true,  .outsidePerDl = 10, .axialLimitFrame = 0.8,  .axialLimitOther = 0.85, .cornerFullHeight = true,
     .smallSectionDmin = 0, .shortColumnDmin = 0},
    {.grade = 3, .etaVcFrame = 1.1, .etaVcOther = 1.1, .rootFactor = 1.15, .fromCapacities = false, .cornerRaised = false,
     .spacingPerDl = 8, .spacingCap = 150, .dmin = 8,  .rootSpacingCap = 100, .rootDmin = 0, .raiseAboveD = 0, .raiseFromD = 0,
     .legSpacing = 250, .legSpacingGrowsWithD = true,  .outsidePerDl = 15, .axialLimitFrame = 0.9,  .axialLimitOther = 0.95, .cornerFullHeight = false,
     .smallSectionDmin = 6, .shortColumnDmin = 0},
    {.grade = 4, .etaVcFrame = 1.0, .etaVcOther = 1.0, .rootFactor = 1,    .fromCapacities = false, .cornerRaised = false,
     .spacingPerDl = 8, .spacingCap = 150, .dmin = 6,  .rootSpacingCap = 100, .rootDmin = 8, .raiseAboveD = 0, .raiseFromD = 0,
     .legSpacing = 300, .legSpacingGrowsWithD = false, .outsidePerDl = 15, .axialLimitFrame = 0,    .axialLimitOther = 0,    .cornerFullHeight = false,
     .smallSectionDmin = 0, .shortColumnDmin = 8},
}};
// clang-format on

inline constexpr ColumnRule kGb50010Column2002{
    .capacitiesReplace = false,
    .shortColumnPerDl = false,
    .heavyRatioLiftsDmin = false,
    .grades = kColumnGrades2002,
    // The seismic clauses are cited by their section until their numbers
    // are confirmed against a printed copy.
    .clauses = {.section = "7.5.11",
                .compression = "7.5.12",
                .detailing = "7.5.13",
                .tension = "7.5.14",
                .stirrups = "10.3.2",
                .designShear = "11.4",
                .corner = "11.4",
                .seismicSection = "11.4",
                .seismicCapacity = "11.4",
                .seismicTension = "11.4",
                .hinge = "11.4",
                .hingeLength = "11.4",
                .legSpacing = "11.4",
                .outsideHinge = "11.4",
                .axialRatio = "11.4",
                .volumetricRatio = "11.4"}};

inline constexpr ColumnRule kGb50010Column2010{.capacitiesReplace = true,
                                               .shortColumnPerDl = true,
                                               .heavyRatioLiftsDmin = true,
                                               .grades = kColumnGrades2010,
                                               .clauses = {.section = "6.3.11",
                                                           .compression = "6.3.12",
                                                           .detailing = "6.3.13",
                                                           .tension = "6.3.14",
                                                           .stirrups = "9.3.2",
                                                           .designShear = "11.4.3",
                                                           .corner = "11.4.5",
                                                           .seismicSection = "11.4.6",
                                                           .seismicCapacity = "11.4.7",
                                                           .seismicTension = "11.4.8",
                                                           .hinge = "11.4.12",
                                                           .hingeLength = "11.4.14",
                                                           .legSpacing = "11.4.15",
                                                           .outsideHinge = "11.4.18",
                                                           .axialRatio = "11.4.16",
                                                           .volumetricRatio = "11.4.17"}};

} // namespace tovrane
