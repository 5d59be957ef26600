// One file, one verdict. The same bytes opened as the batch's beams (which a
// project's book reads) and as 打开输入's list are refused by both or read
// by both as the same beams, each judged alike. The window alone may refuse
// a file the batch takes: a field holding a line break (its boxes hold one
// line) or a header without rows (nothing to show).

#include "cli/batch.h"
#include "engine/run_check.h"
#include "fuzz_input.h"
#include "records/byte_source.h"
#include "records/inputs_file.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace tovrane;

namespace {

bool holdsLineBreak(const SavedInputs& beam)
{
    const auto breaks = [](std::string_view text) {
        return text.find_first_of("\r\n") != std::string_view::npos;
    };
    return breaks(beam.member) || std::ranges::any_of(kInputFields, [&](const InputField& field) {
               return breaks(beam.inputs.*field.text);
           });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.size() > kLargestInputsFile) // the window does not open it at all
        return 0;
    MemorySource source(bytes);
    const auto batch = cli::readBatchBeams(source, kDefaultEdition, openingText("seismic"));
    const auto opened = readInputsFile(bytes);

    const auto* batchBeams = std::get_if<std::vector<SavedInputs>>(&batch);
    const auto* file = std::get_if<InputsFile>(&opened);
    if (!batchBeams) {
        FUZZ_ASSERT(!file);
        return 0;
    }
    if (!file) {
        FUZZ_ASSERT(batchBeams->empty() || std::ranges::any_of(*batchBeams, holdsLineBreak));
        return 0;
    }
    FUZZ_ASSERT(file->beams.size() == batchBeams->size());
    for (std::size_t i = 0; i < batchBeams->size(); ++i) {
        const SavedInputs& asBatch = (*batchBeams)[i];
        const SavedInputs& asOpened = file->beams[i];
        FUZZ_ASSERT(asOpened.kind == asBatch.kind);
        FUZZ_ASSERT(asOpened.edition == asBatch.edition);
        FUZZ_ASSERT(asOpened.member == asBatch.member);
        FUZZ_ASSERT(asOpened.inputs == asBatch.inputs);
        const CheckOutcome a = assessCheck(asBatch.edition, asBatch.kind, asBatch.inputs);
        const CheckOutcome b = assessCheck(asOpened.edition, asOpened.kind, asOpened.inputs);
        FUZZ_ASSERT(a.reach == b.reach && a.passes() == b.passes());
    }
    return 0;
}
