#include "cli/batch.h"

#include "cli/ordered_blocks.h"

#include "engine/check_family.h"
#include "engine/check_rules.h"
#include "engine/design_inputs.h"
#include "engine/number_text.h"
#include "engine/run_check.h"
#include "engine/seismic_check.h"
#include "engine/shown_text.h"
#include "engine/stirrup_design.h"
#include "records/beam_columns.h"
#include "records/beam_row.h"
#include "records/csv.h"
#include "records/gbk.h"
#include "records/text_encoding.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

namespace tovrane::cli {
namespace {

constexpr std::string_view kWarningSeparator = " | ";

// What each input column feeds: the check name, the edition or one input
// field.
struct Header {
    std::vector<std::string> names; // the columns as the first pass read them
    BeamColumns columns;
    std::optional<std::size_t> seismicColumn; // the grade's
    // The result boxes the output adds, in order: those of the families
    // whose own fields are among the columns (vb for a seismic check's,
    // a1req and astlreq for a check in torsion's), then every shear check's.
    // Read from the header, which the second pass holds to the first's, so
    // that a file changed between them cannot change the columns.
    std::vector<ResultBox> boxes;
};

// The result columns of a file whose columns hold the own fields of these
// families (familyBit()s).
std::vector<ResultBox> resultColumns(unsigned familiesWithInputs)
{
    std::vector<ResultBox> boxes;
    for (const ResultBoxRow& row : kResultBoxRows) {
        if (!row.writtenBy(Family::Shear) && (row.families & familiesWithInputs) != 0)
            boxes.push_back(row.box);
    }
    for (const ResultBoxRow& row : kResultBoxRows) {
        if (row.writtenBy(Family::Shear))
            boxes.push_back(row.box);
    }
    return boxes;
}

Problem readerProblem(const CsvReader& reader)
{
    if (reader.malformed())
        return malformedAt(reader.failureLine(), reader.failureDetail());
    return failedProblem(reader.failure());
}

// Why a file is in neither encoding, in the batch's words.
Problem encodingProblem(const EncodingProblem& problem)
{
    switch (problem.kind) {
    case EncodingProblem::Kind::Neither:
        return malformedAt(problem.line, "the text is neither UTF-8 nor GBK");
    case EncodingProblem::Kind::MarkedButNotUtf8:
        return malformedAt(problem.line,
                           "the text is not UTF-8, though it begins with UTF-8's byte-order mark");
    }
    return malformedAt(problem.line, {});
}

std::string quoted(std::string_view text)
{
    std::string out(1, '"');
    out += shownText(text);
    out += '"';
    return out;
}

// The header's fault in the batch's words.
std::string headerFault(const HeaderProblem& problem)
{
    switch (problem.kind) {
    case HeaderProblem::Kind::Repeated:
        return "column " + quoted(problem.column) + " is given twice";
    case HeaderProblem::Kind::Unknown: {
        std::string detail = "unknown column " + quoted(problem.column);
        if (problem.likely)
            detail += " (did you mean " + std::string(problem.likely->name) + "?)";
        return detail;
    }
    case HeaderProblem::Kind::NoCheck:
        return "the header has no \"check\" column";
    }
    return {};
}

std::optional<Problem> readHeader(const CsvRecord& record, Header& header)
{
    auto read = readBeamColumns(record.fields);
    if (const auto* fault = std::get_if<HeaderProblem>(&read))
        return malformedAt(record.line, headerFault(*fault));
    header.columns = std::move(std::get<BeamColumns>(read));
    header.names = record.fields;
    unsigned familiesWithInputs = 0;
    for (std::size_t i = 0; i < header.columns.inputs.size(); ++i) {
        const std::optional<std::size_t> field = header.columns.inputs[i];
        if (field)
            familiesWithInputs |= familiesWithFields(kInputFields[*field].scope);
        if (field == kSeismicGradeField)
            header.seismicColumn = i;
    }
    header.boxes = resultColumns(familiesWithInputs);
    return std::nullopt;
}

constexpr std::string_view kInputChanged = " (the input changed while it was read)";

// The header of the second pass against the first's: the rows are checked by
// the first's column map and written under the second's names, so any change
// (a column renamed, moved, added or taken away) stops the batch, as a
// changed row does.
std::optional<Problem> readHeaderAgain(const CsvRecord& record, const Header& header)
{
    const std::vector<std::string>& names = record.fields;
    if (names == header.names)
        return std::nullopt;
    std::string detail;
    if (names.size() != header.names.size()) {
        detail = "the header has " + std::to_string(names.size()) + " columns where it had " +
                 std::to_string(header.names.size());
    } else {
        const auto differs = std::ranges::mismatch(names, header.names);
        detail = "column " + std::to_string(differs.in1 - names.begin() + 1) +
                 " of the header is " + quoted(*differs.in1) + " where it was " +
                 quoted(*differs.in2);
    }
    return failedAt(record.line, detail + std::string(kInputChanged));
}

// The row's check and edition, or what is wrong with the row.
struct RowChoice {
    CheckKind kind = CheckKind::General;
    Edition edition = kDefaultEdition;
};

// fields: a record's texts, as strings (the first pass) or as views of its
// line (the second). The row's check, edition and seismic grade (its cell,
// or the options' grade where it has none) are judged as every reader of a
// file of beams judges them; a fault is the line at fault.
template <class Text>
std::optional<Problem> readRow(std::span<const Text> fields, std::size_t line, const Header& header,
                               const BatchOptions& options, RowChoice& choice)
{
    if (fields.size() != header.columns.inputs.size())
        return malformedAt(line, std::to_string(fields.size()) + " fields where the header has " +
                                     std::to_string(header.columns.inputs.size()));
    const std::string_view check = fields[header.columns.check];
    const std::string_view code =
        header.columns.code ? std::string_view(fields[*header.columns.code]) : std::string_view();
    std::string_view grade = options.seismic;
    if (header.seismicColumn && !std::string_view(fields[*header.seismicColumn]).empty())
        grade = fields[*header.seismicColumn];
    const BeamRowJudgement judged = judgeBeamRow(check, code, grade, options.edition);
    choice.kind = judged.kind;
    choice.edition = judged.edition;
    if (!judged.fault)
        return std::nullopt;
    const std::string edition(editionName(judged.edition));
    switch (*judged.fault) {
    case BeamRowFault::UnknownCheck:
        return malformedAt(line, "unknown check " + quoted(check) + " (expected " +
                                     checkKindChoices() + ")");
    case BeamRowFault::UnknownCode:
        return malformedAt(line,
                           "unknown code " + quoted(code) + " (expected " + editionChoices() + ")");
    case BeamRowFault::UnknownGrade:
        return malformedAt(line, "unknown seismic grade " + quoted(grade) +
                                     " (expected 0, 1, 2, 3 or 4)");
    case BeamRowFault::GradeNotOffered:
        return malformedAt(line, edition + " has no seismic clauses (seismic grade " +
                                     quoted(grade) + ")");
    case BeamRowFault::FamilyNotCovered:
        return malformedAt(line, edition + " is not covered for " +
                                     std::string(checkKindName(judged.kind)));
    case BeamRowFault::FamilyWithGrade:
        return malformedAt(line, "a check in torsion is non-seismic (seismic grade " +
                                     quoted(grade) + ")");
    }
    return std::nullopt;
}

// What a problem of the first pass was found in: the reading, or the header
// or a row read (then left in the record).
enum class FoundIn { Reading, Header, Row };

// The header and the shape of every row, nothing written.
std::optional<Problem> validateRecords(CsvReader& reader, CsvRecord& record, Header& header,
                                       const BatchOptions& options, FoundIn& foundIn)
{
    RowChoice choice;
    bool headerRead = false;
    foundIn = FoundIn::Reading;
    for (;;) {
        // The check's and the code's columns are all the first pass needs,
        // and the grade's where there is one.
        const auto status = headerRead && !header.seismicColumn
                                ? reader.skim(record, header.columns.check,
                                              header.columns.code.value_or(CsvReader::kNoColumn))
                                : reader.next(record);
        switch (status) {
        case CsvReader::Status::Failed:
            return readerProblem(reader);
        case CsvReader::Status::End:
            if (headerRead)
                return std::nullopt;
            return malformedAt(1, "the input is empty; it needs a header row");
        case CsvReader::Status::Record:
            break;
        }
        std::optional<Problem> problem = headerRead
                                             ? readRow(std::span<const std::string>(record.fields),
                                                       record.line, header, options, choice)
                                             : readHeader(record, header);
        if (problem) {
            foundIn = headerRead ? FoundIn::Row : FoundIn::Header;
            return problem;
        }
        headerRead = true;
    }
}

// The first pass: the header and the shape of every row, as the bytes are,
// and the file's encoding, decided on all of them. The CSV reads the same in
// either encoding (no byte of a GBK character is a comma, a quote or a line
// break), and a header that passes names known columns only, in ASCII; only
// the texts a problem quotes must be decoded.
std::optional<Problem> validate(ByteSource& input, Header& header, const BatchOptions& options,
                                TextEncoding& encoding)
{
    EncodingWatch watch(input);
    CsvReader reader(watch);
    CsvRecord record;
    FoundIn foundIn = FoundIn::Reading;
    std::optional<Problem> problem = validateRecords(reader, record, header, options, foundIn);
    if (problem && problem->kind != Problem::Kind::Malformed)
        return problem;
    // A problem stops the reading: the rest is read too, so that a fault of
    // the encoding before it comes first and its texts are told as they read.
    if (problem && !watch.readRest())
        return failedProblem(watch.failure());
    const std::variant<TextEncoding, EncodingProblem> verdict = watch.verdict();
    if (const auto* fault = std::get_if<EncodingProblem>(&verdict)) {
        if (!problem || fault->line <= problem->line.value_or(fault->line))
            return encodingProblem(*fault);
        return problem;
    }
    encoding = std::get<TextEncoding>(verdict);
    if (problem && encoding == TextEncoding::Gbk && foundIn != FoundIn::Reading) {
        // The record at fault, read again in UTF-8.
        for (std::string& field : record.fields) {
            std::string decoded;
            GbkDecoder().decode(field, &decoded);
            field = std::move(decoded);
        }
        RowChoice choice;
        Header unused;
        problem = foundIn == FoundIn::Row ? readRow(std::span<const std::string>(record.fields),
                                                    record.line, header, options, choice)
                                          : readHeader(record, unused);
    }
    return problem;
}

// The texts of the inputs a file has no column or an empty cell for: those
// a fresh window of the row's family opens with.
const InputTexts& leftOutTexts(Family family)
{
    static const auto texts = [] {
        std::array<InputTexts, kFamilyRows.size()> byFamily;
        static std::array<DesignInputs, kFamilyRows.size()> inputs;
        for (const FamilyRow& row : kFamilyRows) {
            const auto at = static_cast<std::size_t>(row.family);
            inputs[at] = openingInputs(row.family);
            byFamily[at] = textsOf(inputs[at]);
        }
        return byFamily;
    }();
    return texts[static_cast<std::size_t>(family)];
}

// What one row needs from row to row, kept so that a row allocates little.
struct RowScratch {
    std::vector<std::string_view> fields;           // the record's texts
    InputTexts texts = leftOutTexts(Family::Shear); // the columns' texts, in the line or the record
    CheckOutcome outcome;
    std::string warnings;
};

void appendWarnings(const std::vector<CheckStep>& steps, std::string& warnings)
{
    for (const CheckStep& step : steps) {
        if (step.kind != CheckStep::Kind::Warning)
            continue;
        if (!warnings.empty())
            warnings += kWarningSeparator;
        warnings += step.text;
    }
}

void appendDesignColumns(const RowChoice& choice, const InputTexts& texts, std::string& out)
{
    const StirrupDesign design = designStirrups(choice.edition, choice.kind, inputsOf(texts));
    out += design.requiredText;
    out += ',';
    if (const std::optional<StirrupArrangement> lightest = lightestArrangement(design)) {
        out += std::to_string(lightest->n) + ',' + std::to_string(lightest->d) + ',' +
               std::to_string(*lightest->s);
    } else {
        out += ",,";
    }
    out += ',';
}

void appendCheckedRow(const CsvRecord& record, const Header& header, const BatchOptions& options,
                      RowScratch& scratch, std::string& out)
{
    // A plain record comes as its line, split here; a quoted one in fields.
    std::vector<std::string_view>& fields = scratch.fields;
    if (record.plain)
        splitPlainLine(record.text, fields);
    else
        fields.assign(record.fields.begin(), record.fields.end());

    // The file may have changed since the first pass: every record is read
    // again before it is used.
    RowChoice choice;
    if (std::optional<Problem> problem = readRow(std::span<const std::string_view>(fields),
                                                 record.line, header, options, choice))
        throw std::runtime_error(describe(*problem) + std::string(kInputChanged));

    // The check reads the texts where they lie, in the line or the record.
    // An empty cell takes the field's opening text, as a missing column does,
    // and the row written shows the text taken: nothing is filled in unseen.
    bool filledIn = false;
    const InputTexts& leftOut = leftOutTexts(kindRow(choice.kind).family);
    scratch.texts[kSeismicGradeField] = options.seismic; // unless the row has its own
    // A field some family opens otherwise takes the row's family's text
    // where the file has no column for it (a cell of a column overwrites it).
    for (const FamilyRow& family : kFamilyRows) {
        for (const FieldOpening& opening : family.openings)
            scratch.texts[opening.field] = leftOut[opening.field];
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (!header.columns.inputs[i])
            continue;
        const std::string_view leftOutText = *header.columns.inputs[i] == kSeismicGradeField
                                                 ? std::string_view(options.seismic)
                                                 : leftOut[*header.columns.inputs[i]];
        if (fields[i].empty() && !leftOutText.empty()) {
            fields[i] = leftOutText;
            filledIn = true;
        }
        scratch.texts[*header.columns.inputs[i]] = fields[i];
    }
    assessCheck(choice.edition, choice.kind, scratch.texts, scratch.outcome);
    const CheckOutcome& outcome = scratch.outcome;

    if (record.plain && !filledIn) { // the line as read needs no quotes
        out += record.text;
        out += ',';
    } else {
        for (const std::string_view field : fields) {
            appendCsvField(out, field);
            out += ',';
        }
    }
    if (options.editionGiven && !header.columns.code) {
        out += editionName(choice.edition);
        out += ',';
    }
    if (options.seismicGiven && !header.seismicColumn) {
        out += options.seismic;
        out += ',';
    }
    // The result boxes, from one pass over the steps.
    std::array<std::string_view, kResultBoxes> boxes;
    for (const CheckStep& step : outcome.result.steps) {
        if (step.kind == CheckStep::Kind::SetResult)
            boxes[static_cast<std::size_t>(step.target)] = step.text;
    }
    for (const ResultBox box : header.boxes) {
        out += boxes[static_cast<std::size_t>(box)]; // digits, a point and a sign: never quoted
        out += ',';
    }
    if (outcome.utilisation)
        out += formatFixed(*outcome.utilisation, 3);
    out += ',';
    if (options.design)
        appendDesignColumns(choice, scratch.texts, out);

    scratch.warnings.clear();
    appendWarnings(outcome.result.steps, scratch.warnings);
    appendCsvField(out, scratch.warnings);
    out += "\r\n";
}

// One worker of the second pass: checks the blocks it takes until none are
// left, each into a piece of output of its own. A worker that fails (memory
// runs out, the input changed) stops the batch, so no other waits for a
// block it will not put.
void checkBlocks(OrderedBlocks& blocks, const Header& header, const BatchOptions& options) noexcept
{
    try {
        RowBlock block;
        RowScratch scratch;
        std::string piece;
        while (blocks.take(block)) {
            piece.clear();
            for (std::size_t i = 0; i < block.count; ++i)
                appendCheckedRow(block.records[i], header, options, scratch, piece);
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

std::optional<Problem> runBatch(ByteSource& input, ByteSink& output, const BatchOptions& options)
{
    Header header;
    TextEncoding encoding = TextEncoding::Utf8;
    if (std::optional<Problem> problem = validate(input, header, options, encoding))
        return problem;
    if (!input.rewind())
        return failedProblem(input.failure());

    // The second pass, in UTF-8.
    Utf8Source text(input, encoding);
    CsvReader reader(text);
    CsvRecord headerRecord;
    if (reader.next(headerRecord) != CsvReader::Status::Record)
        return failedProblem(reader.failure().empty() ? "the input changed while it was read"
                                                      : reader.failure());
    if (std::optional<Problem> problem = readHeaderAgain(headerRecord, header))
        return problem;
    std::vector<std::string> columns = std::move(headerRecord.fields);
    reader.linesOnly(); // the rows' fields are split by the worker that checks them
    if (options.editionGiven && !header.columns.code)
        columns.emplace_back("code");
    if (options.seismicGiven && !header.seismicColumn)
        columns.emplace_back("seismic");
    for (const ResultBox box : header.boxes)
        columns.emplace_back(resultBoxName(box));
    columns.emplace_back("utilisation");
    if (options.design) {
        for (const char* added : {"required", "design_n", "design_d", "design_s"})
            columns.emplace_back(added);
    }
    columns.emplace_back("warnings");
    // A GBK file's output is UTF-8, as GBK has no ² nor ≤ for the warnings,
    // with a byte-order mark, so that the spreadsheet that saved the file in
    // GBK opens it as UTF-8. A UTF-8 file's has none, as it always had none.
    std::string headerLine = encoding == TextEncoding::Gbk ? "\xEF\xBB\xBF" : "";
    appendCsvRecord(headerLine, columns);
    if (!output.write(headerLine))
        return failedProblem(output.failure());

    constexpr std::size_t kRowsPerBlock = 1024;
    OrderedBlocks blocks(reader, output, kRowsPerBlock);
    {
        std::vector<std::jthread> helpers;
        try {
            for (unsigned i = 1; i < workerCount(); ++i)
                helpers.emplace_back([&] { checkBlocks(blocks, header, options); });
        } catch (const std::system_error&) {
            // No more threads: fewer workers give the same output.
        }
        checkBlocks(blocks, header, options);
    }
    if (!blocks.failure().empty())
        return failedProblem(blocks.failure());
    if (!output.flush())
        return failedProblem(output.failure());
    return std::nullopt;
}

std::variant<std::vector<SavedInputs>, Problem> readBatchBeams(ByteSource& input, Edition fallback,
                                                               std::string_view seismic)
{
    BatchOptions options;
    options.edition = fallback;
    options.seismic = seismic;
    // Two passes, as the batch reads the file: the first refuses what the
    // batch refuses and decides the encoding, the second reads the beams.
    Header first;
    TextEncoding encoding = TextEncoding::Utf8;
    if (std::optional<Problem> problem = validate(input, first, options, encoding))
        return *problem;
    if (!input.rewind())
        return failedProblem(input.failure());
    Utf8Source text(input, encoding);
    CsvReader reader(text);
    Header header;
    std::vector<SavedInputs> beams;
    for (CsvRecord record;;) {
        switch (reader.next(record)) {
        case CsvReader::Status::Failed:
            return readerProblem(reader);
        case CsvReader::Status::End:
            if (header.names.empty())
                return malformedAt(1, "the input is empty; it needs a header row");
            return beams;
        case CsvReader::Status::Record:
            break;
        }
        if (header.names.empty()) {
            if (std::optional<Problem> problem = readHeader(record, header))
                return *problem;
            continue;
        }
        RowChoice choice;
        if (std::optional<Problem> problem = readRow(std::span<const std::string>(record.fields),
                                                     record.line, header, options, choice))
            return *problem;
        SavedInputs& beam = beams.emplace_back();
        beam.kind = choice.kind;
        beam.edition = choice.edition;
        beam.inputs = openingInputs(kindRow(choice.kind).family);
        beam.inputs.seismic = options.seismic; // unless the row has its own
        if (header.columns.member)
            beam.member = record.fields[*header.columns.member];
        for (std::size_t i = 0; i < record.fields.size(); ++i) {
            const std::optional<std::size_t> field = header.columns.inputs[i];
            if (field && !record.fields[i].empty())
                beam.inputs.*kInputFields[*field].text = record.fields[i];
        }
    }
}

std::optional<Problem> runBatch(std::string_view csvText, std::ostream& out,
                                const BatchOptions& options)
{
    MemorySource input(csvText);
    StringSink output;
    std::optional<Problem> problem = runBatch(input, output, options);
    out << output.text();
    return problem;
}

} // namespace tovrane::cli
