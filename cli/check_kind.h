#pragma once

#include "engine/check_result.h"
#include "engine/design_inputs.h"

#include <optional>
#include <string_view>

namespace tovrane::cli {

// The two checks by the names the command line uses.
enum class CheckKind { General, Concentrated };

std::optional<CheckKind> parseCheckKind(std::string_view name);
std::string_view checkKindName(CheckKind kind);
ShearCheckResult runCheck(CheckKind kind, const DesignInputs& inputs);

} // namespace tovrane::cli
