#pragma once

// Code page 936 (GBK), as the report file is written: one byte for ASCII,
// two for Chinese characters and ρ. Standard C++ only, so the browser page
// writes the desktop's bytes; a test holds the table to Qt's own GBK
// converter, code point by code point.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace tovrane::form {

// A character that code page 936 has no bytes for.
struct UnrepresentableCharacter {
    char32_t codePoint;
};

// The UTF-8 text in GBK. Nothing is substituted: a character without a GBK
// code (or a byte that is not UTF-8, taken as U+FFFD) gives the first such
// character instead.
std::variant<std::string, UnrepresentableCharacter> toGbk(std::string_view utf8);

// Runs of code points that map to consecutive GBK codes: first, first + 1,
// ... first + count − 1 to gbk, gbk + 1, ... Sorted by first; ASCII is not
// listed. The table of them is made from Qt's converter by the GBK test.
struct GbkRun {
    char16_t first;
    std::uint16_t count;
    std::uint16_t gbk; // one byte when below 0x100, else lead byte × 256 + trail byte
};

} // namespace tovrane::form
