#include "outputs/step_output.h"

#include "engine/number_text.h"

#include <nlohmann/json.hpp>

namespace tovrane::outputs {
namespace {

// Asv/s at the row's spacing, to four decimals as the required value.
std::string areaPerSpacingText(const StirrupArrangement& arrangement)
{
    return formatFixed(arrangement.areaPerSpacing(), 4);
}

// A shown text as the number it shows.
double shownValue(const std::string& text)
{
    return toNumber(text).value_or(0);
}

using Json = nlohmann::ordered_json;

Json warningJson(const CheckStep& step)
{
    return {{"kind", "warning"}, {"id", warningIdName(step.id)}, {"text", step.text}};
}

Json stepsJson(const ShearCheckResult& result)
{
    Json steps = Json::array();
    for (const CheckStep& step : result.steps) {
        if (step.kind == CheckStep::Kind::Warning) {
            steps.push_back(warningJson(step));
            continue;
        }
        const std::optional<double> value = toNumber(step.text);
        steps.push_back({{"kind", "result"},
                         {"box", resultBoxName(step.target)},
                         {"text", step.text},
                         {"value", value ? Json(*value) : Json(nullptr)}});
    }
    return steps;
}

Json heading(Edition edition, CheckKind kind, int seismicGrade, bool ok)
{
    Json document = {{"check", checkKindName(kind)}, {"code", editionName(edition)}};
    if (seismicGrade != 0) // a non-seismic document keeps its shape
        document["seismic"] = seismicGrade;
    document["ok"] = ok;
    return document;
}

std::string dumped(const Json& document)
{
    // Replace, never throw, should a text not be UTF-8.
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

std::string codeLine(Edition edition, int seismicGrade)
{
    std::string text;
    if (edition != kDefaultEdition)
        text = "code " + std::string(editionName(edition)) + '\n';
    if (seismicGrade != 0)
        text += "seismic " + std::to_string(seismicGrade) + '\n';
    return text;
}

} // namespace

std::string stepsAsText(Edition edition, const ShearCheckResult& result, int seismicGrade)
{
    std::string text = codeLine(edition, seismicGrade);
    for (const CheckStep& step : result.steps) {
        if (step.kind == CheckStep::Kind::Warning) {
            text += "warning ";
            text += step.text;
        } else {
            text += resultBoxName(step.target);
            text += ' ';
            text += step.text;
            text += ' ';
            text += resultBoxUnit(step.target);
        }
        text += '\n';
    }
    return text;
}

std::string stepsAsJson(Edition edition, CheckKind kind, const ShearCheckResult& result,
                        int seismicGrade)
{
    Json document = heading(edition, kind, seismicGrade, result.passes());
    document["steps"] = stepsJson(result);
    return dumped(document);
}

std::string workingLineAsText(const WorkingLine& line)
{
    std::string text(quantityRow(line.quantity).symbol);
    text += " = " + line.formula;
    if (line.substituted != line.formula)
        text += " = " + line.substituted;
    if (const std::string value = workingNumber(line.value); value != line.substituted)
        text += " = " + value;
    if (!line.unit.empty())
        text += " " + line.unit;
    if (!line.clause.empty())
        text += " [" + line.clause + "]";
    return text;
}

std::string explanationAsText(Edition edition, const ShearCheckResult& result,
                              const std::vector<WorkingLine>& working,
                              const std::vector<std::string>& notes, int seismicGrade)
{
    std::string text = stepsAsText(edition, result, seismicGrade);
    for (const WorkingLine& line : working)
        text += workingLineAsText(line) + '\n';
    for (const std::string& note : notes)
        text += "note " + note + '\n';
    return text;
}

std::string explanationAsJson(Edition edition, CheckKind kind, const ShearCheckResult& result,
                              const std::vector<WorkingLine>& working,
                              const std::vector<std::string>& notes, int seismicGrade)
{
    Json lines = Json::array();
    for (const WorkingLine& line : working)
        lines.push_back({{"symbol", line.name()},
                         {"value", line.value},
                         {"unit", line.unit},
                         {"formula", line.formula},
                         {"substituted", line.substituted},
                         {"clause", line.clause}});
    Json document = heading(edition, kind, seismicGrade, result.passes());
    document["steps"] = stepsJson(result);
    document["working"] = lines;
    if (!notes.empty()) // a document without notes keeps its shape
        document["notes"] = notes;
    return dumped(document);
}

std::string designAsText(Edition edition, const StirrupDesign& design, int seismicGrade)
{
    std::string text = codeLine(edition, seismicGrade);
    for (const CheckStep& warning : design.warnings)
        text += "warning " + warning.text + '\n';
    if (!design.warnings.empty())
        return text;
    text += "required " + design.requiredText + " mm²/mm\n";
    if (design.hingeLength) // the rows are the ends' stirrups; outside, s may double
        text += "hinge-zone " + workingNumber(*design.hingeLength) + " mm\n";
    if (design.torsion) // one outer leg: required / n + ast1/s; and the longitudinal bars
        text += "required-ast1 " + design.torsion->ast1Text + " mm²/mm\nrequired-astl " +
                design.torsion->astlText + " mm²\n";
    const std::optional<StirrupArrangement> lightest = lightestArrangement(design);
    for (const StirrupArrangement& arrangement : design.arrangements) {
        text += "n " + std::to_string(arrangement.n) + " d " + std::to_string(arrangement.d) +
                " s " + (arrangement.s ? std::to_string(*arrangement.s) : "none");
        if (arrangement.s)
            text += " asv/s " + areaPerSpacingText(arrangement);
        if (arrangement == lightest)
            text += " lightest";
        text += '\n';
    }
    return text;
}

std::string designAsJson(Edition edition, CheckKind kind, const StirrupDesign& design,
                         int seismicGrade)
{
    Json document = heading(edition, kind, seismicGrade, design.warnings.empty());
    if (!design.warnings.empty()) {
        Json warnings = Json::array();
        for (const CheckStep& warning : design.warnings)
            warnings.push_back({{"id", warningIdName(warning.id)}, {"text", warning.text}});
        document["warnings"] = warnings;
        return dumped(document);
    }
    const std::optional<StirrupArrangement> lightest = lightestArrangement(design);
    Json arrangements = Json::array();
    for (const StirrupArrangement& arrangement : design.arrangements) {
        Json row = {{"n", arrangement.n},
                    {"d", arrangement.d},
                    {"s", arrangement.s ? Json(*arrangement.s) : Json(nullptr)}};
        if (arrangement.s)
            row["areaPerSpacing"] = shownValue(areaPerSpacingText(arrangement));
        if (arrangement == lightest)
            row["lightest"] = true;
        arrangements.push_back(row);
    }
    // Numbers as numbers, at the precision shown.
    document["required"] = shownValue(design.requiredText);
    if (design.hingeLength)
        document["hingeLength"] = *design.hingeLength;
    if (design.torsion) {
        document["requiredAst1"] = shownValue(design.torsion->ast1Text);
        document["requiredAstl"] = shownValue(design.torsion->astlText);
    }
    document["arrangements"] = arrangements;
    return dumped(document);
}

} // namespace tovrane::outputs
