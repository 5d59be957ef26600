#pragma once

// Which stirrups pass? For the inputs of a check, the stirrup area per
// spacing the check requires, and for every leg count and diameter of the
// window's lists the largest spacing that passes. Every spacing is tried by
// running the check itself, so a design can never fail its own check.

#include "engine/check_result.h"
#include "engine/check_rules.h"
#include "engine/design_inputs.h"
#include "engine/edition.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tovrane {

inline constexpr std::array<int, 2> kDesignLegs{2, 4};
inline constexpr std::array<int, 6> kDesignDiameters{4, 6, 8, 10, 12, 14};
inline constexpr int kDesignSpacingMin = 50;  // mm
inline constexpr int kDesignSpacingMax = 300; // mm
inline constexpr int kDesignSpacingStep = 10; // mm

struct StirrupArrangement {
    int n = 0;            // legs
    int d = 0;            // diameter, mm
    std::optional<int> s; // largest passing spacing, mm; unset when none passes

    double areaPerSpacing() const; // Asv / s, mm²/mm; s must be set

    bool operator==(const StirrupArrangement&) const = default;
};

struct StirrupDesign {
    // When stirrups cannot help (bad input, no force, the section too small)
    // or are not needed (detailing suffices): the check's warnings, in order,
    // and nothing else.
    std::vector<CheckStep> warnings;
    // Otherwise the required Asv/s, mm²/mm: the larger of
    // (V − Vc − 0.8 Tsb) / (ks fyv h0) and the minimum ratio × b; under a
    // seismic grade (γRE V − Vc) / (ks fyv h0), Vc the concrete term under
    // reversed loads.
    double required = 0;
    std::string requiredText; // four decimals
    std::vector<StirrupArrangement> arrangements;
    // False where the edition's check has no spacing and diameter rules, so
    // the table does not apply them.
    bool detailingRulesApplied = false;
    // Under a seismic grade: the hinge zone's length at each end, mm, where
    // the table's stirrups go; outside it each row's spacing may double.
    std::optional<double> hingeLength;
    // A beam in shear and torsion: required is the shear's Asv/s (all legs);
    // one outer leg needs required / n + ast1OverS per unit of spacing, and
    // the longitudinal torsion bars astl.
    struct Torsion {
        double ast1OverS = 0; // mm²/mm
        std::string ast1Text; // four decimals
        double astl = 0;      // mm²
        std::string astlText; // two decimals
    };
    std::optional<Torsion> torsion;
};

StirrupDesign designStirrups(Edition edition, CheckKind kind, const DesignInputs& inputs);

// True when the check of these inputs reaches its capacity and shows none of
// the warnings stirrups answer: capacity, minimum ratio, spacing, diameter.
bool stirrupsPass(Edition edition, CheckKind kind, const DesignInputs& inputs);

// The passing arrangement with the least Asv/s; ties go to fewer legs, then
// the smaller diameter. Unset when none passes.
std::optional<StirrupArrangement> lightestArrangement(const StirrupDesign& design);

} // namespace tovrane
