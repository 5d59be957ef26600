#include "book/html.h"

#include "engine/shown_text.h"

#include <array>
#include <utility>

namespace tovrane::book {
namespace {

// Symbols as the code writes them, by the names the working uses.
constexpr std::array<std::pair<std::string_view, std::string_view>, 26> kNotation{{
    {"fc", "f<sub>c</sub>"},
    {"ft", "f<sub>t</sub>"},
    {"βc", "β<sub>c</sub>"},
    {"αcv", "α<sub>cv</sub>"},
    {"Vmax", "V<sub>max</sub>"},
    {"smax", "s<sub>max</sub>"},
    {"dmin", "d<sub>min</sub>"},
    {"limit", "k"},
    {"vv", "V"}, // the force as typed, in kN: the formulas divide and multiply it as such
    {"fyv", "f<sub>yv</sub>"},
    {"h0", "h<sub>0</sub>"},
    {"fcbh0", "f<sub>c</sub>bh<sub>0</sub>"},
    {"Asv", "A<sub>sv</sub>"},
    {"Asv/s", "A<sub>sv</sub>/s"},
    {"Asb", "A<sub>sb</sub>"},
    {"Tsv", "T<sub>sv</sub>"},
    {"Tsb", "T<sub>sb</sub>"},
    {"hw", "h<sub>w</sub>"},
    {"hw/b", "h<sub>w</sub>/b"},
    {"hf", "h<sub>f</sub>"},
    {"hf′", "h′<sub>f</sub>"},
    {"αs", "α<sub>s</sub>"},
    {"kd", "k<sub>d</sub>"},
    {"Vc", "V<sub>c</sub>"},
    {"Vu", "V<sub>u</sub>"},
    {"ρsv", "ρ<sub>sv</sub>"},
}};

std::string tokenHtml(std::string_view token)
{
    if (token == "ρsv,min")
        return "ρ<sub>sv,min</sub>";
    if (token == "V/Vu")
        return "V/V<sub>u</sub>";
    for (const auto& [name, html] : kNotation) {
        if (name == token)
            return std::string(html);
    }
    return escapeHtml(token);
}

bool separatesTokens(char ch)
{
    return ch == ' ' || ch == '(' || ch == ')' || ch == ',';
}

} // namespace

std::string escapeHtml(std::string_view text)
{
    const std::string shown = shownText(text);
    std::string out;
    out.reserve(shown.size());
    for (const char ch : shown) {
        switch (ch) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += ch;
        }
    }
    return out;
}

std::string notationHtml(std::string_view text)
{
    // ρsv,min holds a comma, so it is taken whole before splitting.
    std::string out;
    std::size_t start = 0;
    constexpr std::string_view kDot = "·"; // between the factors of a formula as the code writes it
    while (start < text.size()) {
        if (text.substr(start).starts_with(kDot)) {
            out += kDot;
            start += kDot.size();
            continue;
        }
        if (text.substr(start).starts_with("ρsv,min")) {
            out += tokenHtml("ρsv,min");
            start += std::string_view("ρsv,min").size();
            continue;
        }
        if (separatesTokens(text[start])) {
            out += escapeHtml(text.substr(start, 1));
            ++start;
            continue;
        }
        std::size_t end = start;
        while (end < text.size() && !separatesTokens(text[end]) &&
               !text.substr(end).starts_with(kDot))
            ++end;
        out += tokenHtml(text.substr(start, end - start));
        start = end;
    }
    return out;
}

} // namespace tovrane::book
