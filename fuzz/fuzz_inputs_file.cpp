// The inputs file. Any bytes read either as inputs or as one problem on a
// line of the file, told in valid UTF-8; inputs read back from the file they
// write; and any check with fourteen UTF-8 texts survives a write and a read,
// but for a text holding a line break, which the read refuses.

#include "engine/inputs_file.h"
#include "engine/shown_text.h"
#include "fuzz_input.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace tovrane;
using namespace tovrane::fuzz;

namespace {

bool sameInputs(const SavedInputs& a, const SavedInputs& b)
{
    return a.kind == b.kind && a.edition == b.edition && a.inputs == b.inputs;
}

bool readsBackAs(const SavedInputs& saved)
{
    const auto again = readInputsFile(writeInputsFile(saved));
    const auto* read = std::get_if<SavedInputs>(&again);
    return read && sameInputs(*read, saved);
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
        FUZZ_ASSERT(readsBackAs(std::get<SavedInputs>(read)));
        return 0;
    }

    // A check and fourteen texts, as the window might hold them.
    SavedInputs saved{how & 2 ? CheckKind::Concentrated : CheckKind::General,
                      kEditionNames[(how >> 3) % kEditionNames.size()].edition, openingInputs()};
    for (const InputField& field : kInputFields) {
        std::string text = how & 4 ? input.numberText() : input.text();
        if (!isUtf8(text)) // the window holds Unicode only
            return 0;
        saved.inputs.*field.text = std::move(text);
    }
    // A text holding a line break is written as given and refused on
    // reading: a window's box is one line.
    const bool lineBreak = std::ranges::any_of(kInputFields, [&](const InputField& field) {
        return (saved.inputs.*field.text).find_first_of("\r\n") != std::string::npos;
    });
    if (lineBreak)
        FUZZ_ASSERT(
            std::holds_alternative<InputsFileProblem>(readInputsFile(writeInputsFile(saved))));
    else
        FUZZ_ASSERT(readsBackAs(saved));
    return 0;
}
