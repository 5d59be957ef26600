#pragma once

// Beams' inputs kept in a file: a CSV row each under the batch's header (the
// check, the edition where one is not the default, the member where one is
// named, and the fourteen fields), UTF-8 with CR LF line ends, so the same
// file feeds tovrane-check --csv. One beam is one row; a project, many. A
// file saved in GBK by a spreadsheet is read too, and written back in GBK.

#include "engine/check_rules.h"
#include "engine/design_inputs.h"
#include "engine/edition.h"
#include "records/gbk.h"
#include "records/text_encoding.h"

#include <bitset>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tovrane {

struct SavedInputs {
    CheckKind kind = CheckKind::General;
    Edition edition = kDefaultEdition; // a "code" column, written when not the default
    DesignInputs inputs;
    std::string member; // a "member" column, written when a beam is named
    // The fields whose cells the file left empty, read as their opening
    // texts: written back empty while they still read so.
    std::bitset<kInputFields.size()> blankInFile = {};

    bool operator==(const SavedInputs&) const = default;
};

// Why a file does not read as inputs: the line at fault and what is wrong,
// in the words the window shows.
struct InputsFileProblem {
    std::size_t line = 1;
    std::string what;
};

// The largest inputs file a window opens: a project of a few thousand beams
// is far smaller, and a device or a huge file is refused before it is read
// whole.
inline constexpr std::size_t kLargestInputsFile = std::size_t{1} << 20;

// The beams of a file and the encoding it was read in.
struct InputsFile {
    std::vector<SavedInputs> beams;
    TextEncoding encoding = TextEncoding::Utf8;
};

std::string writeInputsFile(std::span<const SavedInputs> beams);

// The same in the encoding given: in GBK, a character it has no code for
// gives that character instead, so that none is lost unseen.
std::variant<std::string, UnrepresentableCharacter>
writeInputsFile(std::span<const SavedInputs> beams, TextEncoding encoding);

// The beams of a file written by writeInputsFile, or of a batch file, a row
// each, in UTF-8 or else GBK; a field the file does not give takes the
// window's opening text. A field holding a line break is refused: a window's
// box is one line.
std::variant<InputsFile, InputsFileProblem> readInputsFile(std::string_view bytes);

} // namespace tovrane
