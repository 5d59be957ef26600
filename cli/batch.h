#pragma once

#include "cli/byte_io.h"

#include <ostream>
#include <string>
#include <string_view>

namespace tovrane::cli {

// Checks every row of a CSV whose header has a "check" column (general or
// concentrated) and any of the input fields, in any order; a field that is
// not given takes the opening text of the window. The output repeats the
// input columns and adds vu, psv, psvmin (empty where the check set none),
// the utilisation V/Vu to three decimals (empty where the check set no Vu)
// and the warnings joined by " | ".
//
// The input is read twice, in pieces: a first pass validates the whole file,
// so a malformed one gives an error and no output at all; the second checks
// the rows in blocks on every processor and writes them out in pieces, in the
// order of the file. A row whose values the check cannot
// take is reported in its warnings. Returns what stopped the batch ("line N:
// …", a read or write failure), or an empty string; a reader that went away
// is left to the caller (see ByteSink::readerGone).
std::string runBatch(ByteSource& input, ByteSink& output);

// The same on a text in memory, for tests and benchmarks.
std::string runBatch(std::string_view csvText, std::ostream& out);

} // namespace tovrane::cli
