// Every kind of check with every field's text fuzzed, the seismic and torsion
// ones too, and a member with axial force, with their working and the
// stirrup design. A check gives either
// exactly one "Dear！…" warning and no result, or result texts that read back
// with two (vu, vb, vc, a1req, astlreq) or four (psv, psvmin) decimals; the
// working never changes the steps; a design line passes the check at its
// spacing.

#include "engine/number_text.h"
#include "engine/run_check.h"
#include "engine/stirrup_design.h"
#include "fuzzed_inputs.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace tovrane;

namespace {

bool hasDecimals(const std::string& text, std::size_t decimals)
{
    const std::size_t point = text.find('.');
    return point != std::string::npos && text.size() - point - 1 == decimals;
}

void checkSteps(CheckKind kind, const ShearCheckResult& result)
{
    FUZZ_ASSERT(!result.steps.empty());
    const auto results =
        std::count_if(result.steps.begin(), result.steps.end(),
                      [](const auto& step) { return step.kind == CheckStep::Kind::SetResult; });
    for (const CheckStep& step : result.steps) {
        if (step.kind == CheckStep::Kind::Warning) {
            FUZZ_ASSERT(step.text.starts_with("Dear！"));
            FUZZ_ASSERT(step.text.find('\n') == std::string::npos);
            continue;
        }
        FUZZ_ASSERT(toNumber(step.text).has_value());
        const bool ratio = step.target == ResultBox::psv || step.target == ResultBox::psvmin;
        FUZZ_ASSERT(hasDecimals(step.text, ratio ? 4 : 2));
    }
    // One warning, or the section, detailing, spacing and diameter ones.
    if (results == 0)
        FUZZ_ASSERT(result.steps.size() <= 4);
    else if (isTorsion(kind)) // a1req but after detailing, psv, psvmin, astlreq
        FUZZ_ASSERT(results == (result.shown(ResultBox::a1req).empty() ? 3 : 4));
    else if (isColumn(kind)) // vc under a grade, vu but after detailing, psv always
        FUZZ_ASSERT(!result.shown(ResultBox::psv).empty() &&
                    results == 1 + !result.shown(ResultBox::vu).empty() +
                                   !result.shown(ResultBox::vc).empty());
    else
        FUZZ_ASSERT(results == (result.shown(ResultBox::vb).empty() ? 3 : 4));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    const std::uint8_t mode = input.byte();
    const DesignInputs inputs = fuzz::fuzzedInputs(input);
    const Edition edition = kEditionNames[(mode >> 1) % kEditionNames.size()].edition;
    for (const KindRow& row : kKindRows) {
        const CheckKind kind = row.kind;
        const ShearCheckResult plain = runCheck(edition, kind, inputs);
        checkSteps(kind, plain);
        const CheckOutcome explained = explainCheck(edition, kind, inputs);
        FUZZ_ASSERT(explained.result == plain);
        for (const WorkingLine& line : explained.working)
            FUZZ_ASSERT(!line.formula.empty() && !line.substituted.empty());

        if (mode & 1) { // the design runs 312 checks: now and then
            const StirrupDesign design = designStirrups(edition, kind, inputs);
            FUZZ_ASSERT(design.warnings.empty() != design.arrangements.empty());
            for (const StirrupArrangement& arrangement : design.arrangements) {
                if (!arrangement.s)
                    continue;
                DesignInputs trial = inputs;
                trial.n = std::to_string(arrangement.n);
                trial.d = std::to_string(arrangement.d);
                trial.s = std::to_string(*arrangement.s);
                FUZZ_ASSERT(stirrupsPass(edition, kind, trial));
            }
        }
    }
    return 0;
}
