#pragma once

// Code page 936 (GBK), as the report file is written and as a spreadsheet on
// Chinese Windows saves CSV: one byte for ASCII, two for Chinese characters
// and ρ. Standard C++ only, so the browser page writes and reads the
// desktop's bytes; a test holds the table to Qt's own GBK converter, code
// point by code point and code by code.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace tovrane {

// A character that code page 936 has no bytes for.
struct UnrepresentableCharacter {
    char32_t codePoint;
};

// The UTF-8 text in GBK. Nothing is substituted: a character without a GBK
// code (or a byte that is not UTF-8, taken as U+FFFD) gives the first such
// character instead.
std::variant<std::string, UnrepresentableCharacter> toGbk(std::string_view utf8);

// GBK text into UTF-8, in pieces: a character split between two pieces is
// decoded once the second comes. Nothing is substituted either: a byte that
// begins no character, or ends a pair the code page has no character for,
// stops the decoding.
class GbkDecoder {
public:
    // Appends the piece's characters to utf8 (when not null: else it only
    // checks them); a lead byte at the piece's end waits for the next piece.
    // The place in the piece of the first byte that is not GBK, or the
    // piece's size when every byte is.
    std::size_t decode(std::string_view piece, std::string* utf8);
    // No character is left begun: the text may end here.
    bool atBoundary() const { return lead_ == 0; }

private:
    unsigned char lead_ = 0;
};

// The first byte at or after `at` that is not ASCII, looked for eight at a
// time: ASCII is the same in GBK and UTF-8, and most of a file of beams.
std::size_t nextNonAscii(std::string_view piece, std::size_t at);

// Runs of code points that map to consecutive GBK codes: first, first + 1,
// ... first + count − 1 to gbk, gbk + 1, ... Sorted by first; ASCII is not
// listed. The table of them is made from Qt's converter by the GBK test.
struct GbkRun {
    char16_t first;
    std::uint16_t count;
    std::uint16_t gbk; // one byte when below 0x100, else lead byte × 256 + trail byte
};

} // namespace tovrane
