#include "cli/batch.h"

#include "cli/check_kind.h"
#include "cli/csv.h"
#include "engine/design_inputs.h"
#include "engine/number_text.h"

#include <algorithm>
#include <array>
#include <optional>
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

std::string readHeader(const CsvRecord& record, Header& header)
{
    std::optional<std::size_t> checkColumn;
    for (std::size_t i = 0; i < record.fields.size(); ++i) {
        const std::string& name = record.fields[i];
        const bool repeated =
            std::find(record.fields.begin(), record.fields.begin() + static_cast<long>(i), name) !=
            record.fields.begin() + static_cast<long>(i);
        if (repeated)
            return lineError(record.line, "column \"" + name + "\" is given twice");
        if (name == "check") {
            checkColumn = i;
            header.fields.emplace_back();
            continue;
        }
        const std::optional<InputField> field = findInputField(name);
        if (!field)
            return lineError(record.line, "unknown column \"" + name + "\"");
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
                         "unknown check \"" + check + "\" (expected general or concentrated)");
    return {};
}

void appendCheckedRow(const CsvRecord& record, const Header& header, std::string& out)
{
    DesignInputs inputs = openingInputs();
    for (std::size_t i = 0; i < record.fields.size(); ++i) {
        if (header.fields[i])
            inputs.*header.fields[i]->text = record.fields[i];
    }
    const CheckOutcome outcome =
        assessCheck(*parseCheckKind(record.fields[header.checkColumn]), inputs);

    std::array<std::string, 3> boxes; // vu, psv, psvmin
    std::string warnings;
    for (const CheckStep& step : outcome.result.steps) {
        if (step.kind == CheckStep::Kind::SetResult) {
            boxes[static_cast<std::size_t>(step.target)] = step.text;
            continue;
        }
        if (!warnings.empty())
            warnings += kWarningSeparator;
        warnings += step.text;
    }

    for (const std::string& field : record.fields) {
        appendCsvField(out, field);
        out += ',';
    }
    for (const std::string& box : boxes) {
        appendCsvField(out, box);
        out += ',';
    }
    if (outcome.utilisation)
        out += formatFixed(*outcome.utilisation, 3);
    out += ',';
    appendCsvField(out, warnings);
    out += "\r\n";
}

} // namespace

std::string runBatch(std::string_view csvText, std::ostream& out)
{
    // First pass: the header and the shape of every row.
    Header header;
    std::string error;
    bool headerRead = false;
    std::string syntaxError = readCsv(csvText, [&](const CsvRecord& record) {
        if (!error.empty())
            return;
        if (!headerRead) {
            headerRead = true;
            error = readHeader(record, header);
            return;
        }
        error = validateRow(record, header);
    });
    if (!syntaxError.empty())
        return syntaxError;
    if (!error.empty())
        return error;
    if (!headerRead)
        return "line 1: the input is empty; it needs a header row";

    // Second pass: check each row, writing the output in large pieces.
    constexpr std::size_t kFlushSize = 1 << 16;
    std::string buffer;
    headerRead = false;
    readCsv(csvText, [&](const CsvRecord& record) {
        if (!headerRead) {
            headerRead = true;
            std::vector<std::string> columns = record.fields;
            for (const char* added : {"vu", "psv", "psvmin", "utilisation", "warnings"})
                columns.emplace_back(added);
            appendCsvRecord(buffer, columns);
            return;
        }
        appendCheckedRow(record, header, buffer);
        if (buffer.size() >= kFlushSize) {
            out << buffer;
            buffer.clear();
        }
    });
    out << buffer;
    return {};
}

} // namespace tovrane::cli
