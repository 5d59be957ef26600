#include "records/csv.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace tovrane {
namespace {

constexpr std::size_t kFirstBufferSize = 64 << 10;
constexpr std::string_view kTooLong = "a record longer than 8 MiB";

// The characters that end an unquoted field, or make one need quotes.
constexpr auto kSpecial = [] {
    std::array<bool, 256> table{};
    for (const unsigned char ch : {',', '"', '\r', '\n'})
        table[ch] = true;
    return table;
}();

bool isSpecial(char ch)
{
    return kSpecial[static_cast<unsigned char>(ch)];
}

} // namespace

void CsvReader::failMalformed(std::size_t line, std::string_view what)
{
    malformed_ = true;
    failureLine_ = line;
    failureDetail_ = what;
    failure_ = "line " + std::to_string(line) + ": " + failureDetail_;
}

bool CsvReader::refill()
{
    // Keep the record begun, move it to the front, and make room (the
    // buffer keeps its size: what lies past end_ is never read).
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
    if (buffer_.size() == end_) {
        // Room for the longest record and its line break: a full buffer at
        // this size holds more of one record than the limit allows.
        constexpr std::size_t kLargestBuffer = kLongestRecord + kFirstBufferSize;
        if (buffer_.size() >= kLargestBuffer) {
            failMalformed(line_, kTooLong);
            return false;
        }
        buffer_.resize(std::min(kLargestBuffer, std::max(kFirstBufferSize, buffer_.size() * 2)));
    }
    // The room is filled whole, however little each read gives (a pipe's
    // pieces): a record is parsed again after each refill, so refills must
    // be few, one per doubling of the buffer.
    while (end_ < buffer_.size()) {
        const std::size_t count = source_.read(buffer_.data() + end_, buffer_.size() - end_);
        if (count == 0) {
            if (!source_.failure().empty()) {
                failure_ = source_.failure();
                return false;
            }
            atEnd_ = true;
            break;
        }
        end_ += count;
    }
    return true;
}

// Every field of a plain line, into the record's strings, reusing them.
void CsvReader::splitFields(CsvRecord& record, const char* begin, const char* end)
{
    std::size_t column = 0;
    for (const char* start = begin;; ++column) {
        const char* stop = start;
        while (stop != end && *stop != ',')
            ++stop;
        if (column == record.fields.size())
            record.fields.emplace_back();
        record.fields[column].assign(start, stop);
        if (stop == end)
            break;
        start = stop + 1;
    }
    record.fields.resize(column + 1);
}

// The kept fields of a plain line; past the last of them the commas are only
// counted, many bytes at a time.
void CsvReader::skimFields(CsvRecord& record, Kept kept, const char* begin, const char* end)
{
    const std::size_t last = std::max(kept.column == kNoColumn ? 0 : kept.column,
                                      kept.alsoColumn == kNoColumn ? 0 : kept.alsoColumn);
    std::size_t column = 0;
    const char* start = begin;
    for (;; ++column) {
        const char* stop = start;
        while (stop != end && *stop != ',')
            ++stop;
        if (column >= record.fields.size())
            record.fields.resize(column + 1);
        if (kept.keeps(column))
            record.fields[column].assign(start, stop);
        if (stop == end || column == last) {
            start = stop;
            break;
        }
        start = stop + 1;
    }
    const auto rest = static_cast<std::size_t>(std::count(start, end, ','));
    record.fields.resize(column + 1 + rest);
}

// The common record, a whole line in the buffer with no quote and no
// carriage return but its line break's, read without the general parser's
// care: the line found by memchr, which looks at many bytes at a time, and
// split at its commas; the record's strings are reused. False, with nothing
// taken, for any other record: the general parser reads it.
bool CsvReader::parsePlainLine(CsvRecord& record, Kept kept, std::size_t pos)
{
    const char* const data = buffer_.data();
    const auto* newline = static_cast<const char*>(std::memchr(data + pos, '\n', end_ - pos));
    if (!newline)
        return false;
    const std::size_t next = static_cast<std::size_t>(newline - data) + 1;
    std::size_t stop = next - 1;
    if (stop > pos && data[stop - 1] == '\r')
        --stop;
    if (std::memchr(data + pos, '"', stop - pos) || std::memchr(data + pos, '\r', stop - pos))
        return false;
    // One limit, wherever the record falls in the buffer and however it ends.
    if (stop - pos > kLongestRecord) {
        failMalformed(record.line, kTooLong);
        return false;
    }
    if (linesOnly_) {
        record.fields.clear();
        record.text.assign(data + pos, stop - pos);
    } else if (kept.all) {
        splitFields(record, data + pos, data + stop);
    } else {
        skimFields(record, kept, data + pos, data + stop);
    }
    begin_ = next;
    line_ = record.line + 1;
    return true;
}

int CsvReader::lineBreakAt(std::size_t at) const
{
    if (at == end_)
        return atEnd_ ? 1 : -1;
    if (buffer_[at] == '\n')
        return 1;
    if (buffer_[at] != '\r')
        return 0;
    if (at + 1 == end_)
        return atEnd_ ? 0 : -1;
    return buffer_[at + 1] == '\n' ? 1 : 0;
}

void CsvReader::skipLineBreak(Cursor& at) const
{
    if (at.pos < end_)
        at.pos += buffer_[at.pos] == '\r' ? 2 : 1;
    ++at.line;
}

// Empty lines hold no record: they are taken, and nothing is answered when
// a record starts at `at`.
std::optional<CsvReader::Parse> CsvReader::skipEmptyLines(Cursor& at)
{
    for (;;) {
        if (at.pos == end_ && atEnd_) {
            begin_ = at.pos;
            line_ = at.line;
            return Parse::Empty;
        }
        const int atBreak = lineBreakAt(at.pos);
        if (atBreak < 0)
            return Parse::NeedMore;
        if (atBreak == 0)
            return std::nullopt;
        skipLineBreak(at);
        begin_ = at.pos;
        line_ = at.line;
    }
}

// From the opening quote at `at` to just past the closing one; doubled
// quotes are one quote, and line breaks inside count lines.
CsvReader::Parse CsvReader::parseQuotedField(Cursor& at, std::string& field)
{
    const char* const data = buffer_.data();
    const std::size_t openedOn = at.line;
    ++at.pos;
    for (;;) {
        if (at.pos == end_) {
            if (!atEnd_)
                return Parse::NeedMore;
            failMalformed(openedOn, "a quoted field is not closed");
            return Parse::Failed;
        }
        const auto* quote =
            static_cast<const char*>(std::memchr(data + at.pos, '"', end_ - at.pos));
        const std::size_t stop = quote ? static_cast<std::size_t>(quote - data) : end_;
        at.line += static_cast<std::size_t>(std::count(data + at.pos, data + stop, '\n'));
        field.append(data + at.pos, stop - at.pos);
        at.pos = stop;
        if (at.pos == end_)
            continue;
        if (at.pos + 1 == end_ && !atEnd_)
            return Parse::NeedMore;
        if (at.pos + 1 < end_ && data[at.pos + 1] == '"') { // a doubled quote
            field += '"';
            at.pos += 2;
            continue;
        }
        ++at.pos; // the closing quote
        break;
    }
    const int atBreak = lineBreakAt(at.pos);
    if (atBreak < 0)
        return Parse::NeedMore;
    if (atBreak == 0 && data[at.pos] != ',') {
        failMalformed(at.line, "a closing quote must be followed by a comma or the line end");
        return Parse::Failed;
    }
    return Parse::Complete;
}

// From `at` to the comma or line break that ends the field; its text is
// kept in the record's last field when asked.
CsvReader::Parse CsvReader::parseUnquotedField(Cursor& at, CsvRecord& record, bool keep)
{
    const char* const data = buffer_.data();
    const std::size_t start = at.pos;
    for (;;) {
        while (at.pos < end_ && !isSpecial(data[at.pos]))
            ++at.pos;
        // A carriage return that starts no line break belongs to the field.
        if (at.pos < end_ && data[at.pos] == '\r' && lineBreakAt(at.pos) == 0) {
            record.plain = false;
            ++at.pos;
            continue;
        }
        break;
    }
    if (at.pos < end_ && data[at.pos] == '"') {
        failMalformed(at.line, "a quote inside an unquoted field (quote the whole field)");
        return Parse::Failed;
    }
    if (at.pos == end_ && !atEnd_)
        return Parse::NeedMore;
    if (at.pos < end_ && data[at.pos] == '\r' && lineBreakAt(at.pos) < 0)
        return Parse::NeedMore;
    if (keep)
        record.fields.back().assign(data + start, at.pos - start);
    return Parse::Complete;
}

// A record that is not a plain line: field by field, quoted or not.
CsvReader::Parse CsvReader::parseFields(CsvRecord& record, Kept kept, Cursor at)
{
    record.fields.clear();
    const std::size_t recordStart = at.pos;
    for (;;) {
        std::string& field = record.fields.emplace_back();
        const bool quoted = at.pos < end_ && buffer_[at.pos] == '"';
        if (quoted)
            record.plain = false;
        const Parse read =
            quoted ? parseQuotedField(at, field)
                   : parseUnquotedField(at, record, kept.keeps(record.fields.size() - 1));
        if (read != Parse::Complete)
            return read;
        const int atBreak = lineBreakAt(at.pos);
        if (atBreak < 0)
            return Parse::NeedMore;
        if (atBreak == 1)
            break;
        ++at.pos; // the comma
    }
    // One limit, wherever the record falls in the buffer and however it ends.
    if (at.pos - recordStart > kLongestRecord) {
        failMalformed(record.line, kTooLong);
        return Parse::Failed;
    }
    if (linesOnly_ && record.plain) {
        record.fields.clear();
        record.text.assign(buffer_.data() + recordStart, at.pos - recordStart);
    }
    skipLineBreak(at);
    begin_ = at.pos;
    line_ = at.line;
    return Parse::Complete;
}

// Parses one record from begin_. Without the whole record in the buffer
// (and more to come) it consumes nothing and asks for more.
CsvReader::Parse CsvReader::parse(CsvRecord& record, Kept kept)
{
    Cursor at{begin_, line_};
    if (const std::optional<Parse> noRecord = skipEmptyLines(at))
        return *noRecord;
    record.line = at.line;
    record.plain = true;
    if (parsePlainLine(record, kept, at.pos))
        return Parse::Complete;
    if (!failure_.empty())
        return Parse::Failed;
    return parseFields(record, kept, at);
}

CsvReader::Status CsvReader::next(CsvRecord& record)
{
    return read(record, Kept{});
}

CsvReader::Status CsvReader::skim(CsvRecord& record, std::size_t column, std::size_t alsoColumn)
{
    return read(record, Kept{false, column, alsoColumn});
}

CsvReader::Status CsvReader::read(CsvRecord& record, Kept kept)
{
    if (!failure_.empty())
        return Status::Failed;
    if (!started_) {
        started_ = true;
        while (end_ < 3 && !atEnd_) {
            if (!refill())
                return Status::Failed;
        }
        if (std::string_view(buffer_.data(), end_).starts_with("\xEF\xBB\xBF"))
            begin_ = 3;
    }
    for (;;) {
        switch (parse(record, kept)) {
        case Parse::Complete:
            return Status::Record;
        case Parse::Empty:
            return Status::End;
        case Parse::Failed:
            return Status::Failed;
        case Parse::NeedMore:
            if (!refill())
                return Status::Failed;
        }
    }
}

std::string readCsv(std::string_view text, const std::function<void(const CsvRecord&)>& onRecord)
{
    MemorySource source(text);
    CsvReader reader(source);
    CsvRecord record;
    for (;;) {
        switch (reader.next(record)) {
        case CsvReader::Status::Record:
            onRecord(record);
            break;
        case CsvReader::Status::End:
            return {};
        case CsvReader::Status::Failed:
            return reader.failure();
        }
    }
}

void splitPlainLine(std::string_view line, std::vector<std::string_view>& fields)
{
    // Byte by byte: fields are a few bytes long, shorter than a library
    // search takes to start.
    fields.clear();
    const char* start = line.data();
    const char* const end = start + line.size();
    for (const char* at = start; at != end; ++at) {
        if (*at == ',') {
            fields.emplace_back(start, static_cast<std::size_t>(at - start));
            start = at + 1;
        }
    }
    fields.emplace_back(start, static_cast<std::size_t>(end - start));
}

void appendCsvField(std::string& out, std::string_view field)
{
    // A leading byte-order mark is quoted, or a reader would take it for the
    // file's own and drop it.
    if (std::ranges::none_of(field, isSpecial) && !field.starts_with("\xEF\xBB\xBF")) {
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

} // namespace tovrane
