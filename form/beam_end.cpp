#include "form/beam_end.h"

#include "engine/run_check.h"
#include "engine/seismic_check.h"
#include "form/window_texts.h"

#include <algorithm>

namespace tovrane::form {
namespace {

// The quantities the window shows, in the working's order.
constexpr std::array kShown{Quantity::etaVb,        Quantity::sumMb,       Quantity::ln,
                            Quantity::Vb,           Quantity::V,           Quantity::lnOverH,
                            Quantity::gammaRE,      Quantity::hingeLength, Quantity::hingeSpacing,
                            Quantity::hingeDiameter};

// "ηvb × ΣMb / ln + VGb = 1.2 × 813 / 6.9 + 110 = 251.39 kN": each form
// written once, the value as the working shows it.
std::string lineText(const WorkingLine& line)
{
    std::string text = line.formula;
    if (line.substituted != line.formula)
        text += " = " + line.substituted;
    if (line.shown != line.substituted)
        text += " = " + line.shown;
    if (!line.unit.empty())
        text += " " + line.unit;
    return text;
}

} // namespace

BeamEndView beamEndView(Edition edition, CheckKind kind, const DesignInputs& inputs)
{
    BeamEndView view;
    if (std::optional<std::string> refusal = familyRefusal(edition, Family::SeismicEnd)) {
        view.notice = std::move(*refusal);
        return view;
    }
    if (!namesSeismicGrade(inputs.seismic)) {
        view.notice = std::string(kNoSeismicGradeChosen);
        return view;
    }
    const CheckOutcome outcome = explainCheck(edition, kind, inputs, ForceUnit::kN);
    if (outcome.reach == CheckReach::Inputs) {
        // The check's own warning says what to correct.
        for (const CheckStep& step : outcome.result.steps) {
            if (step.kind == CheckStep::Kind::Warning)
                view.notice = step.text;
        }
        return view;
    }
    for (const WorkingLine& line : outcome.working) {
        if (std::ranges::find(kShown, line.quantity) == kShown.end())
            continue;
        const QuantityRow& row = quantityRow(line.quantity);
        view.lines.push_back(
            {std::string(row.symbol), std::string(row.title), lineText(line), line.clause});
    }
    view.notes = outcome.notes;
    view.vb = std::string(outcome.result.shown(ResultBox::vb));
    return view;
}

SideView beamEndSideView(Edition edition, CheckKind kind, const DesignInputs& inputs)
{
    BeamEndView shown = beamEndView(edition, kind, inputs);
    SideView view;
    std::string notes;
    for (const std::string& note : shown.notes)
        notes += (notes.empty() ? "" : "\n") + note;
    view.texts.emplace("notice", std::move(shown.notice));
    view.texts.emplace("notes", std::move(notes));
    view.lines = std::move(shown.lines);
    view.handed = std::move(shown.vb);
    return view;
}

} // namespace tovrane::form
