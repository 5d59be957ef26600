#include "book/html.h"

#include "engine/design_inputs.h"
#include "engine/quantities.h"
#include "engine/shown_text.h"

#include <array>
#include <utility>

namespace tovrane::book {
namespace {

// A symbol of a formula in HTML: a quantity's or an input's, as their
// tables write it, or the force as typed (vv, in kN: the formulas divide
// and multiply it as such).
std::string tokenHtml(std::string_view token)
{
    for (const QuantityRow& row : kQuantities) {
        if (row.symbol == token)
            return std::string(row.html);
    }
    for (const InputField& field : kInputFields) {
        if (field.symbol == token)
            return std::string(field.html);
    }
    if (token == "vv")
        return "V";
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
        if (const std::string_view ratio = quantityRow(Quantity::psvmin).symbol;
            text.substr(start).starts_with(ratio)) {
            out += tokenHtml(ratio);
            start += ratio.size();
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
