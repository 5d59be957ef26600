#pragma once

// The seismic check of a frame beam's end under GB 50010: the design shear
// raised from the end moments ("strong shear, weak bending"), the section
// and the capacity divided by γRE, the minimum stirrup ratio of the grade and
// the hinge zone's stirrups (箍筋加密区). A check whose seismic grade is 0
// (or empty) is the non-seismic check of shear_check.h; the dispatcher
// (run_check.h) chooses.

#include "engine/check_outcome.h"
#include "engine/check_rules.h"
#include "engine/design_inputs.h"
#include "engine/working.h"

#include <optional>
#include <string_view>

namespace tovrane {

inline constexpr std::size_t kSeismicGradeField = inputIndex(&DesignInputs::seismic);

// The grade a text names: 0 (none) for "" and "0", else 1 to 4; nothing for
// any other text. Inline: every check reads it.
constexpr std::optional<int> parseSeismicGrade(std::string_view text)
{
    if (text.empty() || text == "0")
        return 0;
    if (text.size() == 1 && text[0] >= '1' && text[0] <= '4')
        return text[0] - '0';
    return std::nullopt;
}

// True when the text names a grade other than 0: the check is seismic.
constexpr bool namesSeismicGrade(std::string_view text)
{
    return !text.empty() && text != "0";
}

// The hinge zone's largest leg spacing for stirrups of diameter d, mm.
double hingeLegSpacing(const SeismicRule& seismic, const SeismicGradeRow& row, double d);

namespace check_frame {

struct CheckContext;

// The seismic runner, for double and for Traced.
template <class Num>
void runSeismicRule(const CheckContext& context, const InputTexts& texts, Worksheet<Num>& sheet,
                    CheckOutcome& outcome);

} // namespace check_frame
} // namespace tovrane
