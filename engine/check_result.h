#pragma once

#include "engine/check_kind.h"
#include "engine/messages.h" // the warnings a step shows
#include "engine/warning_id.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovrane {

// The result boxes a check may write: the window's three, the seismic
// design shear Vb where a seismic check works it out, a check in shear and
// torsion's single outer leg needed and longitudinal torsion bars needed,
// and a seismic column's design shear Vc.
enum class ResultBox { vu, psv, psvmin, vb, a1req, astlreq, vc };
inline constexpr std::size_t kResultBoxes = 7;

constexpr unsigned familyBit(Family family)
{
    return 1u << static_cast<unsigned>(family);
}

// One row per result box: how the outputs name it, its unit, the families
// whose checks write it, and the warning about it, which marks it once its
// box has closed (Vu below V, ρsv below its minimum).
struct ResultBoxRow {
    ResultBox box;
    std::string_view name;
    std::string_view unit;
    unsigned families; // familyBit()s
    std::optional<WarningId> marking;

    constexpr bool writtenBy(Family family) const { return (families & familyBit(family)) != 0; }
};

inline constexpr unsigned kShearFamilies = familyBit(Family::Shear) | familyBit(Family::SeismicEnd);
inline constexpr unsigned kBeamFamilies = kShearFamilies | familyBit(Family::ShearTorsion);
inline constexpr unsigned kEveryFamily = kBeamFamilies | familyBit(Family::Column);

// clang-format off
inline constexpr std::array<ResultBoxRow, kResultBoxes> kResultBoxRows{{
    {ResultBox::vu,      "vu",      "kN",  kShearFamilies | familyBit(Family::Column), WarningId::Capacity},
    {ResultBox::psv,     "psv",     "%",   kEveryFamily,                    WarningId::MinRatio},
    {ResultBox::psvmin,  "psvmin",  "%",   kBeamFamilies,                   std::nullopt},
    {ResultBox::vb,      "vb",      "kN",  familyBit(Family::SeismicEnd),   std::nullopt},
    {ResultBox::a1req,   "a1req",   "mm²", familyBit(Family::ShearTorsion), WarningId::Capacity},
    {ResultBox::astlreq, "astlreq", "mm²", familyBit(Family::ShearTorsion), std::nullopt},
    {ResultBox::vc,      "vc",      "kN",  familyBit(Family::Column),       std::nullopt},
}};
// clang-format on

constexpr const ResultBoxRow& resultBoxRow(ResultBox box)
{
    return kResultBoxRows[static_cast<std::size_t>(box)];
}
static_assert(resultBoxRow(ResultBox::vc).box == ResultBox::vc); // in ResultBox's order

constexpr std::string_view resultBoxName(ResultBox box)
{
    return resultBoxRow(box).name;
}

// The unit a result box's number is in.
constexpr std::string_view resultBoxUnit(ResultBox box)
{
    return resultBoxRow(box).unit;
}

// The box a warning of a family's check is about, if any.
constexpr std::optional<ResultBox> boxMarkedBy(WarningId id, Family family)
{
    for (const ResultBoxRow& row : kResultBoxRows) {
        if (row.marking == id && row.writtenBy(family))
            return row.box;
    }
    return std::nullopt;
}

// One thing the window does when it carries out a check: show a warning and
// wait until it is closed, or put a text into a result box at once.
struct CheckStep {
    enum class Kind { Warning, SetResult };

    Kind kind = Kind::Warning;
    ResultBox target = ResultBox::vu; // SetResult only
    WarningId id = WarningId::EmptyV; // Warning only
    std::string text;                 // UTF-8

    static CheckStep warning(WarningId id, std::string text)
    {
        return {Kind::Warning, ResultBox::vu, id, std::move(text)};
    }

    bool operator==(const CheckStep&) const = default;
};

// The ordered steps of one check. The order matters: a result set before a
// warning is visible while the warning is shown; a box no step names keeps
// the text it had.
struct ShearCheckResult {
    std::vector<CheckStep> steps;

    // Built in place: each text is copied or moved once.
    void warn(WarningId id, std::string_view text)
    {
        CheckStep& step = steps.emplace_back();
        step.kind = CheckStep::Kind::Warning;
        step.id = id;
        step.text = text;
    }
    void set(ResultBox box, std::string&& text)
    {
        CheckStep& step = steps.emplace_back();
        step.kind = CheckStep::Kind::SetResult;
        step.target = box;
        step.text = std::move(text);
    }

    bool warns(WarningId id) const
    {
        for (const CheckStep& step : steps) {
            if (step.kind == CheckStep::Kind::Warning && step.id == id)
                return true;
        }
        return false;
    }
    // The beam passes when no warning fails it: detailing stirrups sufficing
    // is a note (the detailing rules, when broken, warn on their own); every
    // other warning fails it.
    bool passes() const
    {
        for (const CheckStep& step : steps) {
            if (step.kind == CheckStep::Kind::Warning && step.id != WarningId::Detailing)
                return false;
        }
        return true;
    }
    // The text a result box is given, or empty when no step names it.
    std::string_view shown(ResultBox box) const
    {
        for (const CheckStep& step : steps) {
            if (step.kind == CheckStep::Kind::SetResult && step.target == box)
                return step.text;
        }
        return {};
    }

    bool operator==(const ShearCheckResult&) const = default;
};

} // namespace tovrane
