#pragma once

#include "cli/byte_io.h"
#include "cli/problem.h"
#include "engine/edition.h"
#include "records/inputs_file.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tovrane::cli {

struct BatchOptions {
    Edition edition = kDefaultEdition; // for rows without a code of their own
    bool editionGiven = false;         // --code was given: the output names it
    bool design = false;               // design every row's stirrups too
    std::string seismic = "0";         // the grade of rows without one of their own
    bool seismicGiven = false;         // --seismic was given: the output names it
};

// Checks every row of a CSV whose header has a "check" column (general or
// concentrated), an optional "code" column (the edition; an empty cell takes
// the options' edition) and any of the input fields, in any order; a field
// that is not given takes the opening text of the window. The output repeats
// the input columns, adds "code" when the edition was given but the input
// has no such column, and then vu, psv, psvmin (empty where the check set
// none), the utilisation V/Vu to three decimals (empty where the check set no
// Vu), with design the required Asv/s and the lightest passing n, d and s
// (columns required, design_n, design_d, design_s),
// and the warnings joined by " | ".
//
// The input is read twice, in pieces: a first pass validates the whole file,
// so a malformed one gives a problem and no output at all; the second checks
// the rows in blocks on every processor and writes them out in pieces, in the
// order of the file, checking each record again as it uses it. A row whose
// values the check cannot take is reported in its warnings. Returns what
// stopped the batch, if anything; a reader that went away is left to the
// caller (see ByteSink::readerGone).
std::optional<Problem> runBatch(ByteSource& input, ByteSink& output,
                                const BatchOptions& options = {});

// The same on a text in memory, for tests and benchmarks.
std::optional<Problem> runBatch(std::string_view csvText, std::ostream& out,
                                const BatchOptions& options = {});

// The rows of a batch file as beams, for a project's book: read as the batch
// reads them, so the same file is refused with the same problem, a row
// without a code takes the edition given, one without a grade the grade
// given, and an empty cell the field's opening text.
std::variant<std::vector<SavedInputs>, Problem> readBatchBeams(ByteSource& input, Edition fallback,
                                                               std::string_view seismic = "0");

} // namespace tovrane::cli
