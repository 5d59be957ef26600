#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tovrane::cli {

// A record of an RFC 4180 file and the line it starts on (1-based).
struct CsvRecord {
    std::vector<std::string> fields;
    std::size_t line = 0;
};

// Reads RFC 4180 CSV: fields separated by ",", records by CR LF or LF,
// quoted fields may hold commas, line breaks and doubled quotes. A leading
// UTF-8 byte-order mark is skipped, empty lines are passed over. Calls
// onRecord for each record in order; stops at the first syntax error and
// returns its description ("line 3: …"), or an empty string when all was
// read.
std::string readCsv(std::string_view text, const std::function<void(const CsvRecord&)>& onRecord);

// Appends one field, quoted when it holds a comma, a quote or a line break.
void appendCsvField(std::string& out, std::string_view field);

// Appends a record of fields, ended by CR LF.
void appendCsvRecord(std::string& out, const std::vector<std::string>& fields);

} // namespace tovrane::cli
