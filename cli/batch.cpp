#include "cli/batch.h"

#include "cli/ordered_blocks.h"

#include "engine/check_rules.h"
#include "engine/csv.h"
#include "engine/design_inputs.h"
#include "engine/number_text.h"
#include "engine/shear_check.h"
#include "engine/shown_text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace tovrane::cli {
namespace {

constexpr std::string_view kWarningSeparator = " | ";

// What each input column feeds: the check name or one input field.
struct Header {
    std::size_t checkColumn = 0;
    std::vector<std::optional<InputField>> fields; // empty for the check column
};

std::string lineError(std::size_t line, const std::string& what)
{
    return "line " + std::to_string(line) + ": " + what;
}

std::string quoted(std::string_view text)
{
    std::string out(1, '"');
    out += shownText(text);
    out += '"';
    return out;
}

std::string readHeader(const CsvRecord& record, Header& header)
{
    std::optional<std::size_t> checkColumn;
    for (std::size_t i = 0; i < record.fields.size(); ++i) {
        const std::string& name = record.fields[i];
        const auto before = record.fields.begin() + static_cast<long>(i);
        if (std::find(record.fields.begin(), before, name) != before)
            return lineError(record.line, "column " + quoted(name) + " is given twice");
        if (name == "check") {
            checkColumn = i;
            header.fields.emplace_back();
            continue;
        }
        const std::optional<InputField> field = findInputField(name);
        if (!field)
            return lineError(record.line, "unknown column " + quoted(name));
        header.fields.push_back(field);
    }
    if (!checkColumn)
        return lineError(record.line, "the header has no \"check\" column");
    header.checkColumn = *checkColumn;
    return {};
}

std::string validateRow(const CsvRecord& record, const Header& header)
{
    if (record.fields.size() != header.fields.size())
        return lineError(record.line, std::to_string(record.fields.size()) +
                                          " fields where the header has " +
                                          std::to_string(header.fields.size()));
    const std::string& check = record.fields[header.checkColumn];
    if (!parseCheckKind(check))
        return lineError(record.line,
                         "unknown check " + quoted(check) + " (expected general or concentrated)");
    return {};
}

// The first pass: the header and the shape of every row, nothing written.
std::string validate(CsvReader& reader, Header& header)
{
    CsvRecord record;
    bool headerRead = false;
    for (;;) {
        const auto status =
            headerRead ? reader.skim(record, header.checkColumn) : reader.next(record);
        switch (status) {
        case CsvReader::Status::Failed:
            return reader.failure();
        case CsvReader::Status::End:
            return headerRead ? std::string() : "line 1: the input is empty; it needs a header row";
        case CsvReader::Status::Record:
            break;
        }
        std::string error = headerRead ? validateRow(record, header) : readHeader(record, header);
        headerRead = true;
        if (!error.empty())
            return error;
    }
}

// What one row needs from row to row, kept so that a row allocates little.
struct RowScratch {
    DesignInputs inputs = openingInputs();
    CheckOutcome outcome;
    std::string warnings;
};

void appendCheckedRow(CsvRecord& record, const Header& header, RowScratch& scratch,
                      std::string& out)
{
    // The texts move into the inputs; the record's are rebuilt by the next read.
    for (std::size_t i = 0; i < record.fields.size(); ++i) {
        if (header.fields[i])
            scratch.inputs.*header.fields[i]->text = std::move(record.fields[i]);
    }
    const CheckKind kind = *parseCheckKind(record.fields[header.checkColumn]);
    assessCheck(kind, scratch.inputs, scratch.outcome);
    const CheckOutcome& outcome = scratch.outcome;

    std::array<std::string_view, 3> boxes; // vu, psv, psvmin
    for (const CheckStep& step : outcome.result.steps) {
        if (step.kind == CheckStep::Kind::SetResult)
            boxes[static_cast<std::size_t>(step.target)] = step.text;
    }
    if (record.plain) { // the line as read needs no quotes
        out += record.text;
        out += ',';
    } else {
        for (std::size_t i = 0; i < record.fields.size(); ++i) {
            appendCsvField(out, header.fields[i] ? scratch.inputs.*header.fields[i]->text
                                                 : record.fields[i]);
            out += ',';
        }
    }
    for (const std::string_view box : boxes) {
        out += box; // digits, a point and a sign: never quoted
        out += ',';
    }
    if (outcome.utilisation)
        out += formatFixed(*outcome.utilisation, 3);
    out += ',';

    scratch.warnings.clear();
    for (const CheckStep& step : outcome.result.steps) {
        if (step.kind != CheckStep::Kind::Warning)
            continue;
        if (!scratch.warnings.empty())
            scratch.warnings += kWarningSeparator;
        scratch.warnings += step.text;
    }
    appendCsvField(out, scratch.warnings);
    out += "\r\n";
}

// One worker of the second pass: checks the blocks it takes until none are
// left, each into a piece of output of its own. A worker that fails (memory
// runs out) stops the batch, so no other waits for a block it will not put.
void checkBlocks(OrderedBlocks& blocks, const Header& header) noexcept
{
    try {
        RowBlock block;
        RowScratch scratch;
        std::string piece;
        while (blocks.take(block)) {
            piece.clear();
            for (std::size_t i = 0; i < block.count; ++i)
                appendCheckedRow(block.records[i], header, scratch, piece);
            if (!blocks.put(block, piece))
                return;
        }
    } catch (const std::exception& error) {
        blocks.stop(std::string("the batch stopped: ") + error.what());
    }
}

// Enough workers to keep the reading busy; more would only wait for it.
unsigned workerCount()
{
    return std::clamp(std::thread::hardware_concurrency(), 1U, 4U);
}

} // namespace

std::string runBatch(ByteSource& input, ByteSink& output)
{
    Header header;
    {
        CsvReader reader(input);
        if (std::string error = validate(reader, header); !error.empty())
            return error;
    }
    if (!input.rewind())
        return input.failure();

    // The second pass: the rows are known to be well formed.
    CsvReader reader(input);
    reader.keepLines();
    CsvRecord headerRecord;
    if (reader.next(headerRecord) != CsvReader::Status::Record)
        return reader.failure().empty() ? "the input changed while it was read" : reader.failure();
    std::vector<std::string> columns = std::move(headerRecord.fields);
    for (const char* added : {"vu", "psv", "psvmin", "utilisation", "warnings"})
        columns.emplace_back(added);
    std::string headerLine;
    appendCsvRecord(headerLine, columns);
    if (!output.write(headerLine))
        return output.failure();

    constexpr std::size_t kRowsPerBlock = 1024;
    OrderedBlocks blocks(reader, output, kRowsPerBlock);
    {
        std::vector<std::jthread> helpers;
        try {
            for (unsigned i = 1; i < workerCount(); ++i)
                helpers.emplace_back([&] { checkBlocks(blocks, header); });
        } catch (const std::system_error&) {
            // No more threads: fewer workers give the same output.
        }
        checkBlocks(blocks, header);
    }
    if (!blocks.failure().empty())
        return blocks.failure();
    if (!output.flush())
        return output.failure();
    return {};
}

std::string runBatch(std::string_view csvText, std::ostream& out)
{
    MemorySource input(csvText);
    StringSink output;
    std::string error = runBatch(input, output);
    out << output.text();
    return error;
}

} // namespace tovrane::cli
