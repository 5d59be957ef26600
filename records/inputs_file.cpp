#include "records/inputs_file.h"

#include "engine/shown_text.h"
#include "records/beam_columns.h"
#include "records/byte_source.h"
#include "records/csv.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace tovrane {
namespace {

std::string quoted(std::string_view text)
{
    std::string out = "“";
    out += shownText(text);
    out += "”";
    return out;
}

// Why a file is in neither encoding, in the window's words.
std::string encodingFault(const EncodingProblem& problem)
{
    switch (problem.kind) {
    case EncodingProblem::Kind::Neither:
        return "既不是 UTF-8 也不是 GBK 编码的文本";
    case EncodingProblem::Kind::MarkedButNotUtf8:
        return "以 UTF-8 的字节顺序标记开头，却不是 UTF-8 编码的文本";
    }
    return {};
}

// A window's box holds one line: the page's drops a line break, so that "1",
// a break and "50" would read 150 there, where the window and the batch find
// no number. Such a field is refused for every front end alike.
bool holdsLineBreak(std::string_view field)
{
    return field.find_first_of("\r\n") != std::string_view::npos;
}

// The header's fault in the window's words.
std::string headerFault(const HeaderProblem& problem)
{
    switch (problem.kind) {
    case HeaderProblem::Kind::Repeated:
        return "列" + quoted(problem.column) + "重复";
    case HeaderProblem::Kind::Unknown: {
        std::string what = "未知的列" + quoted(problem.column);
        if (problem.likely)
            what += "（是否应为 " + std::string(problem.likely->name) + "？）";
        return what;
    }
    case HeaderProblem::Kind::NoCheck:
        return "缺少 check 列";
    }
    return {};
}

// One row under the header's columns.
std::variant<SavedInputs, InputsFileProblem>
readBeam(const BeamColumns& columns, std::span<const std::string> names, const CsvRecord& row)
{
    if (row.fields.size() != columns.inputs.size())
        return InputsFileProblem{row.line, "有 " + std::to_string(row.fields.size()) +
                                               " 个字段，标题行有 " +
                                               std::to_string(columns.inputs.size()) + " 个"};
    for (std::size_t i = 0; i < row.fields.size(); ++i) {
        if (holdsLineBreak(row.fields[i]))
            return InputsFileProblem{row.line, "列" + quoted(names[i]) + "的内容含有换行"};
    }
    SavedInputs saved{CheckKind::General, kDefaultEdition, openingInputs(), {}};
    const std::string& check = row.fields[columns.check];
    const std::optional<CheckKind> kind = parseCheckKind(check);
    if (!kind)
        return InputsFileProblem{row.line,
                                 "验算类型" + quoted(check) + "应为 general 或 concentrated"};
    saved.kind = *kind;
    if (columns.code && !row.fields[*columns.code].empty()) {
        const std::string& code = row.fields[*columns.code];
        const std::optional<Edition> edition = parseEdition(code);
        if (!edition)
            return InputsFileProblem{row.line, "规范" + quoted(code) + "应为 " +
                                                   editionChoices("、", " 或 ")};
        saved.edition = *edition;
    }
    if (columns.member)
        saved.member = row.fields[*columns.member];
    for (std::size_t i = 0; i < row.fields.size(); ++i) {
        if (columns.inputs[i])
            saved.inputs.*kInputFields[*columns.inputs[i]].text = row.fields[i];
    }
    return saved;
}

} // namespace

std::string writeInputsFile(std::span<const SavedInputs> beams)
{
    // A file of beams all of the default edition, none named, keeps the
    // shape a one-beam file always had.
    const bool withCode = std::ranges::any_of(
        beams, [](const SavedInputs& beam) { return beam.edition != kDefaultEdition; });
    const bool withMember =
        std::ranges::any_of(beams, [](const SavedInputs& beam) { return !beam.member.empty(); });
    std::vector<std::string> header{"check"};
    if (withCode)
        header.emplace_back("code");
    if (withMember)
        header.emplace_back(kMemberColumn);
    // A seismic field's column only where some beam's text is not its
    // opening text: a non-seismic file keeps the shape it always had.
    std::vector<const InputField*> columns;
    for (const InputField& field : kInputFields) {
        const bool written = field.scope == FieldScope::EveryCheck ||
                             std::ranges::any_of(beams, [&](const SavedInputs& beam) {
                                 return beam.inputs.*field.text != field.opening;
                             });
        if (written)
            columns.push_back(&field);
    }
    for (const InputField* field : columns)
        header.emplace_back(field->name);
    std::string text;
    appendCsvRecord(text, header);
    for (const SavedInputs& beam : beams) {
        std::vector<std::string> row{std::string(checkKindName(beam.kind))};
        if (withCode)
            row.emplace_back(editionName(beam.edition));
        if (withMember)
            row.push_back(beam.member);
        for (const InputField* field : columns)
            row.push_back(beam.inputs.*field->text);
        appendCsvRecord(text, row);
    }
    return text;
}

std::variant<std::string, UnrepresentableCharacter>
writeInputsFile(std::span<const SavedInputs> beams, TextEncoding encoding)
{
    std::string text = writeInputsFile(beams);
    if (encoding == TextEncoding::Utf8)
        return text;
    return toGbk(text);
}

std::variant<InputsFile, InputsFileProblem> readInputsFile(std::string_view bytes)
{
    auto decoded = decodeText(bytes);
    if (const auto* problem = std::get_if<EncodingProblem>(&decoded))
        return InputsFileProblem{problem->line, encodingFault(*problem)};
    const auto& [text, encoding] = std::get<DecodedText>(decoded);

    MemorySource source(text);
    CsvReader reader(source);
    std::optional<BeamColumns> columns; // once the header is read
    CsvRecord header;
    std::vector<SavedInputs> beams;
    for (CsvRecord record;;) {
        const CsvReader::Status status = reader.next(record);
        if (status == CsvReader::Status::End)
            break;
        if (status == CsvReader::Status::Failed) // text in memory: only malformed
            return InputsFileProblem{reader.failureLine(),
                                     "CSV 格式有误（" + reader.failureDetail() + "）"};
        if (!columns) {
            auto read = readBeamColumns(record.fields);
            if (const auto* fault = std::get_if<HeaderProblem>(&read))
                return InputsFileProblem{record.line, headerFault(*fault)};
            columns = std::get<BeamColumns>(std::move(read));
            header = record;
            continue;
        }
        std::variant<SavedInputs, InputsFileProblem> beam =
            readBeam(*columns, header.fields, record);
        if (const auto* problem = std::get_if<InputsFileProblem>(&beam))
            return *problem;
        beams.push_back(std::move(std::get<SavedInputs>(beam)));
    }
    if (!columns)
        return InputsFileProblem{1, "文件是空的，缺少标题行"};
    if (beams.empty())
        return InputsFileProblem{header.line, "输入文件应当有标题行和至少一行数据"};
    return InputsFile{std::move(beams), encoding};
}

} // namespace tovrane
