#pragma once

#include "engine/messages.h" // the warnings a step shows
#include "engine/warning_id.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tovrane {

// The result boxes a check may write: the window's three, the seismic
// design shear Vb where a seismic check works it out, and a check in shear
// and torsion's single outer leg needed and longitudinal torsion bars needed.
enum class ResultBox { vu, psv, psvmin, vb, a1req, astlreq };
inline constexpr std::size_t kResultBoxes = 6;

constexpr std::string_view resultBoxName(ResultBox box)
{
    switch (box) {
    case ResultBox::vu:
        return "vu";
    case ResultBox::psv:
        return "psv";
    case ResultBox::psvmin:
        return "psvmin";
    case ResultBox::vb:
        return "vb";
    case ResultBox::a1req:
        return "a1req";
    case ResultBox::astlreq:
        return "astlreq";
    }
    return {};
}

// The unit a result box's number is in.
constexpr std::string_view resultBoxUnit(ResultBox box)
{
    switch (box) {
    case ResultBox::vu:
    case ResultBox::vb:
        return "kN";
    case ResultBox::a1req:
    case ResultBox::astlreq:
        return "mm²";
    case ResultBox::psv:
    case ResultBox::psvmin:
        break;
    }
    return "%";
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
