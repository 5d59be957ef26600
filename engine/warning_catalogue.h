#pragma once

// The texts of the code's warnings, one catalogue per edition, made from the
// edition's row: each names the condition, the edition and the clause. An
// edition that cites no clauses (GBJ 10-89) keeps the window's own words.
// Texts that repeat a value hold "{}" where it goes.

#include "engine/edition.h"
#include "engine/messages.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tovrane {

// Which of the three bands of hw / b the section-size limit came from.
enum class SectionBand { UpTo4, From6, Between };

struct WarningCatalogue {
    std::array<std::string, 3> section; // by SectionBand
    std::string detailing;
    std::string capacity;
    std::string minRatio;
    std::string spacing;  // {}: the largest spacing, mm
    std::string diameter; // {}: the smallest diameter, mm
    std::string grade;    // {}: the grade as typed

    // A seismic grade not 0 to 4 ({}: as typed), or any grade where the
    // edition has no seismic clauses.
    std::string seismicGrade;
    // The seismic check's; empty where the edition has none.
    std::string seismicInputs;  // {}: the inputs missing, "mbr、vgb"
    std::string spanDepth;      // {}: ln / h
    std::string seismicSection; // {}: the limit's coefficient
    // Beyond the edition's own limit, a short span's limit taken from elsewhere.
    std::string seismicShortSpanSection;
    std::string tensionRatio; // {}: ρl
    std::string seismicCapacity;
    std::string seismicMinRatio; // {}: the grade's coefficient
    std::string hingeSpacing;    // {}: the largest spacing, mm
    std::string hingeDiameter;   // {}: the smallest diameter, mm

    // A check in shear and torsion's; torsionKind alone where the edition's
    // torsion clauses are not covered.
    std::string torsionKind;
    std::string torsionSeismic; // a torsion check with a seismic grade
    std::string emptyT;
    std::string zeta;           // {}: ζ as typed
    std::string torsionSection; // {}: k
    std::string torsionDetailing;
    std::string torsionLegs;
    std::string torsionCapacity; // {}: A1,req as shown, then {}: the clause of the path taken
    std::string torsionMinRatio;
    std::string torsionLongitudinal; // {}: Astl,req as shown

    // A member with axial force's; columnKind alone where the edition has
    // no such check.
    std::string columnKind;
    std::string columnSection;
    std::string columnFrameGrade; // a seismic grade for another member than a frame column
    std::string emptyN;
    std::string emptyLambda;
    std::string columnInputs; // {}: the inputs missing, "mcb、hn"
    std::string columnMcua;
    std::string flag;                 // {}: the field's name
    std::string columnSeismicSection; // {}: the limit's coefficient
    std::string columnDetailing;
    std::string columnCapacity;        // in compression
    std::string columnTensionCapacity; // in tension
    std::string columnSeismicCapacity;
    std::string columnSeismicTensionCapacity;
    std::string tensionFloor;
    std::string columnSpacing;       // {}: the largest spacing, mm
    std::string columnDiameter;      // {}: the smallest diameter, mm
    std::string columnHingeSpacing;  // {}: the largest spacing, mm
    std::string columnHingeDiameter; // {}: the smallest diameter, mm
    std::string axialRatio;          // {}: μN as shown, then {}: its limit
};

const WarningCatalogue& warningCatalogue(Edition edition);

// The template with its "{}" replaced by value.
std::string filledIn(std::string_view text, std::string_view value);
// The same with each "{}" in turn replaced by the next value, in one pass.
std::string filledIn(std::string_view text, std::initializer_list<std::string_view> values);

} // namespace tovrane
