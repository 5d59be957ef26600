/*
 * Reads a member's own inputs from their texts into ColumnNumbers, each reader returning the first
 * InputProblem it meets or nothing. Two tables pair a field's position with the member it fills,
 * so readFlags and readNumbers walk them instead of naming each field. readFlags has to run before
 * readNumbers, because readNumbers skips aa and asks for a source of λ only where e.frame is set.
 * readDesignShear then checks, against a grade's row and the rule, which of the end moments, the
 * capacities and Hn must come together, and reports through worked whether Vc is found.
 */
#include "engine/column_inputs.h"

#include "engine/check_family.h"
#include "engine/shown_text.h"

#include <algorithm>
#include <array>

namespace tovrane::check_frame {
namespace {

struct ColumnField {
    std::size_t index; // in kInputFields and InputTexts
    std::optional<double> ColumnNumbers::*number;
};

// Every optional number of ColumnNumbers; n is read apart, since it alone must be given.
constexpr std::array<ColumnField, 11> kColumnNumbers{{
    {inputIndex(&DesignInputs::lambda), &ColumnNumbers::lambda},
    {inputIndex(&DesignInputs::mc), &ColumnNumbers::mc},
    {inputIndex(&DesignInputs::hn), &ColumnNumbers::hn},
    {inputIndex(&DesignInputs::aa), &ColumnNumbers::aa},
    {inputIndex(&DesignInputs::dl), &ColumnNumbers::dl},
    {inputIndex(&DesignInputs::dlmax), &ColumnNumbers::dlmax},
    {inputIndex(&DesignInputs::rhoc), &ColumnNumbers::rhoc},
    {inputIndex(&DesignInputs::mct), &ColumnNumbers::mct},
    {inputIndex(&DesignInputs::mcb), &ColumnNumbers::mcb},
    {inputIndex(&DesignInputs::mcuat), &ColumnNumbers::mcuat},
    {inputIndex(&DesignInputs::mcuab), &ColumnNumbers::mcuab},
}};

struct ColumnFlag {
    std::size_t index;
    bool ColumnNumbers::*flag;
};

// The positions in kColumnFlagFields must line up with frame, frameStructure, root and corner in
// this order.
constexpr std::array<ColumnFlag, 4> kColumnFlags{{
    {kColumnFlagFields[0], &ColumnNumbers::frame},
    {kColumnFlagFields[1], &ColumnNumbers::frameStructure},
    {kColumnFlagFields[2], &ColumnNumbers::root},
    {kColumnFlagFields[3], &ColumnNumbers::corner},
}};

// The flanges a rectangle has none of.
constexpr std::array<std::size_t, 4> kFlangeFields{
    inputIndex(&DesignInputs::hf), inputIndex(&DesignInputs::hff), inputIndex(&DesignInputs::bf),
    inputIndex(&DesignInputs::bff)};

constexpr std::size_t kAxialForce = inputIndex(&DesignInputs::nn);

} // namespace

std::optional<InputProblem> readFlags(const InputTexts& texts, const WarningCatalogue& catalogue,
                                      ColumnNumbers& e)
{
    for (const ColumnFlag& flag : kColumnFlags) {
        // An empty field is judged by the column family's opening text for that field instead of
        // failing.
        const std::string_view text =
            texts[flag.index].empty() ? openingText(Family::Column, flag.index) : texts[flag.index];
        // Only the exact texts 0 and 1 pass; "1.0" or " 1" stops the check with the flag warning
        // naming the field.
        if (text != "0" && text != "1")
            return InputProblem{WarningId::Flag,
                                filledIn(catalogue.flag, kInputFields[flag.index].name)};
        e.*flag.flag = text == "1";
    }
    return std::nullopt;
}

std::optional<InputProblem> readSection(const InputTexts& texts, const WarningCatalogue& catalogue)
{
    for (const std::size_t index : kFlangeFields) {
        if (texts[index].empty())
            continue;
        // A text that is no number is reported before its value is looked at.
        const std::optional<double> number = toNumber(texts[index]);
        if (!number)
            return InputProblem{WarningId::NotANumber,
                                warning::notANumber(kInputFields[index].name, texts[index])};
        // A flange passes when empty or a number equal to 0; hf = 0 is accepted, hf = 120 gives
        // the column-section warning.
        if (*number != 0)
            return InputProblem{WarningId::ColumnSection, catalogue.columnSection};
    }
    return std::nullopt;
}

std::optional<InputProblem> readNumbers(const InputTexts& texts, const WarningCatalogue& catalogue,
                                        ColumnNumbers& e)
{
    // N must be typed even though every other number is optional, so an empty nn stops the check
    // at once.
    if (texts[kAxialForce].empty())
        return InputProblem{WarningId::EmptyN, catalogue.emptyN};
    const std::optional<double> n = toNumber(texts[kAxialForce]);
    if (!n)
        return InputProblem{WarningId::NotANumber, warning::notANumber("nn", texts[kAxialForce])};
    e.n = *n;
    for (const ColumnField& field : kColumnNumbers) {
        // A frame column's λ never comes from aa, whatever it holds.
        if (texts[field.index].empty() || (e.frame && field.number == &ColumnNumbers::aa))
            continue;
        const std::optional<double> number = toNumber(texts[field.index]);
        if (!number)
            return InputProblem{
                WarningId::NotANumber,
                warning::notANumber(kInputFields[field.index].name, texts[field.index])};
        e.*field.number = *number;
    }
    // Each of these, where given, must be above 0; the negated comparison also turns back a NaN.
    for (const auto& [name, value] :
         {std::pair{"lambda", e.lambda}, std::pair{"hn", e.hn}, std::pair{"aa", e.aa},
          std::pair{"dl", e.dl}, std::pair{"dlmax", e.dlmax}}) {
        if (value && !(*value > 0))
            return InputProblem{WarningId::NotPositive, warning::notPositive(name)};
    }
    // ρc may be 0 but not negative, so it has its own check with the not-negative warning.
    if (e.rhoc && *e.rhoc < 0)
        return InputProblem{WarningId::NotPositive, warning::notNegative("rhoc")};
    // A frame column needs at least one of λ, Mc or Hn; aa was skipped above and does not count.
    if (e.frame && !e.lambda && !e.mc && !e.hn)
        return InputProblem{WarningId::EmptyLambda, catalogue.emptyLambda};
    return std::nullopt;
}

bool byCapacities(const ColumnGradeRow& row, const ColumnNumbers& e)
{
    // Grade 1 rows set fromCapacities and the other rows do not, so only a grade-1 frame-structure
    // member answers true.
    return row.fromCapacities && e.frameStructure;
}

std::optional<InputProblem> readDesignShear(const ColumnRule& rule, const ColumnGradeRow& row,
                                            const WarningCatalogue& catalogue,
                                            const ColumnNumbers& e, bool& worked)
{
    const bool moments = e.mct || e.mcb;
    const bool capacities = e.mcuat || e.mcuab;
    const bool replaced = byCapacities(row, e) && rule.capacitiesReplace;
    // Capacities count once one is given, or, where they replace the moments, once a moment is
    // given.
    const bool capacitiesCount = byCapacities(row, e) && (capacities || (replaced && moments));
    // Both capacities are then required; under the 2010 rule a grade-1 frame column given only Mct
    // needs Mcuat and Mcuab.
    if (capacitiesCount && !(e.mcuat && e.mcuab))
        return InputProblem{WarningId::ColumnMcua, catalogue.columnMcua};
    // The missing names are gathered and joined with "、" into a single warning.
    std::string missing;
    const auto need = [&](const std::optional<double>& value, std::string_view name) {
        if (value)
            return;
        if (!missing.empty())
            missing += "、";
        missing += name;
    };
    // A moment given alone is taken for a slip, even where the capacities
    // replace the moments.
    if (moments) {
        need(e.mct, "mct");
        need(e.mcb, "mcb");
    }
    // Where capacities replace the moments, moments alone do not ask for Hn, since they give no
    // Vc.
    if ((moments && !replaced) || capacitiesCount)
        need(e.hn, "hn");
    if (!missing.empty())
        return InputProblem{WarningId::SeismicInputs, filledIn(catalogue.columnInputs, missing)};
    // worked is left as it was when a problem is returned; with no moments and no counted
    // capacities it is false.
    worked = (moments && !replaced) || capacitiesCount;
    return std::nullopt;
}

} // namespace tovrane::check_frame
