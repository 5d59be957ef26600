// The batch over a file that changes between its two passes. The input is
// split at its first NUL byte into A, which the first pass reads, and B,
// which the second reads after the rewind. Whatever changed, the batch
// either stops with a problem or writes exactly what it writes for B alone:
// never rows checked by A's columns under B's header, nor a row of B that B
// alone would refuse.

#include "cli/batch.h"
#include "fuzz_input.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

using namespace tovrane;
using namespace tovrane::cli;
using namespace tovrane::fuzz;

namespace {

// A file that reads as one text until it is rewound and as another after,
// given in pieces of a chosen size as a pipe's reads might be.
class ChangingSource final : public ByteSource {
public:
    ChangingSource(std::string_view first, std::string_view second, std::size_t piece)
        : text_(first)
        , second_(second)
        , piece_(piece)
    {
    }
    std::size_t read(char* data, std::size_t size) override
    {
        const std::size_t count = std::min({size, piece_, text_.size() - position_});
        text_.copy(data, count, position_);
        position_ += count;
        return count;
    }
    bool rewind() override
    {
        text_ = second_;
        position_ = 0;
        return true;
    }

private:
    std::string_view text_;
    std::string_view second_;
    std::size_t piece_;
    std::size_t position_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t how = input.byte();
    BatchOptions options;
    options.editionGiven = (how & 1) != 0;
    options.edition = kEditionNames[(how >> 1) % kEditionNames.size()].edition;
    options.design = (how & 8) != 0;
    const std::size_t piece = 1 + static_cast<std::size_t>(how >> 4) * 97;
    const std::string first = input.text();
    const std::string second = input.rest();

    ChangingSource changing(first, second, piece);
    StringSink output;
    if (runBatch(changing, output, options))
        return 0; // refused: the change (or A itself) was found

    std::ostringstream alone;
    const std::optional<Problem> problem = runBatch(second, alone, options);
    FUZZ_ASSERT(!problem);
    FUZZ_ASSERT(output.text() == alone.str());
    return 0;
}
