#include "engine/check_frame.h"

namespace tovrane::check_frame {

void endWithWarning(CheckOutcome& outcome, WarningId id, std::string_view text)
{
    outcome.result.steps.clear();
    outcome.result.warn(id, text);
    outcome.reach = CheckReach::Inputs;
    outcome.quantities = {}; // nothing was worked out
    outcome.utilisation.reset();
    outcome.judgements.clear();
}

std::string unlistedSteelNote(const EditionRule& edition, double fyv)
{
    std::string listed;
    for (const StirrupSteel& steel : edition.stirrupSteels) {
        if (!listed.empty())
            listed += "、";
        listed += std::string(steel.grade) + " " + std::string(steel.text);
    }
    return "fyv = " + workingNumber(fyv) + " N/mm² 不是 " +
           std::string(editionTitle(edition.edition)) + " 所列箍筋的强度设计值（" + listed +
           " N/mm²，第 " + std::string(edition.clauses.strength) +
           " 条），验算按输入值进行，请核对所用钢筋。";
}

} // namespace tovrane::check_frame
