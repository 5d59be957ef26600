#include "engine/stirrup_design.h"

#include "engine/number_text.h"
#include "engine/run_check.h"
#include "engine/shear_quantities.h"

#include <algorithm>
#include <cmath>

namespace tovrane {
namespace {

constexpr std::array<WarningId, 7> kAnsweredByStirrups{
    WarningId::Capacity,     WarningId::MinRatio,      WarningId::Spacing,     WarningId::Diameter,
    WarningId::HingeSpacing, WarningId::HingeDiameter, WarningId::TensionFloor};

// How far a check must go for its stirrups to be judged: a column whose
// concrete and axial force carry V needs only the stirrup rules.
bool reachesStirrups(CheckKind kind, CheckReach reach)
{
    return reach == CheckReach::Capacity || (isColumn(kind) && reach == CheckReach::Detailing);
}

std::optional<int> largestPassingSpacing(Edition edition, CheckKind kind, DesignInputs inputs)
{
    for (int s = kDesignSpacingMax; s >= kDesignSpacingMin; s -= kDesignSpacingStep) {
        inputs.s = std::to_string(s);
        if (stirrupsPass(edition, kind, inputs))
            return s;
    }
    return std::nullopt;
}

// Asv / s the capacity needs, or the minimum ratio needs, whichever is more.
double requiredAreaPerSpacing(Edition edition, CheckKind kind, const CheckQuantities& q)
{
    if (isColumn(kind)) { // what the concrete and the axial force leave, never below 0
        const ColumnRule& column = *editionRule(edition).column;
        const double carried = kind == CheckKind::Tension ? std::max(q.Vc, 0.0) : q.Vc;
        const double forStrength = std::max(0.0, (q.gammaRE * q.V - carried) / (q.fyv * q.h0));
        if (kind != CheckKind::Tension)
            return forStrength;
        return std::max(forStrength, column.tensionFloor * q.ft * q.b / q.fyv);
    }
    if (isTorsion(kind)) { // the shear's share, or the minimum ratio; the torsion's is one leg's
        const double minimumRatio = editionRule(edition).torsion->minimumRatio;
        return std::max(q.asvOverS, minimumRatio * q.ft / q.fyv * q.b);
    }
    const EditionRule& rules = editionRule(edition);
    const double ks = checkRule(edition, kind).stirrupFactor;
    if (q.seismicGrade != 0) {
        const double forSeismicStrength = (q.gammaRE * q.V - q.Vc) / (ks * q.fyv * q.h0);
        const double coefficient = seismicGradeRow(q.seismicGrade).minimumRatio;
        return std::max(forSeismicStrength, coefficient * q.ft / q.fyv * q.b);
    }
    const double forStrength = (q.V - q.Vc - kBentUpBarFactor * q.Tsb) / (ks * q.fyv * q.h0);
    const double strength = rules.minimumRatio.strength == ConcreteStrength::Fc ? q.fc : q.ft;
    const double forMinimumRatio = rules.minimumRatio.coefficient * strength / q.fyv * q.b;
    return std::max(forStrength, forMinimumRatio);
}

} // namespace

double StirrupArrangement::areaPerSpacing() const
{
    return n * kStirrupPi * d * d / 4 / *s;
}

bool stirrupsPass(Edition edition, CheckKind kind, const DesignInputs& inputs)
{
    const CheckOutcome outcome = assessCheck(edition, kind, inputs);
    return reachesStirrups(kind, outcome.reach) &&
           std::ranges::none_of(kAnsweredByStirrups,
                                [&](WarningId id) { return outcome.result.warns(id); });
}

StirrupDesign designStirrups(Edition edition, CheckKind kind, const DesignInputs& inputs)
{
    StirrupDesign design;
    design.detailingRulesApplied = !editionRule(edition).spacing.empty();
    const CheckOutcome outcome = assessCheck(edition, kind, inputs);

    // Stirrups cannot help a section that is too small, nor inputs the check
    // cannot take; a check that ends before its capacity needs none.
    const bool reaches = reachesStirrups(kind, outcome.reach);
    const bool stops = !reaches || outcome.result.warns(WarningId::Section);
    if (stops) {
        for (const CheckStep& step : outcome.result.steps) {
            if (step.kind == CheckStep::Kind::Warning &&
                (!reaches || step.id == WarningId::Section))
                design.warnings.push_back(step);
        }
        return design;
    }

    design.required = requiredAreaPerSpacing(edition, kind, outcome.quantities);
    // A steel so weak that no area is enough (fyv near 0) has no design.
    if (!std::isfinite(design.required)) {
        design.required = 0;
        design.warnings.push_back(
            CheckStep::warning(WarningId::OutOfRange, std::string(warning::kOutOfRange)));
        return design;
    }
    design.requiredText = formatFixed(design.required, 4);
    if (outcome.quantities.seismicGrade != 0)
        design.hingeLength = outcome.quantities.hingeLength;
    if (isTorsion(kind)) {
        const CheckQuantities& q = outcome.quantities;
        design.torsion = StirrupDesign::Torsion{q.ast1OverS, formatFixed(q.ast1OverS, 4), q.astlReq,
                                                formatFixed(q.astlReq, 2)};
    }

    DesignInputs trial = inputs;
    for (const int n : kDesignLegs) {
        trial.n = std::to_string(n);
        for (const int d : kDesignDiameters) {
            trial.d = std::to_string(d);
            design.arrangements.push_back({n, d, largestPassingSpacing(edition, kind, trial)});
        }
    }
    return design;
}

std::optional<StirrupArrangement> lightestArrangement(const StirrupDesign& design)
{
    // Judged at the Asv/s the table shows: 2Φ6@90, 2Φ8@160 and 4Φ6@180 all
    // give π/5 = 0.6283, whatever the last bit of each product says.
    const auto shown = [](const StirrupArrangement& arrangement) {
        return toNumber(formatFixed(arrangement.areaPerSpacing(), 4))
            .value_or(arrangement.areaPerSpacing());
    };
    std::optional<StirrupArrangement> lightest;
    double lightestShown = 0;
    for (const StirrupArrangement& arrangement : design.arrangements) {
        // The table runs by legs, then diameter: a strict comparison keeps
        // the earlier row on a tie.
        if (!arrangement.s)
            continue;
        const double area = shown(arrangement);
        if (!lightest || area < lightestShown) {
            lightest = arrangement;
            lightestShown = area;
        }
    }
    return lightest;
}

} // namespace tovrane
