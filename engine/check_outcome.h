#pragma once

// What a check gives back, whichever family ran it: its steps, how far it
// went, the quantities it worked out and, when asked, its working.

#include "engine/check_result.h"
#include "engine/check_rules.h" // kNoLimit
#include "engine/warning_id.h"
#include "engine/working.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovrane {

// How far a check went.
enum class CheckReach {
    Inputs,    // stopped on its inputs: nothing was worked out
    Detailing, // V within the concrete's share: up to Vc and the detailing rules
    Capacity,  // through Vu and the stirrup ratios
};

// The quantities a check worked out, unrounded, for the outputs that explain
// or build on it (the book, the design table).
struct CheckQuantities {
    int seismicGrade = 0;           // 0: the non-seismic check
    double gammaRE = 1;             // γRE the capacity is divided by (seismic)
    double fc = 0;                  // N/mm²
    double ft = 0;                  // N/mm² (the later editions)
    double betaC = 1;               // βc
    double fyv = 0;                 // stirrup strength after the edition's cap, N/mm²
    double b = 0;                   // mm
    double h = 0;                   // mm
    double V = 0;                   // N
    double h0 = 0;                  // mm
    double hw = 0;                  // mm
    double limitCoefficient = 0;    // k of the section-size limit V ≤ k βc fc b h0
    double shearLimit = 0;          // the largest V that limit allows (Vmax), N
    double lambda = 0;              // λ, under concentrated loads
    double concreteCoefficient = 0; // kd or αcv
    double Vc = 0;                  // N: the concrete term (a column: with N, Vcn)
    double Tsv = 0;                 // N
    double Tsb = 0;                 // N
    double Vu = 0;                  // kN
    double psv = 0;                 // %
    double psvmin = 0;              // %
    double smax = kNoLimit;         // the largest spacing of the edition's rules, mm
    double dmin = 0;                // the smallest diameter of the edition's rules, mm
                                    // (seismic: the hinge zone's)
    double hingeLength = 0;         // seismic: the hinge zone's length at each end, mm
    double hingeLegSpacing = 0;     // seismic: the hinge zone's largest leg spacing, mm
    double lnOverH = 0;             // seismic: ln / h, 0 when ln is not given
    double T = 0;                   // torsion: N·mm
    double Wt = 0;                  // torsion: the plastic torsion modulus, mm³
    double asvOverS = 0;            // torsion: Asv/s the shear needs, mm²/mm
    double ast1OverS = 0;           // torsion: Ast1/s one outer leg needs for torsion, mm²/mm
    double a1req = 0;               // torsion: the outer leg needed at s, mm²
    double astlReq = 0;             // torsion: the longitudinal torsion bars needed, mm²
    double axialRatioLimit = 0;     // a seismic column in compression: the limit of
                                    // N / (fc A), 0 where the grade has none
};

// How the two sides of a judgement must stand for its rule to be met.
enum class Relation {
    AtMost,  // left ≤ right
    AtLeast, // left ≥ right
};

// One side of a judgement as the check compared it: its value, in the unit
// the check compared it in (N, kN as typed, mm, mm², N/mm², %), and, where
// the check compared a shown, rounded text ("119.42", "0.1907"), that text
// whose value it is.
struct JudgedSide {
    double value = 0;
    std::string shown; // empty where the check compared the value itself
};

// A comparison a check made: the rule, by the warning it gives when the
// rule is not met (the detailing test's, when V stays within the concrete's
// share: met there means detailing stirrups suffice), the two sides, how
// they must stand, whether they did, and the clause that asks it. A check
// makes its judgements in the order its clauses are judged; each warning
// of a judged rule follows from one of them.
struct Judgement {
    WarningId rule = WarningId::Section;
    JudgedSide left;
    Relation relation = Relation::AtMost;
    JudgedSide right;
    bool met = true;
    std::string_view clause; // into the edition's rows
};

struct CheckOutcome {
    ShearCheckResult result;
    CheckReach reach = CheckReach::Inputs;
    // The seismic grade the check's text named, read once however far the
    // check went: 0 for none, nothing for a text that names no grade.
    std::optional<int> seismicGrade = 0;
    CheckQuantities quantities; // as far as reach
    // V / Vu, both in kN and unrounded, when the check reached the capacity.
    std::optional<double> utilisation;
    // The working, when asked for: empty for bad input or an empty force;
    // up to Vc and the detailing rules when the check ends at the detailing
    // test.
    std::vector<WorkingLine> working;
    // What the working says beside its lines (a steel the edition does not
    // list), when asked for.
    std::vector<std::string> notes;
    // Vu as the code writes it (Asv/s, then Vu), when the working reached
    // the capacity: for the calculation book, beside the working.
    std::vector<WorkingLine> capacityAsWritten;
    // The comparisons the check made, in its order, with the working: what
    // the book prints its verdicts from.
    std::vector<Judgement> judgements;

    bool passes() const { return result.passes(); }
};

} // namespace tovrane
