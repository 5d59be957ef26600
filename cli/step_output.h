#pragma once

#include "engine/check_result.h"
#include "engine/check_rules.h"
#include "engine/stirrup_design.h"
#include "engine/working.h"

#include <string>
#include <vector>

namespace tovrane::cli {

// One line per step: "vu 119.42", "warning Dear！…".
std::string stepsAsText(const ShearCheckResult& result);

// {"check": "general", "steps": [{"kind": "result", "box": "vu", "text": "119.42"},
//  {"kind": "warning", "text": "Dear！…"}, …]}
std::string stepsAsJson(CheckKind kind, const ShearCheckResult& result);

// One line per quantity: "h0 = h − a = 350 − 35 = 315 mm".
std::string workingLineAsText(const WorkingLine& line);

// The steps as above, then the working.
std::string explanationAsText(const ShearCheckResult& result,
                              const std::vector<WorkingLine>& working);

// The JSON of stepsAsJson with "working": [{"symbol": "h0", "value": 315,
// "unit": "mm", "formula": "h − a", "substituted": "350 − 35"}, …].
std::string explanationAsJson(CheckKind kind, const ShearCheckResult& result,
                              const std::vector<WorkingLine>& working);

// "warning …" lines when the design stops, else "required 0.9784" and one
// "n 2 d 8 s 100" line per arrangement ("s none" when no spacing passes).
std::string designAsText(const StirrupDesign& design);

// {"check": …, "warnings": […]} or {"check": …, "required": "0.9784",
//  "arrangements": [{"n": 2, "d": 4, "s": null}, …]}
std::string designAsJson(CheckKind kind, const StirrupDesign& design);

} // namespace tovrane::cli
