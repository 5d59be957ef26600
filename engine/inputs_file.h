#pragma once

// A beam's inputs kept in a file: one CSV row under the batch's header (the
// check, the edition where it is not the default, and the fourteen fields), UTF-8 with CR LF line
// ends, so the same file feeds tovrane-check --csv.

#include "engine/check_rules.h"
#include "engine/design_inputs.h"
#include "engine/edition.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace tovrane {

struct SavedInputs {
    CheckKind kind = CheckKind::General;
    Edition edition = kDefaultEdition; // a "code" column, written when not the default
    DesignInputs inputs;
};

// Why a file does not read as inputs: the line at fault and what is wrong,
// in the words the window shows.
struct InputsFileProblem {
    std::size_t line = 1;
    std::string what;
};

// The largest inputs file a window opens: a one-row file is far smaller, and
// a device or a huge file is refused before it is read whole.
inline constexpr std::size_t kLargestInputsFile = std::size_t{1} << 20;

std::string writeInputsFile(const SavedInputs& saved);

// The inputs of a file written by writeInputsFile, or of a batch file with one
// row; a field the file does not give takes the window's opening text. A
// field holding a line break is refused: a window's box is one line.
std::variant<SavedInputs, InputsFileProblem> readInputsFile(std::string_view text);

} // namespace tovrane
