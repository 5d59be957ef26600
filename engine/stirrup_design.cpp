#include "engine/stirrup_design.h"

#include "engine/number_text.h"
#include "engine/shear_check.h"

#include <algorithm>

namespace tovrane {
namespace {

bool isSectionSizeWarning(std::string_view text)
{
    return text == warning::kSectionLimit025 || text == warning::kSectionLimit020 ||
           text == warning::kSectionLimitBetween;
}

double workingValue(const std::vector<WorkingLine>& working, std::string_view symbol)
{
    const auto line = std::ranges::find(working, symbol, &WorkingLine::symbol);
    return line == working.end() ? 0.0 : line->value;
}

std::optional<int> largestPassingSpacing(CheckKind kind, DesignInputs inputs)
{
    for (int s = kDesignSpacingMax; s >= kDesignSpacingMin; s -= kDesignSpacingStep) {
        inputs.s = std::to_string(s);
        if (stirrupsPass(kind, inputs))
            return s;
    }
    return std::nullopt;
}

} // namespace

bool stirrupsPass(CheckKind kind, const DesignInputs& inputs)
{
    const ShearCheckResult result = runCheck(kind, inputs);
    const bool reachedCapacity = std::ranges::any_of(result.steps, [](const CheckStep& step) {
        return step.kind == CheckStep::Kind::SetResult;
    });
    const bool warned = std::ranges::any_of(result.steps, [](const CheckStep& step) {
        return step.kind == CheckStep::Kind::Warning &&
               (step.text == warning::kCapacityShort || step.text == warning::kBelowMinimumRatio);
    });
    return reachedCapacity && !warned;
}

StirrupDesign designStirrups(CheckKind kind, const DesignInputs& inputs)
{
    StirrupDesign design;
    const CheckOutcome outcome = explainCheck(kind, inputs);

    // Stirrups cannot help a section that is too small, nor inputs the check
    // cannot take; a check that ends before its capacity needs none.
    const std::vector<CheckStep>& steps = outcome.result.steps;
    const bool reachedCapacity = std::ranges::any_of(
        steps, [](const CheckStep& step) { return step.kind == CheckStep::Kind::SetResult; });
    for (const CheckStep& step : steps) {
        if (step.kind == CheckStep::Kind::Warning &&
            (!reachedCapacity || isSectionSizeWarning(step.text)))
            design.warnings.push_back(step.text);
    }
    if (!design.warnings.empty())
        return design;

    const std::vector<WorkingLine>& working = outcome.working;
    const double fyv = *toNumber(inputs.fyv);
    const double b = *toNumber(inputs.b);
    const double k = checkRule(kind).stirrupFactor;
    const double forStrength = (workingValue(working, "V") - workingValue(working, "Vc") -
                                0.8 * workingValue(working, "Tsb")) /
                               (k * fyv * workingValue(working, "h0"));
    const double forMinimumRatio = 0.02 * workingValue(working, "fc") / fyv * b;
    design.required = std::max(forStrength, forMinimumRatio);
    design.requiredText = formatFixed(design.required, 4);

    DesignInputs trial = inputs;
    for (const int n : kDesignLegs) {
        trial.n = std::to_string(n);
        for (const int d : kDesignDiameters) {
            trial.d = std::to_string(d);
            design.arrangements.push_back({n, d, largestPassingSpacing(kind, trial)});
        }
    }
    return design;
}

} // namespace tovrane
