#pragma once

// Just enough JSON for the page's answers: strings, numbers, arrays and
// objects written in order.

#include <string>
#include <string_view>

namespace tovrane::web {

// "…" with quotes, backslashes and control characters escaped; the text is
// UTF-8 and stays so.
std::string jsonString(std::string_view text);

class JsonObject {
public:
    JsonObject& text(std::string_view key, std::string_view value);
    JsonObject& number(std::string_view key, double value);
    JsonObject& boolean(std::string_view key, bool value);
    JsonObject& raw(std::string_view key, const std::string& json); // an array or object
    std::string finish() const { return "{" + body_ + "}"; }

private:
    std::string& next(std::string_view key);
    std::string body_;
};

class JsonArray {
public:
    JsonArray& text(std::string_view value);
    JsonArray& raw(const std::string& json);
    std::string finish() const { return "[" + body_ + "]"; }

private:
    std::string body_;
};

} // namespace tovrane::web
