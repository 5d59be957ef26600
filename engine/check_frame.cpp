#include "engine/check_frame.h"

namespace tovrane::check_frame {

// Steps 1 to 3: the texts as numbers, or the one warning that ends the check.
std::optional<InputProblem> convertInputs(const CheckRule& rule, const InputTexts& texts,
                                          InputNumbers& numbers, bool forceMayBeEmpty)
{
    // The grade is read before the force is tested.
    const std::optional<double> grade = toNumber(texts[kGrade]);
    if (!grade)
        return InputProblem{WarningId::NotANumber, warning::notANumber("c", texts[kGrade])};
    const bool forceEmpty = texts[kForce].empty();
    if (forceEmpty && !forceMayBeEmpty)
        return InputProblem{WarningId::EmptyV, std::string(warning::kEnterShearForce)};

    for (std::size_t i = 0; i < kEveryCheckFields; ++i) {
        const InputField& field = kInputFields[i];
        if (ignores(rule, field.text) || (i == kForce && forceEmpty))
            continue;
        const std::optional<double> number = i == kGrade ? grade : toNumber(texts[i]);
        if (!number)
            return InputProblem{WarningId::NotANumber, warning::notANumber(field.name, texts[i])};
        numbers.*kNumberMembers<double>[i] = *number;
    }

    // b divides hw and the stirrup ratio, s the stirrup terms, fyv the minimum ratio.
    for (const auto& [name, value] :
         {std::pair{"b", numbers.b}, std::pair{"s", numbers.s}, std::pair{"fyv", numbers.fyv}}) {
        if (value == 0)
            return InputProblem{WarningId::ZeroDivisor, warning::zeroDivisor(name)};
    }
    return std::nullopt;
}

void endWithWarning(CheckOutcome& outcome, WarningId id, std::string_view text)
{
    outcome.result.steps.clear();
    outcome.result.warn(id, text);
    outcome.reach = CheckReach::Inputs;
    outcome.quantities = {}; // nothing was worked out
    outcome.utilisation.reset();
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
