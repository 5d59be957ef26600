#pragma once

#include "cli/check_kind.h"
#include "engine/check_result.h"

#include <string>

namespace tovrane::cli {

// One line per step: "vu 119.42", "warning Dear！…".
std::string stepsAsText(const ShearCheckResult& result);

// {"check": "general", "steps": [{"kind": "result", "box": "vu", "text": "119.42"},
//  {"kind": "warning", "text": "Dear！…"}, …]}
std::string stepsAsJson(CheckKind kind, const ShearCheckResult& result);

} // namespace tovrane::cli
