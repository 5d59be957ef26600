#pragma once

#include "cli/problem.h"
#include "engine/design_inputs.h"

#include <optional>
#include <string>
#include <vector>

namespace tovrane::cli {

// Fills the opening inputs of the window from FIELD=TEXT arguments. A usage
// problem for an argument without "=", an unknown field (with the field it
// likely means) or a field given twice; nothing when all were taken.
std::optional<Problem> applyAssignments(const std::vector<std::string>& assignments,
                                        DesignInputs& inputs);

} // namespace tovrane::cli
