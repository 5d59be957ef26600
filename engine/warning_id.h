#pragma once

// What a warning is about. A step carries its id beside its text, so nothing
// downstream decides by comparing texts; the texts themselves come from the
// edition's catalogue (warning_catalogue.h) and the input warnings of
// messages.h.

#include <array>
#include <optional>
#include <string_view>

namespace tovrane {

enum class WarningId {
    EmptyV,        // no shear force typed
    NotANumber,    // an input text that does not read as a number
    ZeroDivisor,   // b, s or fyv is 0
    ZeroDepth,     // h0 = 0 where λ = aa / h0 is needed
    NegativeDepth, // a above h: no section to check
    OutOfRange,    // a result beyond the range of a double
    Grade,         // a concrete grade the edition's table does not have
    Section,       // the section-size limit exceeded
    Detailing,     // V within the concrete's share: detailing stirrups suffice
    Capacity,      // the shown Vu below the design force
    MinRatio,      // the shown stirrup ratio below the shown minimum
    Spacing,       // the spacing above the largest the edition allows
    Diameter,      // the diameter below the smallest the edition allows
    SeismicGrade,  // a seismic grade that is not 0 to 4, or one the edition has no clauses for
    SeismicInputs, // some of Mbl, Mbr and VGb given, not all, or without ln
    NotPositive,   // a value that must be above 0 (ln, dl), or at least 0 (b, n, d …), is not
    SpanDepth,     // ln / h below what the seismic clauses ask for
    HingeSpacing,  // the hinge zone's spacing above its largest
    HingeDiameter, // the hinge zone's diameter below its smallest
    EmptyT,        // no torque typed for a check in torsion
    TorsionKind,   // a torsion check under an edition whose torsion clauses are not covered,
                   // or with a seismic grade
    Zeta,          // ζ below 0.6
    TorsionLongitudinal, // the longitudinal torsion bars provided below those needed
    TensionRatio,        // a seismic beam end's tension steel ratio above what the edition allows
    ColumnKind,          // a check of a member with axial force under an edition that has none
    ColumnSection,       // a flange given to a member with axial force (a rectangle is checked)
    EmptyN,              // no axial force typed
    EmptyLambda,         // a frame column with no λ, M or Hn to find λ from
    TensionFloor,        // fyv Asv/s h0 below the floor a member in tension asks for
    AxialRatio,          // the axial compression ratio above its limit
    ColumnMcua,          // a grade-1 frame structure's column without its actual capacities
    Flag,                // a yes-or-no field other than 0 or 1
};

// clang-format off
inline constexpr std::array<std::pair<WarningId, std::string_view>, 32> kWarningIdNames{{
    {WarningId::EmptyV,      "empty-v"},
    {WarningId::NotANumber,  "not-a-number"},
    {WarningId::ZeroDivisor, "zero-divisor"},
    {WarningId::ZeroDepth,   "zero-depth"},
    {WarningId::NegativeDepth, "negative-depth"},
    {WarningId::OutOfRange,  "out-of-range"},
    {WarningId::Grade,       "grade"},
    {WarningId::Section,     "section"},
    {WarningId::Detailing,   "detailing"},
    {WarningId::Capacity,    "capacity"},
    {WarningId::MinRatio,    "min-ratio"},
    {WarningId::Spacing,     "spacing"},
    {WarningId::Diameter,    "diameter"},
    {WarningId::SeismicGrade,  "seismic-grade"},
    {WarningId::SeismicInputs, "seismic-inputs"},
    {WarningId::NotPositive,   "not-positive"},
    {WarningId::SpanDepth,     "span-depth"},
    {WarningId::HingeSpacing,  "hinge-spacing"},
    {WarningId::HingeDiameter, "hinge-diameter"},
    {WarningId::EmptyT,        "empty-t"},
    {WarningId::TorsionKind,   "torsion-kind"},
    {WarningId::Zeta,          "zeta"},
    {WarningId::TorsionLongitudinal, "torsion-longitudinal"},
    {WarningId::TensionRatio,  "tension-ratio"},
    {WarningId::ColumnKind,    "column-kind"},
    {WarningId::ColumnSection, "column-section"},
    {WarningId::EmptyN,        "empty-n"},
    {WarningId::EmptyLambda,   "empty-lambda"},
    {WarningId::TensionFloor,  "tension-floor"},
    {WarningId::AxialRatio,    "axial-ratio"},
    {WarningId::ColumnMcua,    "column-mcua"},
    {WarningId::Flag,          "flag"},
}};
// clang-format on

// "min-ratio": the id as JSON and the tests name it.
constexpr std::string_view warningIdName(WarningId id)
{
    for (const auto& [rowId, name] : kWarningIdNames) {
        if (rowId == id)
            return name;
    }
    return {};
}

// A warning that ends the check before any result: stirrups cannot be
// judged at all.
constexpr bool isInputWarning(WarningId id)
{
    switch (id) {
    case WarningId::EmptyV:
    case WarningId::NotANumber:
    case WarningId::ZeroDivisor:
    case WarningId::ZeroDepth:
    case WarningId::NegativeDepth:
    case WarningId::OutOfRange:
    case WarningId::Grade:
    case WarningId::SeismicGrade:
    case WarningId::SeismicInputs:
    case WarningId::NotPositive:
    case WarningId::EmptyT:
    case WarningId::TorsionKind:
    case WarningId::ColumnKind:
    case WarningId::ColumnSection:
    case WarningId::EmptyN:
    case WarningId::EmptyLambda:
    case WarningId::ColumnMcua:
    case WarningId::Flag:
        return true;
    default:
        return false;
    }
}

} // namespace tovrane
