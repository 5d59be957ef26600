#include "cli/csv.h"

namespace tovrane::cli {

std::string readCsv(std::string_view text, const std::function<void(const CsvRecord&)>& onRecord)
{
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (text.starts_with(bom))
        text.remove_prefix(bom.size());

    std::size_t pos = 0;
    std::size_t line = 1;
    CsvRecord record;
    const auto atLineEnd = [&] {
        return pos == text.size() || text[pos] == '\n' ||
               (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n');
    };
    const auto skipLineEnd = [&] {
        if (pos < text.size())
            pos += text[pos] == '\r' ? 2 : 1;
        ++line;
    };

    while (pos < text.size()) {
        if (atLineEnd()) { // an empty line holds no record
            skipLineEnd();
            continue;
        }
        record.fields.clear();
        record.line = line;
        for (;;) {
            std::string field;
            if (pos < text.size() && text[pos] == '"') {
                const std::size_t openedOn = line;
                ++pos;
                for (;;) {
                    if (pos == text.size())
                        return "line " + std::to_string(openedOn) +
                               ": a quoted field is not closed";
                    const char ch = text[pos++];
                    if (ch == '"') {
                        if (pos < text.size() && text[pos] == '"') {
                            field += '"';
                            ++pos;
                            continue;
                        }
                        break;
                    }
                    if (ch == '\n')
                        ++line;
                    field += ch;
                }
                if (!atLineEnd() && text[pos] != ',')
                    return "line " + std::to_string(line) +
                           ": a closing quote must be followed by a comma or the line end";
            } else {
                while (!atLineEnd() && text[pos] != ',') {
                    if (text[pos] == '"')
                        return "line " + std::to_string(line) +
                               ": a quote inside an unquoted field (quote the whole field)";
                    field += text[pos++];
                }
            }
            record.fields.push_back(std::move(field));
            if (atLineEnd())
                break;
            ++pos; // the comma
        }
        skipLineEnd();
        onRecord(record);
    }
    return {};
}

void appendCsvField(std::string& out, std::string_view field)
{
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += field;
        return;
    }
    out += '"';
    for (const char ch : field) {
        if (ch == '"')
            out += '"';
        out += ch;
    }
    out += '"';
}

void appendCsvRecord(std::string& out, const std::vector<std::string>& fields)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += ',';
        appendCsvField(out, fields[i]);
    }
    out += "\r\n";
}

} // namespace tovrane::cli
