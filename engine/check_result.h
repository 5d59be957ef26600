#pragma once

#include "engine/messages.h" // the warnings a step shows

#include <string>
#include <string_view>
#include <vector>

namespace tovrane {

// The three result boxes a check may write.
enum class ResultBox { vu, psv, psvmin };

constexpr std::string_view resultBoxName(ResultBox box)
{
    switch (box) {
    case ResultBox::vu:
        return "vu";
    case ResultBox::psv:
        return "psv";
    case ResultBox::psvmin:
        return "psvmin";
    }
    return {};
}

// One thing the window does when it carries out a check: show a warning and
// wait until it is closed, or put a text into a result box at once.
struct CheckStep {
    enum class Kind { Warning, SetResult };

    Kind kind = Kind::Warning;
    ResultBox target = ResultBox::vu; // SetResult only
    std::string text;                 // UTF-8

    static CheckStep warning(std::string text)
    {
        return {Kind::Warning, ResultBox::vu, std::move(text)};
    }
    static CheckStep setResult(ResultBox target, std::string text)
    {
        return {Kind::SetResult, target, std::move(text)};
    }

    bool operator==(const CheckStep&) const = default;
};

// The ordered steps of one check. The order matters: a result set before a
// warning is visible while the warning is shown; a box no step names keeps
// the text it had.
struct ShearCheckResult {
    std::vector<CheckStep> steps;

    // Built in place: each text is copied or moved once.
    void warn(std::string_view text)
    {
        CheckStep& step = steps.emplace_back();
        step.kind = CheckStep::Kind::Warning;
        step.text = text;
    }
    void set(ResultBox box, std::string&& text)
    {
        CheckStep& step = steps.emplace_back();
        step.kind = CheckStep::Kind::SetResult;
        step.target = box;
        step.text = std::move(text);
    }

    bool operator==(const ShearCheckResult&) const = default;
};

} // namespace tovrane
