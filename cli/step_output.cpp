#include "cli/step_output.h"

#include <nlohmann/json.hpp>

namespace tovrane::cli {
namespace {

using Json = nlohmann::ordered_json;

Json stepsJson(const ShearCheckResult& result)
{
    Json steps = Json::array();
    for (const CheckStep& step : result.steps) {
        if (step.kind == CheckStep::Kind::Warning)
            steps.push_back({{"kind", "warning"}, {"text", step.text}});
        else
            steps.push_back(
                {{"kind", "result"}, {"box", resultBoxName(step.target)}, {"text", step.text}});
    }
    return steps;
}

std::string dumped(const Json& document)
{
    // Replace, never throw, should a text not be UTF-8.
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

} // namespace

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
    return dumped({{"check", checkKindName(kind)}, {"steps", stepsJson(result)}});
}

std::string workingLineAsText(const WorkingLine& line)
{
    std::string text(displaySymbol(line.symbol));
    text += " = " + line.formula;
    if (line.substituted != line.formula)
        text += " = " + line.substituted;
    if (const std::string value = workingNumber(line.value); value != line.substituted)
        text += " = " + value;
    if (!line.unit.empty())
        text += " " + line.unit;
    return text;
}

std::string explanationAsText(const ShearCheckResult& result,
                              const std::vector<WorkingLine>& working)
{
    std::string text = stepsAsText(result);
    for (const WorkingLine& line : working)
        text += workingLineAsText(line) + '\n';
    return text;
}

std::string explanationAsJson(CheckKind kind, const ShearCheckResult& result,
                              const std::vector<WorkingLine>& working)
{
    Json lines = Json::array();
    for (const WorkingLine& line : working)
        lines.push_back({{"symbol", line.symbol},
                         {"value", line.value},
                         {"unit", line.unit},
                         {"formula", line.formula},
                         {"substituted", line.substituted}});
    return dumped(
        {{"check", checkKindName(kind)}, {"steps", stepsJson(result)}, {"working", lines}});
}

std::string designAsText(const StirrupDesign& design)
{
    std::string text;
    for (const std::string& warning : design.warnings)
        text += "warning " + warning + '\n';
    if (!design.warnings.empty())
        return text;
    text += "required " + design.requiredText + '\n';
    for (const StirrupArrangement& arrangement : design.arrangements) {
        text += "n " + std::to_string(arrangement.n) + " d " + std::to_string(arrangement.d) +
                " s " + (arrangement.s ? std::to_string(*arrangement.s) : "none") + '\n';
    }
    return text;
}

std::string designAsJson(CheckKind kind, const StirrupDesign& design)
{
    Json document = {{"check", checkKindName(kind)}};
    if (!design.warnings.empty()) {
        document["warnings"] = design.warnings;
        return dumped(document);
    }
    Json arrangements = Json::array();
    for (const StirrupArrangement& arrangement : design.arrangements) {
        arrangements.push_back({{"n", arrangement.n},
                                {"d", arrangement.d},
                                {"s", arrangement.s ? Json(*arrangement.s) : Json(nullptr)}});
    }
    document["required"] = design.requiredText;
    document["arrangements"] = arrangements;
    return dumped(document);
}

} // namespace tovrane::cli
