#include "engine/shown_text.h"

#include <cstdint>

namespace tovrane {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

// The length of the well-formed UTF-8 sequence at the start of text, or 0.
std::size_t utf8SequenceLength(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const auto continuation = [&](std::size_t i) {
        return i < text.size() && (byte(i) & 0xC0) == 0x80;
    };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return continuation(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!continuation(1) || !continuation(2))
            return 0;
        // No overlong forms, no surrogates.
        if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) > 0x9F))
            return 0;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!continuation(1) || !continuation(2) || !continuation(3))
            return 0;
        if ((lead == 0xF0 && byte(1) < 0x90) || (lead == 0xF4 && byte(1) > 0x8F))
            return 0;
        return 4;
    }
    return 0;
}

void appendEscape(std::string& out, unsigned char ch)
{
    switch (ch) {
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\t':
        out += "\\t";
        return;
    default:
        constexpr char kHex[] = "0123456789abcdef";
        out += "\\x";
        out += kHex[ch >> 4];
        out += kHex[ch & 0xF];
    }
}

} // namespace

std::size_t firstInvalidUtf8(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = utf8SequenceLength(text.substr(at));
        if (length == 0)
            return at;
        at += length;
    }
    return at;
}

std::string shownText(std::string_view raw)
{
    std::string out;
    out.reserve(raw.size());
    while (!raw.empty()) {
        const std::size_t length = utf8SequenceLength(raw);
        if (length == 0) {
            out += kReplacement;
            raw.remove_prefix(1);
            continue;
        }
        const auto ch = static_cast<unsigned char>(raw.front());
        if (length == 1 && (ch < 0x20 || ch == 0x7F))
            appendEscape(out, ch);
        else if (length == 2 && ch == 0xC2 && static_cast<unsigned char>(raw[1]) < 0xA0)
            appendEscape(out, static_cast<unsigned char>(raw[1])); // C1 controls
        else
            out.append(raw.substr(0, length));
        raw.remove_prefix(length);
    }
    return out;
}

} // namespace tovrane
