#include "records/inputs_file.h"

#include "engine/check_family.h"

#include "engine/shown_text.h"
#include "records/beam_columns.h"
#include "records/beam_row.h"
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

// A row's fault of its check, edition or grade, in the window's words.
std::string rowFault(BeamRowFault fault, const BeamRowJudgement& judged, std::string_view check,
                     std::string_view code, std::string_view grade)
{
    const std::string edition(editionTitle(judged.edition));
    switch (fault) {
    case BeamRowFault::UnknownCheck:
        return "验算类型" + quoted(check) + "应为 " + checkKindChoices("、", " 或 ");
    case BeamRowFault::UnknownCode:
        return "规范" + quoted(code) + "应为 " + editionChoices("、", " 或 ");
    case BeamRowFault::UnknownGrade:
        return "抗震等级" + quoted(grade) + "应为 0、1、2、3 或 4";
    case BeamRowFault::GradeNotOffered:
        return edition + " 没有框架梁的抗震验算条文，抗震等级" + quoted(grade) + "只能为 0";
    case BeamRowFault::FamilyNotCovered:
        return "本程序未包括 " + edition + " 的" +
               std::string(familyRow(kindRow(judged.kind).family).checkTitle) + "（验算类型" +
               quoted(check) + "）";
    case BeamRowFault::FamilyWithGrade:
        return "剪扭构件验算只按非抗震组合进行，抗震等级" + quoted(grade) + "应为 0";
    }
    return {};
}

// One row under the header's columns, read as the batch reads it: an empty
// cell is the field's opening text (and is written back empty unless it is
// edited).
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
    SavedInputs saved{CheckKind::General, kDefaultEdition, openingInputs(), {}, {}};
    for (std::size_t i = 0; i < row.fields.size(); ++i) {
        const std::optional<std::size_t> field = columns.inputs[i];
        if (!field)
            continue;
        if (!row.fields[i].empty())
            saved.inputs.*kInputFields[*field].text = row.fields[i];
        else if (*kInputFields[*field].opening != '\0')
            saved.blankInFile.set(*field);
    }
    const std::string_view check = row.fields[columns.check];
    const std::string_view code =
        columns.code ? std::string_view(row.fields[*columns.code]) : std::string_view();
    const BeamRowJudgement judged =
        judgeBeamRow(check, code, saved.inputs.seismic, kDefaultEdition);
    if (judged.fault)
        return InputsFileProblem{
            row.line, rowFault(*judged.fault, judged, check, code, saved.inputs.seismic)};
    saved.kind = judged.kind;
    saved.edition = judged.edition;
    // A field the row's family opens otherwise: its opening text where the
    // file gives none, and a blank cell stays blank for it.
    const Family family = kindRow(saved.kind).family;
    for (const FieldOpening& opening : familyRow(family).openings) {
        const auto column = std::ranges::find(columns.inputs, opening.field);
        const bool blank =
            column == columns.inputs.end() ||
            row.fields[static_cast<std::size_t>(column - columns.inputs.begin())].empty();
        if (!blank)
            continue;
        saved.inputs.*kInputFields[opening.field].text = opening.text;
        saved.blankInFile.set(opening.field,
                              column != columns.inputs.end() && *opening.text != '\0');
    }
    if (columns.member)
        saved.member = row.fields[*columns.member];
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
    // A seismic or torsion field's column only where some beam's text is not
    // its opening text, or its file had the column and left it empty: a
    // non-seismic file keeps the shape it always had.
    std::vector<const InputField*> columns;
    for (const InputField& field : kInputFields) {
        const auto index = static_cast<std::size_t>(&field - kInputFields.data());
        const bool written =
            field.scope == FieldScope::EveryCheck ||
            std::ranges::any_of(beams, [&](const SavedInputs& beam) {
                return beam.inputs.*field.text != field.opening || beam.blankInFile.test(index);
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
        for (const InputField* field : columns) {
            const std::string& shown = beam.inputs.*field->text;
            const auto index = static_cast<std::size_t>(field - kInputFields.data());
            // A cell the file left empty stays empty while it reads as it did.
            const bool opens = shown == openingText(kindRow(beam.kind).family, index);
            row.push_back(beam.blankInFile.test(index) && opens ? std::string() : shown);
        }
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
