#pragma once

#include "engine/design_inputs.h"

#include <string>
#include <vector>

namespace tovrane::cli {

// Fills the opening inputs of the window from FIELD=TEXT arguments. Returns
// the error for an argument without "=", an unknown field or a field given
// twice; an empty string when all were taken.
std::string applyAssignments(const std::vector<std::string>& assignments, DesignInputs& inputs);

} // namespace tovrane::cli
