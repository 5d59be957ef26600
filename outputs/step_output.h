#pragma once

#include "engine/check_result.h"
#include "engine/check_rules.h"
#include "engine/edition.h"
#include "engine/stirrup_design.h"
#include "engine/working.h"

#include <string>
#include <vector>

namespace tovrane::outputs {

// One line per step: "vu 119.42 kN", "warning Dear！…"; first "code
// gb50010-2010" when the edition is not the default, and "seismic 2" under a
// seismic grade (the JSON's "seismic": 2). Each output takes the grade.
std::string stepsAsText(Edition edition, const ShearCheckResult& result, int seismicGrade = 0);

// {"check": "general", "code": "gbj10-89", "ok": false, "steps": [{"kind":
//  "result", "box": "vu", "text": "119.42", "value": 119.42}, {"kind":
//  "warning", "id": "capacity", "text": "Dear！…"}, …]}
std::string stepsAsJson(Edition edition, CheckKind kind, const ShearCheckResult& result,
                        int seismicGrade = 0);

// One line per quantity: "h0 = h − a = 350 − 35 = 315 mm", then the clause
// in brackets where the edition cites one: "Vmax = … N [6.3.1]".
std::string workingLineAsText(const WorkingLine& line);

// The steps as above, then the working, then its notes ("note …").
std::string explanationAsText(Edition edition, const ShearCheckResult& result,
                              const std::vector<WorkingLine>& working,
                              const std::vector<std::string>& notes, int seismicGrade = 0);

// The JSON of stepsAsJson with "working": [{"symbol": "h0", "value": 315,
// "unit": "mm", "formula": "h − a", "substituted": "350 − 35", "clause":
// ""}, …], and "notes": ["…"] where the working has any.
std::string explanationAsJson(Edition edition, CheckKind kind, const ShearCheckResult& result,
                              const std::vector<WorkingLine>& working,
                              const std::vector<std::string>& notes, int seismicGrade = 0);

// "warning …" lines when the design stops, else "required 0.9784 mm²/mm"
// and one "n 2 d 8 s 100" line per arrangement ("s none" when no spacing
// passes).
std::string designAsText(Edition edition, const StirrupDesign& design, int seismicGrade = 0);

// {"check": …, "code": …, "ok": false, "warnings": [{"id": …, "text": …}]}
// or {"check": …, "code": …, "ok": true, "required": "0.9784",
//  "arrangements": [{"n": 2, "d": 4, "s": null}, …]}
std::string designAsJson(Edition edition, CheckKind kind, const StirrupDesign& design,
                         int seismicGrade = 0);

} // namespace tovrane::outputs
