#pragma once

// The families of check, one row each, and which edition offers which: every
// front end asks offer() and words the answer in its own language.

#include "engine/check_result.h"
#include "engine/check_rules.h"
#include "engine/edition.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tovrane {

// A field that opens with another text for a family's kinds than for a
// beam's: a blank cell of a column's row is its own opening text, never the
// beam's.
struct FieldOpening {
    std::size_t field; // in kInputFields
    const char* text;
};
// A column's λ comes from its own inputs: aa gives it only where typed.
inline constexpr std::array<FieldOpening, 1> kColumnOpenings{{{inputIndex(&DesignInputs::aa), ""}}};
// A column's yes-or-no fields: 0 or 1, empty for its opening text.
inline constexpr std::array<std::size_t, 4> kColumnFlagFields{
    inputIndex(&DesignInputs::frame), inputIndex(&DesignInputs::structure),
    inputIndex(&DesignInputs::root), inputIndex(&DesignInputs::corner)};
// A column reads the beam end's smallest bar too, for its spacing rules.
inline constexpr std::array<std::size_t, 1> kColumnSharedFields{inputIndex(&DesignInputs::dl)};

struct FamilyRow {
    Family family;
    std::string_view name;               // as a message or a test names it
    bool (*covered)(const EditionRule&); // the edition has the family's clauses
    bool takesSeismicGrade;              // checked under a grade above 0; false: non-seismic only
    FieldScope fields;                   // the fields of its own, beside every check's
    std::string_view meaning;            // in English, for --help: "a beam in shear and torsion"
    std::string_view checkTitle;         // as a refusal names its check: "剪扭构件验算"
    std::string_view coveredFor;         // as the command line's refusal does: "torsion"
    std::span<const FieldOpening> openings = {};    // beside the fields' own
    std::span<const std::size_t> sharedFields = {}; // another family's fields it reads too
};

// clang-format off
inline constexpr std::array<FamilyRow, 4> kFamilyRows{{
    {Family::Shear,        "shear",   [](const EditionRule&) { return true; },                    false, FieldScope::EveryCheck,
     "a beam in shear", "斜截面受剪验算", "shear"},
    {Family::SeismicEnd,   "seismic", [](const EditionRule& rule) { return rule.seismic.has_value(); }, true,  FieldScope::Seismic,
     "a seismic frame beam's end", "框架梁的抗震验算", "a seismic grade"},
    {Family::ShearTorsion, "torsion", [](const EditionRule& rule) { return rule.torsion.has_value(); }, false, FieldScope::Torsion,
     "a beam in shear and torsion", "剪扭构件验算", "torsion"},
    {Family::Column,       "column",  [](const EditionRule& rule) { return rule.column.has_value(); },  true,  FieldScope::Column,
     "a member with axial force", "偏心受力构件斜截面受剪验算", "members with axial force", kColumnOpenings, kColumnSharedFields},
}};
// clang-format on

constexpr const FamilyRow& familyRow(Family family)
{
    return kFamilyRows[static_cast<std::size_t>(family)];
}
static_assert(familyRow(Family::Column).family == Family::Column); // in Family's order

// The text a field opens with for a family's kinds.
constexpr const char* openingText(Family family, std::size_t field)
{
    for (const FieldOpening& opening : familyRow(family).openings) {
        if (opening.field == field)
            return opening.text;
    }
    return kInputFields[field].opening;
}

// The texts a fresh window of a family's kinds opens with.
DesignInputs openingInputs(Family family);

// The families whose own fields are of a scope.
constexpr unsigned familiesWithFields(FieldScope scope)
{
    unsigned families = 0;
    for (const FamilyRow& row : kFamilyRows) {
        if (row.fields == scope)
            families |= familyBit(row.family);
    }
    return families;
}

// The family a check kind under a seismic grade belongs to: a grade above 0
// makes a shear check the seismic end's.
constexpr Family familyOf(CheckKind kind, int seismicGrade)
{
    const Family family = kindRow(kind).family;
    return family == Family::Shear && seismicGrade != 0 ? Family::SeismicEnd : family;
}

// Why an edition does not offer a family.
enum class NotOffered {
    NoClauses,  // the edition has no clauses for the family
    NonSeismic, // the family is checked without a seismic grade, and one was given
};

// Nothing when the edition offers the family at that grade (0: none).
std::optional<NotOffered> offer(Edition edition, Family family, int seismicGrade = 0);

// The same for a runner that holds its edition's row: asked on every check.
inline std::optional<NotOffered> offer(const EditionRule& edition, Family family,
                                       int seismicGrade = 0)
{
    const FamilyRow& row = familyRow(family);
    if (!row.covered(edition))
        return NotOffered::NoClauses;
    if (seismicGrade != 0 && !row.takesSeismicGrade)
        return NotOffered::NonSeismic;
    return std::nullopt;
}

// The editions that offer a family, by title ("GB 50010-2002 或 GB 50010-2010")
// or by name ("gb50010-2002 or gb50010-2010"), for the refusals.
std::string offeringTitles(Family family);
std::string offeringNames(Family family);
// The same, listed: "gb50010-2002, gb50010-2010".
std::string offeringNameList(Family family);

// The heading of a family's own fields in --help: what it checks, the kinds
// of its own and the editions that offer it ("Fields of a beam in shear and
// torsion (torsion, concentrated-torsion; gb50010-2002, gb50010-2010):").
std::string ownFieldsHeading(Family family);

} // namespace tovrane
