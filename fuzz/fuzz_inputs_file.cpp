// The inputs file. Any bytes read either as inputs or as one problem on a
// line of the file, told in valid UTF-8; inputs read back from the file they
// write, in UTF-8 and in the encoding they were read in (a GBK file's in
// GBK, which holds every character read from one); and any check with
// fourteen UTF-8 texts survives a write and a read (an empty text as its
// field's opening text), but for a text holding a
// line break, which the read refuses.

#include "engine/shown_text.h"
#include "fuzz_input.h"
#include "records/beam_row.h"
#include "records/inputs_file.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace tovrane;
using namespace tovrane::fuzz;

namespace {

bool readsBackAs(const std::vector<SavedInputs>& beams, TextEncoding encoding = TextEncoding::Utf8)
{
    const auto written = writeInputsFile(beams, encoding);
    if (!std::holds_alternative<std::string>(written))
        return false;
    const auto again = readInputsFile(std::get<std::string>(written));
    const auto* read = std::get_if<InputsFile>(&again);
    return read && read->beams == beams && read->encoding == encoding;
}

bool isUtf8(std::string_view text)
{
    return firstInvalidUtf8(text) == text.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t how = input.byte();

    if (how & 1) { // the rest as the bytes of a file
        const std::string text = input.rest();
        const auto read = readInputsFile(text);
        if (const auto* problem = std::get_if<InputsFileProblem>(&read)) {
            const auto lines = static_cast<std::size_t>(std::ranges::count(text, '\n'));
            FUZZ_ASSERT(problem->line >= 1 && problem->line <= lines + 1);
            FUZZ_ASSERT(!problem->what.empty() && isUtf8(problem->what));
            return 0;
        }
        const InputsFile& file = std::get<InputsFile>(read);
        FUZZ_ASSERT(readsBackAs(file.beams));
        FUZZ_ASSERT(readsBackAs(file.beams, file.encoding));
        return 0;
    }

    // One to three beams, each a check, a member and fourteen texts, as the
    // window might hold them.
    std::vector<SavedInputs> beams(1 + (how >> 5) % 3);
    bool lineBreak = false;
    for (std::size_t i = 0; i < beams.size(); ++i) {
        SavedInputs& saved = beams[i];
        saved.kind = (how ^ i) & 2 ? CheckKind::Concentrated : CheckKind::General;
        saved.edition = kEditionNames[((how >> 3) + i) % kEditionNames.size()].edition;
        saved.member = input.text();
        for (const InputField& field : kInputFields)
            saved.inputs.*field.text = how & 4 ? input.numberText() : input.text();
        // The window holds Unicode only.
        if (!isUtf8(saved.member) || std::ranges::any_of(kInputFields, [&](const InputField& f) {
                return !isUtf8(saved.inputs.*f.text);
            }))
            return 0;
        const auto breaks = [](const std::string& text) {
            return text.find_first_of("\r\n") != std::string::npos;
        };
        lineBreak = lineBreak || breaks(saved.member) ||
                    std::ranges::any_of(kInputFields, [&](const InputField& field) {
                        return breaks(saved.inputs.*field.text);
                    });
    }
    // A text holding a line break is written as given and refused on
    // reading: a window's box is one line. So is a beam whose row the batch
    // would refuse (a grade its edition has no clauses for, or none at all).
    const bool refusedRow = std::ranges::any_of(beams, [](const SavedInputs& beam) {
        const std::string_view grade = beam.inputs.seismic.empty()
                                           ? std::string_view(openingText("seismic"))
                                           : std::string_view(beam.inputs.seismic);
        return judgeBeamRow(checkKindName(beam.kind), editionName(beam.edition), grade,
                            kDefaultEdition)
            .fault.has_value();
    });
    if (lineBreak || refusedRow) {
        FUZZ_ASSERT(
            std::holds_alternative<InputsFileProblem>(readInputsFile(writeInputsFile(beams))));
        return 0;
    }
    // An empty text is written as an empty cell, which reads as the field's
    // opening text, as the batch checks it, and is written back empty.
    std::vector<SavedInputs> expected = beams;
    for (SavedInputs& beam : expected) {
        for (std::size_t i = 0; i < kInputFields.size(); ++i) {
            std::string& text = beam.inputs.*kInputFields[i].text;
            if (text.empty() && *kInputFields[i].opening != '\0') {
                text = kInputFields[i].opening;
                beam.blankInFile.set(i);
            }
        }
    }
    const auto read = readInputsFile(writeInputsFile(beams));
    const auto* file = std::get_if<InputsFile>(&read);
    FUZZ_ASSERT(file && file->beams == expected);
    FUZZ_ASSERT(readsBackAs(expected));
    return 0;
}
