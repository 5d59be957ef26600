/*
 * Parses and evaluates a formula text by recursive descent. sum handles + and −, product handles ×
 * and /, and atom reads brackets, unary minus, sin in degrees, min, max, a symbol name or a
 * number. evaluate resets the cursor and failure flag, and all three levels share that state. A
 * fault sets failed_ instead of throwing. evaluate gives no value when failed_ is set or text is
 * left over. The operators must be the UTF-8 signs × and −, not * and -.
 */
#pragma once

// A small evaluator of the working's formula texts, written apart from the
// engine, so a test can check that what a line prints gives what it claims:
// numbers, symbols looked up in a table, × / + −, brackets, sin(x°),
// min(,) and max(,).

#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

namespace tovrane::test {

class FormulaEvaluator {
public:
    explicit FormulaEvaluator(std::map<std::string, double, std::less<>> symbols = {})
        : symbols_(std::move(symbols))
    {
    }

    // The value of the text, or unset when it does not read.
    std::optional<double> evaluate(std::string_view text)
    {
        text_ = text;
        pos_ = 0;
        failed_ = false;
        const double value = sum();
        skipSpaces();
        if (failed_ || pos_ != text_.size())
            return std::nullopt;
        return value;
    }

private:
    void skipSpaces()
    {
        while (pos_ < text_.size() && text_[pos_] == ' ')
            ++pos_;
    }
    // Spaces are skipped first, and the token is consumed only when the text matches it byte for
    // byte, which lets the multi-byte signs work.
    bool take(std::string_view token)
    {
        skipSpaces();
        if (text_.substr(pos_).starts_with(token)) {
            pos_ += token.size();
            return true;
        }
        return false;
    }
    // This level associates left, so "8 − 3 − 2" gives (8 − 3) − 2 = 3.
    double sum()
    {
        double value = product();
        for (;;) {
            if (take("+"))
                value = value + product();
            else if (take("−"))
                value = value - product();
            else
                return value;
        }
    }
    // Called from sum, so × and / bind tighter: "2 + 3 × 4" gives 14.
    double product()
    {
        double value = atom();
        for (;;) {
            if (take("×"))
                value = value * atom();
            else if (take("/"))
                value = value / atom();
            else
                return value;
        }
    }
    double atom()
    {
        if (take("(")) {
            const double value = sum();
            expect(")");
            return value;
        }
        // Unary minus recurses into atom, so "− − 2" gives 2.
        if (take("−"))
            return -atom();
        if (take("sin(")) {
            const double degrees = sum();
            // The degree sign is optional, so "sin(30°)" and "sin(30)" both give 0.5.
            take("°");
            expect(")");
            return std::sin(degrees * std::numbers::pi / 180);
        }
        for (const auto& [name, isMin] : {std::pair{"min(", true}, std::pair{"max(", false}}) {
            if (take(name)) {
                const double first = sum();
                expect(",");
                const double second = sum();
                expect(")");
                return isMin ? std::min(first, second) : std::max(first, second);
            }
        }
        // A bare token runs until a space, ')', ',' or '°', so operators need spaces around them.
        // "2+3" reads as a single token and fails.
        skipSpaces();
        const std::size_t start = pos_;
        while (pos_ < text_.size() &&
               std::string_view(" ),").find(text_[pos_]) == std::string_view::npos &&
               !text_.substr(pos_).starts_with("°"))
            ++pos_;
        const std::string token(text_.substr(start, pos_ - start));
        // Symbols are looked up before numbers, so a symbol whose name reads as a number wins.
        if (const auto symbol = symbols_.find(token); symbol != symbols_.end())
            return symbol->second;
        std::size_t used = 0;
        try {
            // stod must use the whole token, so "3mm" fails; text with no number makes stod throw,
            // which also ends as a failure.
            const double value = std::stod(token, &used);
            if (used == token.size())
                return value;
        } catch (const std::exception&) {
        }
        // Returns 0 so parsing can unwind; evaluate then discards the value because failed_ is
        // set.
        failed_ = true;
        return 0;
    }
    // A missing token sets failed_ and consumes nothing.
    void expect(std::string_view token)
    {
        if (!take(token))
            failed_ = true;
    }

    std::map<std::string, double, std::less<>> symbols_;
    // Refers to the caller's text and is valid only during evaluate.
    std::string_view text_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

} // namespace tovrane::test
