/*
 * Builds Traced values, numbers that carry both a symbolic formula and the same formula with its
 * numbers filled in, so a worksheet can print its working beside each result. Named symbols and
 * constants start as atoms. The arithmetic operators and the sin, clamp, min, max and square-root
 * helpers build new Traced values whose text is joined from their operands' text, with brackets
 * placed by how tightly each part binds. A flag records forces given in kN, and a unit factor
 * multiplied into such a value changes the value but not the printed text. Each double overload
 * computes the value that its Traced overload wraps.
 */
#include "engine/traced.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace tovrane {
namespace {

std::string bracketed(const std::string& text)
{
    return "(" + text + ")";
}

} // namespace

std::string workingNumber(double value)
{
    // The shortest text that reads back, in plain digits (300000, never
    // 3e+05); seven significant digits where that runs long. A zero is 0
    // whatever its sign: a typed "-0", or zero times a negative, would read
    // "350 − −0".
    if (value == 0)
        value = 0;
    char buffer[400];
    std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    // Fixed notation is kept up to ten characters; past that, seven significant digits in general
    // form are used. For example, 1234567.891 (eleven characters) prints as 1234568, and 1e20 as
    // 1e+20, while 300000 stays fixed.
    if (written.ec != std::errc() || written.ptr - buffer > 10)
        written =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    std::string text(buffer, written.ptr);
    // Only a leading sign can occur, so only the first character is swapped for the printed minus.
    if (text.starts_with('-'))
        text.replace(0, 1, kPrintedMinus);
    return text;
}

Traced::Traced(double value, std::string formula, std::string substituted, Binding binding)
    : value_(value)
    , formula_(std::move(formula))
    , substituted_(std::move(substituted))
    , binding_(binding)
{
}

Traced Traced::named(std::string_view symbol, double value)
{
    return named(symbol, value, workingNumber(value));
}

Traced Traced::named(std::string_view symbol, double value, std::string number, ForceUnit forces)
{
    // A negative number put into a formula is bracketed: 350 − (−35).
    if (std::signbit(value) && value != 0)
        number = bracketed(number);
    Traced named{value, std::string(symbol), std::move(number), Binding::Atom};
    // This is the only place the kN flag is first set; wrapped, combine and larger pass it on from
    // their operands.
    named.forcesInKn_ = forces == ForceUnit::kN;
    return named;
}

Traced Traced::atom(double value, std::string formula, std::string substituted)
{
    return {value, std::move(formula), std::move(substituted), Binding::Atom};
}

Traced Traced::constant(double value)
{
    std::string text = workingNumber(value);
    return {value, text, text, Binding::Atom};
}

Traced Traced::wrapped(const Traced& inner, double value, std::string formula,
                       std::string substituted)
{
    Traced outer{value, std::move(formula), std::move(substituted), Binding::Atom};
    // Only the kN flag is passed on, not unitFactor_. The result is an atom, so it is never
    // bracketed as an operand.
    outer.forcesInKn_ = inner.forcesInKn_;
    return outer;
}

Traced Traced::unitFactor(double value)
{
    Traced factor = constant(value);
    // This marks the constant as a pure unit conversion, which combine leaves out of the text when
    // kN forces are involved.
    factor.unitFactor_ = true;
    return factor;
}

Traced Traced::combine(const Traced& left, std::string_view op, Binding binding,
                       const Traced& right, double value)
{
    const bool forcesInKn = left.forcesInKn_ || right.forcesInKn_;
    // For example, F in kN times a unit factor of 1000 keeps the text "F" while its value becomes
    // F×1000. If both operands are unit factors, the right one is kept.
    if (forcesInKn && (left.unitFactor_ || right.unitFactor_)) {
        // Only the unit changes, and the working does not write that change.
        Traced kept = left.unitFactor_ ? right : left;
        kept.value_ = value;
        return kept;
    }
    // Operations group left to right, so the left operand needs brackets only
    // when it binds more loosely, the right one also when it binds as tightly:
    // (a + b) + c prints as a + b + c, a − (b − c) keeps its brackets.
    const bool leftBrackets = left.binding_ < binding;
    // For example, a × (b + c) keeps its brackets because the right operand, a sum, binds less
    // tightly than the product.
    const bool rightBrackets = right.binding_ <= binding;
    const auto join = [&](const std::string& l, const std::string& r) {
        return (leftBrackets ? bracketed(l) : l) + " " + std::string(op) + " " +
               (rightBrackets ? bracketed(r) : r);
    };
    Traced combined{value, join(left.formula_, right.formula_),
                    join(left.substituted_, right.substituted_), binding};
    combined.forcesInKn_ = forcesInKn;
    return combined;
}

Traced operator+(const Traced& left, const Traced& right)
{
    return Traced::combine(left, "+", Traced::Binding::Sum, right, left.value_ + right.value_);
}

Traced operator-(const Traced& left, const Traced& right)
{
    // The operator is printed with the same minus sign that workingNumber puts in front of
    // negative numbers.
    return Traced::combine(left, kPrintedMinus, Traced::Binding::Sum, right,
                           left.value_ - right.value_);
}

Traced operator*(const Traced& left, const Traced& right)
{
    return Traced::combine(left, "×", Traced::Binding::Product, right, left.value_ * right.value_);
}

Traced operator/(const Traced& left, const Traced& right)
{
    return Traced::combine(left, "/", Traced::Binding::Product, right, left.value_ / right.value_);
}

double sinDegrees(double degrees)
{
    // Degrees are converted to radians before std::sin is called.
    return std::sin(degrees * std::numbers::pi / 180);
}

Traced sinDegrees(const Traced& degrees)
{
    // Only the substituted text gets a degree sign; the formula shows the bare symbol.
    return Traced::wrapped(degrees, sinDegrees(degrees.value_), "sin(" + degrees.formula_ + ")",
                           "sin(" + degrees.substituted_ + "°)");
}

double clampBetween(double value, double low, double high)
{
    if (value < low)
        return low;
    if (value > high)
        return high;
    return value;
}

Traced clampBetween(const Traced& value, double low, double high)
{
    const auto text = [&](const std::string& inner) {
        // The bounds are plain doubles, so they print as numbers in both texts, for example
        // min(max(βt, 0.5), 1).
        return "min(max(" + inner + ", " + workingNumber(low) + "), " + workingNumber(high) + ")";
    };
    return Traced::wrapped(value, clampBetween(value.value_, low, high), text(value.formula_),
                           text(value.substituted_));
}

double capAt(double value, double high)
{
    return value > high ? high : value;
}

Traced capAt(const Traced& value, double high)
{
    const auto text = [&](const std::string& inner) {
        return "min(" + inner + ", " + workingNumber(high) + ")";
    };
    return Traced::wrapped(value, capAt(value.value_, high), text(value.formula_),
                           text(value.substituted_));
}

double floorAt(double value, double low)
{
    return value < low ? low : value;
}

Traced floorAt(const Traced& value, double low)
{
    const auto text = [&](const std::string& inner) {
        return "max(" + inner + ", " + workingNumber(low) + ")";
    };
    return Traced::wrapped(value, floorAt(value.value_, low), text(value.formula_),
                           text(value.substituted_));
}

double squareRoot(double value)
{
    return std::sqrt(value);
}

Traced squareRoot(const Traced& value)
{
    return Traced::wrapped(value, squareRoot(value.value_), "√(" + value.formula_ + ")",
                           "√(" + value.substituted_ + ")");
}

double larger(double left, double right)
{
    // On a tie, the left value is returned.
    return left < right ? right : left;
}

Traced larger(const Traced& left, const Traced& right)
{
    // The result is built with atom rather than wrapped, so that the kN flag can come from either
    // operand.
    Traced outer = Traced::atom(larger(left.value_, right.value_),
                                "max(" + left.formula_ + ", " + right.formula_ + ")",
                                "max(" + left.substituted_ + ", " + right.substituted_ + ")");
    outer.forcesInKn_ = left.forcesInKn_ || right.forcesInKn_;
    return outer;
}

} // namespace tovrane
