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

} // namespace

std::string writeInputsFile(const SavedInputs& saved)
{
    std::vector<std::string> header{"check"};
    std::vector<std::string> row{std::string(checkKindName(saved.kind))};
    if (saved.edition != kDefaultEdition) { // a file of the default edition keeps its shape
        header.emplace_back("code");
        row.emplace_back(editionName(saved.edition));
    }
    for (const InputField& field : kInputFields) {
        header.emplace_back(field.name);
        row.push_back(saved.inputs.*field.text);
    }
    std::string text;
    appendCsvRecord(text, header);
    appendCsvRecord(text, row);
    return text;
}

std::variant<SavedInputs, InputsFileProblem> readInputsFile(std::string_view text)
{
    if (const std::optional<std::size_t> line = lineOfBrokenUtf8(text))
        return InputsFileProblem{*line, "不是 UTF-8 编码的文本"};

    MemorySource source(text);
    CsvReader reader(source);
    std::vector<CsvRecord> records;
    for (CsvRecord record; records.size() < 3;) {
        const CsvReader::Status status = reader.next(record);
        if (status == CsvReader::Status::End)
            break;
        if (status == CsvReader::Status::Failed) // text in memory: only malformed
            return InputsFileProblem{reader.failureLine(),
                                     "CSV 格式有误（" + reader.failureDetail() + "）"};
        records.push_back(record);
    }
    if (records.empty())
        return InputsFileProblem{1, "文件是空的，缺少标题行"};
    if (records.size() != 2) {
        const std::size_t line = records.size() > 2 ? records[2].line : records[0].line;
        return InputsFileProblem{line, "输入文件应当只有标题行和一行数据"};
    }

    const CsvRecord& header = records[0];
    const CsvRecord& row = records[1];
    if (row.fields.size() != header.fields.size())
        return InputsFileProblem{row.line, "有 " + std::to_string(row.fields.size()) +
                                               " 个字段，标题行有 " +
                                               std::to_string(header.fields.size()) + " 个"};

    SavedInputs saved{CheckKind::General, kDefaultEdition, openingInputs()};
    bool checkGiven = false;
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        const std::string& name = header.fields[i];
        const auto before = header.fields.begin() + static_cast<std::ptrdiff_t>(i);
        if (std::find(header.fields.begin(), before, name) != before)
            return InputsFileProblem{header.line, "列" + quoted(name) + "重复"};
        if (holdsLineBreak(row.fields[i]))
            return InputsFileProblem{row.line, "列" + quoted(name) + "的内容含有换行"};
        if (name == "check") {
            const std::optional<CheckKind> kind = parseCheckKind(row.fields[i]);
            if (!kind)
                return InputsFileProblem{row.line, "验算类型" + quoted(row.fields[i]) +
                                                       "应为 general 或 concentrated"};
            saved.kind = *kind;
            checkGiven = true;
            continue;
        }
        if (name == "code") {
            if (row.fields[i].empty())
                continue;
            const std::optional<Edition> edition = parseEdition(row.fields[i]);
            if (!edition)
                return InputsFileProblem{row.line, "规范" + quoted(row.fields[i]) + "应为 " +
                                                       editionChoices("、", " 或 ")};
            saved.edition = *edition;
            continue;
        }
        const std::optional<InputField> field = findInputField(name);
        if (!field)
            return InputsFileProblem{header.line, "未知的列" + quoted(name)};
        saved.inputs.*field->text = row.fields[i];
    }
    if (!checkGiven)
        return InputsFileProblem{header.line, "缺少 check 列"};
    return saved;
}

} // namespace tovrane
