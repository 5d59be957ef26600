#pragma once

#include "records/byte_source.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovrane {

// A record of an RFC 4180 file and the line it starts on (1-based).
struct CsvRecord {
    std::vector<std::string> fields;
    std::size_t line = 0;
    bool plain = true; // no field was quoted or holds a carriage return
    std::string text;  // a plain record's line as read, when the reader gives lines only
};

// Reads RFC 4180 CSV from a source in pieces: fields separated by ",",
// records by CR LF or LF, quoted fields may hold commas, line breaks and
// doubled quotes. A leading UTF-8 byte-order mark is skipped, empty lines are
// passed over. Memory stays bounded by the longest record.
class CsvReader {
public:
    enum class Status { Record, End, Failed };

    explicit CsvReader(ByteSource& source)
        : source_(source)
    {
    }

    // Gives each plain record as its line alone, in CsvRecord::text, with no
    // fields: a writer that repeats the line copies it once, and splits it at
    // its commas where it reads the fields, instead of the reader making a
    // string of each. A quoted record is read into fields as usual.
    void linesOnly() { linesOnly_ = true; }

    // The next record into record (its strings reused); Failed on a syntax
    // error ("line 3: …") or a read failure, said by failure().
    Status next(CsvRecord& record);
    // The same, but only the fields of the given columns are read; the
    // others are counted, their texts left unread (empty, or as an earlier
    // record had them). For a pass that checks the shape alone.
    Status skim(CsvRecord& record, std::size_t column, std::size_t alsoColumn = kNoColumn);
    const std::string& failure() const { return failure_; }
    // The failure was in the text itself (a syntax error, a record too long),
    // not in reading it; then the line it was found on and what is wrong.
    bool malformed() const { return malformed_; }
    std::size_t failureLine() const { return failureLine_; }
    const std::string& failureDetail() const { return failureDetail_; }

    // The longest record read whole, its line break not counted; longer is
    // refused with the line it starts on.
    static constexpr std::size_t kLongestRecord = 8 << 20;
    static constexpr std::size_t kNoColumn = static_cast<std::size_t>(-1);

private:
    enum class Parse { Complete, NeedMore, Failed, Empty };
    // Which fields a read keeps: all, or those of one or two columns.
    struct Kept {
        bool all = true;
        std::size_t column = kNoColumn;
        std::size_t alsoColumn = kNoColumn;
        bool keeps(std::size_t i) const { return all || i == column || i == alsoColumn; }
    };
    // Where a parse stands in the buffer: a byte's place and its line.
    struct Cursor {
        std::size_t pos;
        std::size_t line;
    };
    Parse parse(CsvRecord& record, Kept kept);
    std::optional<Parse> skipEmptyLines(Cursor& at);
    Parse parseFields(CsvRecord& record, Kept kept, Cursor at);
    Parse parseQuotedField(Cursor& at, std::string& field);
    Parse parseUnquotedField(Cursor& at, CsvRecord& record, bool keep);
    // 1: a line break at `at`, 0: none, -1: cannot tell before more is read.
    int lineBreakAt(std::size_t at) const;
    void skipLineBreak(Cursor& at) const;
    bool parsePlainLine(CsvRecord& record, Kept kept, std::size_t pos);
    static void splitFields(CsvRecord& record, const char* begin, const char* end);
    static void skimFields(CsvRecord& record, Kept kept, const char* begin, const char* end);
    Status read(CsvRecord& record, Kept kept);
    bool refill();

    ByteSource& source_;
    std::string buffer_;
    std::size_t begin_ = 0; // the first byte not yet taken
    std::size_t end_ = 0;   // one past the last byte read
    std::size_t line_ = 1;
    bool atEnd_ = false;
    bool started_ = false;
    bool linesOnly_ = false;
    void failMalformed(std::size_t line, std::string_view what);

    std::string failure_;
    bool malformed_ = false;
    std::size_t failureLine_ = 0;
    std::string failureDetail_;
};

// Reads the whole text and calls onRecord for each record in order; stops at
// the first syntax error and returns its description ("line 3: …"), or an
// empty string when all was read.
std::string readCsv(std::string_view text, const std::function<void(const CsvRecord&)>& onRecord);

// The fields of a plain record given as its line (CsvReader::linesOnly): the
// line split at every comma, into fields (its room reused).
void splitPlainLine(std::string_view line, std::vector<std::string_view>& fields);

// Appends one field, quoted when it holds a comma, a quote or a line break,
// or begins with a byte-order mark.
void appendCsvField(std::string& out, std::string_view field);

// Appends a record of fields, ended by CR LF.
void appendCsvRecord(std::string& out, const std::vector<std::string>& fields);

} // namespace tovrane
