#include "engine/inputs_file.h"

#include "engine/byte_source.h"
#include "engine/csv.h"
#include "engine/shown_text.h"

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

// The line of the first byte that is not UTF-8, if any.
std::optional<std::size_t> lineOfBrokenUtf8(std::string_view text)
{
    const std::size_t broken = firstInvalidUtf8(text);
    if (broken == text.size())
        return std::nullopt;
    return 1 + static_cast<std::size_t>(std::count(
                   text.begin(), text.begin() + static_cast<std::ptrdiff_t>(broken), '\n'));
}

// A window's box holds one line: the page's drops a line break, so that "1",
// a break and "50" would read 150 there, where the window and the batch find
// no number. Such a field is refused for every front end alike.
bool holdsLineBreak(std::string_view field)
{
    return field.find_first_of("\r\n") != std::string_view::npos;
}

constexpr std::string_view kMemberColumn = "member";

// Every column named once, each a known one, and the check among them.
std::optional<InputsFileProblem> readHeader(const CsvRecord& header)
{
    bool checkGiven = false;
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        const std::string& name = header.fields[i];
        const auto before = header.fields.begin() + static_cast<std::ptrdiff_t>(i);
        if (std::find(header.fields.begin(), before, name) != before)
            return InputsFileProblem{header.line, "列" + quoted(name) + "重复"};
        checkGiven = checkGiven || name == "check";
        if (name != "check" && name != "code" && name != kMemberColumn && !findInputField(name))
            return InputsFileProblem{header.line, "未知的列" + quoted(name)};
    }
    if (!checkGiven)
        return InputsFileProblem{header.line, "缺少 check 列"};
    return std::nullopt;
}

// One row under a header readHeader has taken.
std::variant<SavedInputs, InputsFileProblem> readBeam(const CsvRecord& header, const CsvRecord& row)
{
    if (row.fields.size() != header.fields.size())
        return InputsFileProblem{row.line, "有 " + std::to_string(row.fields.size()) +
                                               " 个字段，标题行有 " +
                                               std::to_string(header.fields.size()) + " 个"};
    SavedInputs saved{CheckKind::General, kDefaultEdition, openingInputs(), {}};
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        const std::string& name = header.fields[i];
        const std::string& cell = row.fields[i];
        if (holdsLineBreak(cell))
            return InputsFileProblem{row.line, "列" + quoted(name) + "的内容含有换行"};
        if (name == "check") {
            const std::optional<CheckKind> kind = parseCheckKind(cell);
            if (!kind)
                return InputsFileProblem{row.line, "验算类型" + quoted(cell) +
                                                       "应为 general 或 concentrated"};
            saved.kind = *kind;
        } else if (name == "code") {
            if (cell.empty())
                continue;
            const std::optional<Edition> edition = parseEdition(cell);
            if (!edition)
                return InputsFileProblem{row.line, "规范" + quoted(cell) + "应为 " +
                                                       editionChoices("、", " 或 ")};
            saved.edition = *edition;
        } else if (name == kMemberColumn) {
            saved.member = cell;
        } else {
            saved.inputs.*findInputField(name)->text = cell;
        }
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
    for (const InputField& field : kInputFields)
        header.emplace_back(field.name);
    std::string text;
    appendCsvRecord(text, header);
    for (const SavedInputs& beam : beams) {
        std::vector<std::string> row{std::string(checkKindName(beam.kind))};
        if (withCode)
            row.emplace_back(editionName(beam.edition));
        if (withMember)
            row.push_back(beam.member);
        for (const InputField& field : kInputFields)
            row.push_back(beam.inputs.*field.text);
        appendCsvRecord(text, row);
    }
    return text;
}

std::variant<std::vector<SavedInputs>, InputsFileProblem> readInputsFile(std::string_view text)
{
    if (const std::optional<std::size_t> line = lineOfBrokenUtf8(text))
        return InputsFileProblem{*line, "不是 UTF-8 编码的文本"};

    MemorySource source(text);
    CsvReader reader(source);
    CsvRecord header;
    bool headerRead = false;
    std::vector<SavedInputs> beams;
    for (CsvRecord record;;) {
        const CsvReader::Status status = reader.next(record);
        if (status == CsvReader::Status::End)
            break;
        if (status == CsvReader::Status::Failed) // text in memory: only malformed
            return InputsFileProblem{reader.failureLine(),
                                     "CSV 格式有误（" + reader.failureDetail() + "）"};
        if (!headerRead) {
            header = record;
            headerRead = true;
            if (std::optional<InputsFileProblem> problem = readHeader(header))
                return *problem;
            continue;
        }
        std::variant<SavedInputs, InputsFileProblem> beam = readBeam(header, record);
        if (const auto* problem = std::get_if<InputsFileProblem>(&beam))
            return *problem;
        beams.push_back(std::move(std::get<SavedInputs>(beam)));
    }
    if (!headerRead)
        return InputsFileProblem{1, "文件是空的，缺少标题行"};
    if (beams.empty())
        return InputsFileProblem{header.line, "输入文件应当有标题行和至少一行数据"};
    return beams;
}

} // namespace tovrane
