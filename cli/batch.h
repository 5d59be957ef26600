#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace tovrane::cli {

// Checks every row of a CSV whose header has a "check" column (general or
// concentrated) and any of the input fields, in any order; a field that is
// not given takes the opening text of the window. The output repeats the
// input columns and adds vu, psv, psvmin (empty where the check set none),
// the utilisation V/Vu to three decimals (empty where the check set no Vu)
// and the warnings joined by " | ". The whole input is validated before any row
// is checked, so a malformed file gives an error and no partial output; a
// row whose values the check cannot take is reported in its warnings.
// Returns the error that stopped the batch ("line N: …"), or an empty string.
std::string runBatch(std::string_view csvText, std::ostream& out);

} // namespace tovrane::cli
