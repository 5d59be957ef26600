#pragma once

// Helpers that let the check tests read as tables of steps.

#include "engine/check_result.h"
#include "engine/design_inputs.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace tovrane::test {

// A step as the tests write it: {"warning", text} or {"vu", text}.
struct Step {
    std::string what;
    std::string text;
    bool operator==(const Step&) const = default;
    friend std::ostream& operator<<(std::ostream& os, const Step& s)
    {
        return os << s.what << " \"" << s.text << "\"";
    }
};

inline std::vector<Step> steps(const ShearCheckResult& result)
{
    std::vector<Step> out;
    for (const CheckStep& step : result.steps) {
        const bool isWarning = step.kind == CheckStep::Kind::Warning;
        out.push_back({isWarning ? "warning" : std::string(resultBoxName(step.target)), step.text});
    }
    return out;
}

// One row of a check's table: changes to the opening inputs and the steps
// they give.
struct CheckCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> changes;
    std::vector<Step> expected;
};

inline void PrintTo(const CheckCase& row, std::ostream* os)
{
    *os << row.name;
}

// The window's opening inputs with some texts changed.
inline DesignInputs inputsWith(const std::vector<std::pair<std::string, std::string>>& changes)
{
    DesignInputs inputs = openingInputs();
    for (const auto& [name, text] : changes)
        inputs.*findInputField(name)->text = text;
    return inputs;
}

} // namespace tovrane::test
