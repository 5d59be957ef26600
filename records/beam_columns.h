#pragma once

// The header of a file of beams, as the batch and the inputs file both read
// it: which column holds the check, the edition, the member's name and each
// input field. What is wrong with a header is said as a fact here and put
// into words by each reader, in its own language.

#include "engine/design_inputs.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tovrane {

inline constexpr std::string_view kCheckColumn = "check";
inline constexpr std::string_view kCodeColumn = "code";
inline constexpr std::string_view kMemberColumn = "member";

struct BeamColumns {
    std::size_t check = 0;
    std::optional<std::size_t> code;
    std::optional<std::size_t> member;
    // Each column's place in InputTexts; none for the check, code and member.
    std::vector<std::optional<std::size_t>> inputs;
};

struct HeaderProblem {
    enum class Kind { Repeated, Unknown, NoCheck };
    Kind kind;
    std::string column;               // the name at fault (Repeated, Unknown)
    std::optional<InputField> likely; // Unknown: the field it most likely means
};

std::variant<BeamColumns, HeaderProblem> readBeamColumns(std::span<const std::string> names);

} // namespace tovrane
