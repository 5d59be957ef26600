#include "cli/step_output.h"

#include <nlohmann/json.hpp>

namespace tovrane::cli {

std::string stepsAsText(const ShearCheckResult& result)
{
    std::string text;
    for (const CheckStep& step : result.steps) {
        text += step.kind == CheckStep::Kind::Warning ? "warning" : resultBoxName(step.target);
        text += ' ';
        text += step.text;
        text += '\n';
    }
    return text;
}

std::string stepsAsJson(CheckKind kind, const ShearCheckResult& result)
{
    nlohmann::ordered_json steps = nlohmann::ordered_json::array();
    for (const CheckStep& step : result.steps) {
        if (step.kind == CheckStep::Kind::Warning)
            steps.push_back({{"kind", "warning"}, {"text", step.text}});
        else
            steps.push_back(
                {{"kind", "result"}, {"box", resultBoxName(step.target)}, {"text", step.text}});
    }
    const nlohmann::ordered_json document = {{"check", checkKindName(kind)}, {"steps", steps}};
    return document.dump(2) + '\n';
}

} // namespace tovrane::cli
