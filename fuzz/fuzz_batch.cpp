// The CSV reader and the whole batch. Writing the records read back out and
// reading them again gives the same records; a batch either fails with a
// line-numbered error and no output, or writes one row per input row, in
// UTF-8 whatever the input's encoding.

#include "cli/batch.h"
#include "engine/shown_text.h"
#include "fuzz_input.h"
#include "records/csv.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

using namespace tovrane;
using namespace tovrane::cli;

namespace {

std::vector<std::vector<std::string>> records(std::string_view text, std::string& error)
{
    std::vector<std::vector<std::string>> out;
    error = readCsv(text, [&](const CsvRecord& record) { out.push_back(record.fields); });
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    std::string error;
    const auto read = records(text, error);
    if (error.empty()) {
        std::string written;
        for (const auto& fields : read) {
            // A record of one empty field would be written as an empty line,
            // which holds no record: such records do not round-trip by design.
            if (fields.size() == 1 && fields[0].empty())
                return 0;
            appendCsvRecord(written, fields);
        }
        std::string again;
        FUZZ_ASSERT(records(written, again) == read);
        FUZZ_ASSERT(again.empty());
    }

    std::ostringstream out;
    const std::optional<Problem> problem = runBatch(text, out);
    if (problem) {
        FUZZ_ASSERT(problem->kind == Problem::Kind::Malformed);
        FUZZ_ASSERT(out.str().empty());
        return 0;
    }
    FUZZ_ASSERT(firstInvalidUtf8(out.str()) == out.str().size());
    std::string outputError;
    const auto output = records(out.str(), outputError);
    FUZZ_ASSERT(outputError.empty());
    FUZZ_ASSERT(output.size() == read.size());
    return 0;
}
