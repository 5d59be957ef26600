#include "engine/shear_check_frame.h"

#include "engine/concrete_grades.h"
#include "engine/number_text.h"

#include <algorithm>
#include <cmath>

namespace tovrane {
namespace {

bool allFinite(std::initializer_list<double> values)
{
    return std::ranges::all_of(values, [](double v) { return std::isfinite(v); });
}

} // namespace

ShearCheckResult singleWarning(std::string_view text)
{
    ShearCheckResult result;
    result.warn(text);
    return result;
}

std::string notANumberWarning(std::string_view field, std::string_view text)
{
    return "Dear！" + std::string(field) + " 的输入“" + std::string(text) +
           "”不是有效数字，请您检查！";
}

std::string zeroDivisorWarning(std::string_view field)
{
    return "Dear！" + std::string(field) + " 不能为 0，无法计算，请您检查！";
}

std::variant<CheckStart, ShearCheckResult> startCheck(const DesignInputs& inputs,
                                                      UnreadFields unread)
{
    // The grade is read before the force is tested, as the frame orders it.
    const std::optional<double> grade = toNumber(inputs.c);
    if (!grade)
        return singleWarning(notANumberWarning("c", inputs.c));
    const double fc = fcForGrade(*grade).value_or(0.0);

    if (inputs.vv.empty())
        return singleWarning(warning::kEnterShearForce);

    CheckStart start;
    for (const InputField& field : kInputFields) {
        if (std::ranges::find(unread, field.text) != unread.end())
            continue;
        const std::string& text = inputs.*field.text;
        const std::optional<double> number = toNumber(text);
        if (!number)
            return singleWarning(notANumberWarning(field.name, text));
        start.x.*field.number = *number;
    }

    // b divides hw and the stirrup ratio, s the stirrup terms, fyv the minimum ratio.
    for (const auto& [name, value] :
         {std::pair{"b", start.x.b}, std::pair{"s", start.x.s}, std::pair{"fyv", start.x.fyv}}) {
        if (value == 0)
            return singleWarning(zeroDivisorWarning(name));
    }

    start.q = computeShearQuantities(start.x, fc);
    return start;
}

ShearCheckResult finishCheck(const CheckStart& start, double hw, double kd, double Vu)
{
    const InputNumbers& x = start.x;
    const ShearQuantities& q = start.q;
    if (!allFinite({q.V, q.h0, q.fcbh0, q.Tsv, q.Tsb, hw, hw / x.b, kd, Vu, stirrupRatioPercent(x),
                    minimumStirrupRatioPercent(q.fc, x.fyv)}))
        return singleWarning(kOutOfRangeWarning);

    ShearCheckResult result;
    if (const auto sectionWarning = checkSectionSize(q.V, q.fcbh0, hw, x.b))
        result.warn(*sectionWarning);

    if (q.V <= kd * q.fcbh0) {
        result.warn(warning::kDetailingSuffices);
        return result;
    }

    addCapacityResults(Vu, x, q.fc, result);
    return result;
}

} // namespace tovrane
