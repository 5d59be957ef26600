/*
 * Builds JSON text by hand: jsonString quotes and escapes one string, and JsonObject and JsonArray
 * append members to a body in call order, adding the braces or brackets only in finish. Values
 * passed to raw go in unchanged.
 */
#include "web/json_text.h"

#include <charconv>
#include <cmath>

namespace tovrane::web {

std::string jsonString(std::string_view text)
{
    std::string quoted = "\"";
    quoted.reserve(text.size() + 2);
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        // Only the quote and the backslash get a backslash. Every other byte of 0x20 or above,
        // including UTF-8 lead and continuation bytes, is copied as is.
        if (ch == '"' || ch == '\\') {
            quoted += '\\';
            quoted += ch;
        } else if (byte < 0x20) {
            constexpr char kHex[] = "0123456789abcdef";
            quoted += "\\u00";
            quoted += kHex[byte >> 4];
            quoted += kHex[byte & 0xF];
        } else {
            quoted += ch;
        }
    }
    return quoted + "\"";
}

std::string& JsonObject::next(std::string_view key)
{
    // Every key after the first is preceded by a comma. A key given twice is written twice. The
    // reference returned lets the caller append the value right after the colon.
    if (!body_.empty())
        body_ += ',';
    body_ += jsonString(key);
    body_ += ':';
    return body_;
}

JsonObject& JsonObject::text(std::string_view key, std::string_view value)
{
    next(key) += jsonString(value);
    return *this;
}

JsonObject& JsonObject::number(std::string_view key, double value)
{
    // JSON has no NaN or infinity, so these become null.
    if (!std::isfinite(value)) {
        next(key) += "null";
        return *this;
    }
    char buffer[32];
    // to_chars with no format gives the shortest text that reads back as the same double, so 0.1
    // becomes "0.1".
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    next(key).append(buffer, written.ptr);
    return *this;
}

JsonObject& JsonObject::boolean(std::string_view key, bool value)
{
    next(key) += value ? "true" : "false";
    return *this;
}

JsonObject& JsonObject::raw(std::string_view key, const std::string& json)
{
    next(key) += json;
    return *this;
}

JsonArray& JsonArray::text(std::string_view value)
{
    return raw(jsonString(value));
}

JsonArray& JsonArray::raw(const std::string& json)
{
    if (!body_.empty())
        body_ += ',';
    body_ += json;
    return *this;
}

} // namespace tovrane::web
