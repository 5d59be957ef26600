#pragma once

#include "engine/design_inputs.h"

#include <optional>
#include <string>
#include <vector>

namespace tovrane::cli {

// Fills the opening inputs of the window from FIELD=TEXT arguments. Returns
// what is wrong with an argument without "=", an unknown field (with the
// field it likely means) or a field given twice; nothing when all were taken.
std::optional<std::string> applyAssignments(const std::vector<std::string>& assignments,
                                            DesignInputs& inputs);

} // namespace tovrane::cli
