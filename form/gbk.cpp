#include "form/gbk.h"

#include <algorithm>
#include <array>

namespace tovrane::form {
namespace {

// Made from Qt's GBK converter by the form tests (TOVRANE_UPDATE_GBK_TABLE=1).
constexpr GbkRun kRuns[] = {
#include "form/gbk_table.inc"
};

// The next code point of valid UTF-8 at `at`, moving past it; U+FFFD for a
// byte that does not start one.
char32_t nextCodePoint(std::string_view text, std::size_t& at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int length = lead < 0x80                   ? 1
                 : lead >= 0xC2 && lead < 0xE0 ? 2
                 : lead >= 0xE0 && lead < 0xF0 ? 3
                 : lead >= 0xF0 && lead < 0xF5 ? 4
                                               : 0;
    if (length == 0 || at + static_cast<std::size_t>(length) > text.size()) {
        ++at;
        return 0xFFFD;
    }
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at + static_cast<std::size_t>(i));
        if ((next & 0xC0) != 0x80) {
            ++at;
            return 0xFFFD;
        }
        code = (code << 6) | (next & 0x3F);
    }
    constexpr std::array<char32_t, 5> kLeast{0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[static_cast<std::size_t>(length)] || code > 0x10FFFF ||
        (code >= 0xD800 && code < 0xE000)) {
        ++at;
        return 0xFFFD;
    }
    at += static_cast<std::size_t>(length);
    return code;
}

} // namespace

std::variant<std::string, UnrepresentableCharacter> toGbk(std::string_view utf8)
{
    std::string bytes;
    bytes.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t code = nextCodePoint(utf8, at);
        if (code < 0x80) {
            bytes += static_cast<char>(code);
            continue;
        }
        // The last run that starts at or before the code point.
        const auto after = std::ranges::upper_bound(
            kRuns, code, {}, [](const GbkRun& run) { return static_cast<char32_t>(run.first); });
        if (code > 0xFFFF || after == std::begin(kRuns) ||
            code >= static_cast<char32_t>(std::prev(after)->first) + std::prev(after)->count)
            return UnrepresentableCharacter{code};
        const GbkRun& run = *std::prev(after);
        const unsigned gbk = run.gbk + (code - run.first);
        if (gbk > 0xFF)
            bytes += static_cast<char>(gbk >> 8);
        bytes += static_cast<char>(gbk & 0xFF);
    }
    return bytes;
}

} // namespace tovrane::form
