#pragma once

// The frame both checks run in. A check starts the frame, adds its own web
// height, detailing coefficient and capacity, and lets the frame finish:
//
//   1. fc from the grade text, 2. the empty-force test, 3. the shared
//   quantities, 4. the section-size limit with the check's hw, 5. the
//   detailing test with the check's kd, 6. the capacity stage.
//
// A mistyped number or a zero divisor never yields a made-up figure: every
// text the check reads is converted, and every quantity worked out, before a
// step is appended. When something fails, the result is one warning that says
// what to correct, and the result boxes keep their texts.

#include "engine/check_result.h"
#include "engine/design_inputs.h"
#include "engine/shear_quantities.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace tovrane {

// What the frame has worked out when a check takes over.
struct CheckStart {
    InputNumbers x;
    ShearQuantities q;
};

using UnreadFields = std::initializer_list<std::string DesignInputs::*>;

// Steps 1 to 3. Gives the start of the check, or the result that already
// ends it: the empty-force warning, or the warning about a text that is not
// a number or a divisor that is zero. `unread` names the inputs the check
// ignores; they are neither converted nor tested.
std::variant<CheckStart, ShearCheckResult> startCheck(const DesignInputs& inputs,
                                                      UnreadFields unread);

// Steps 4 to 6, with the check's web height hw (mm), detailing coefficient kd
// and capacity Vu (kN).
ShearCheckResult finishCheck(const CheckStart& start, double hw, double kd, double Vu);

// A result made of one warning alone.
ShearCheckResult singleWarning(std::string_view text);

// The warnings for inputs the formulas cannot take.
std::string notANumberWarning(std::string_view field, std::string_view text);
std::string zeroDivisorWarning(std::string_view field);
inline constexpr std::string_view kZeroEffectiveDepthWarning =
    "Dear！h 与 a 相等，有效高度 h0 为 0，无法计算，请您检查！";
inline constexpr std::string_view kOutOfRangeWarning =
    "Dear！输入的数值过大，计算结果超出数值范围，请您检查！";

} // namespace tovrane
