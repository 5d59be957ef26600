#pragma once

// A number that carries how it was reached. The formulas of the checks are
// written once, as templates over the number type: run with double they cost
// nothing, run with Traced every result also knows its formula in symbols
// ("fc × b × h0") and with the numbers put in ("10 × 240 × 315"). Both texts
// are built by the very operations that give the value, in the same order, so
// the working can never disagree with the figure it explains.

#include <string>
#include <string_view>
#include <type_traits>

namespace tovrane {

// The unit a working writes its forces in. The checks compute in N; a
// calculation book writes kN, as engineers do.
enum class ForceUnit { N, kN };

class Traced {
public:
    Traced() = default;
    // A quantity shown by its symbol ("h0") and its value ("315").
    static Traced named(std::string_view symbol, double value);
    // The same put into formulas as the given text, in a working whose
    // forces are in the given unit.
    static Traced named(std::string_view symbol, double value, std::string number,
                        ForceUnit forces = ForceUnit::N);
    // A coefficient of the code, shown as itself in both texts ("0.07").
    static Traced constant(double value);
    // A factor that only changes a force's unit: 1000 from kN to N, 0.001
    // from N to kN. Written like a coefficient where forces are in N, left
    // out where they are in kN: "1000 × V" is then "V".
    static Traced unitFactor(double value);

    // A value with texts of its own, such as a value read from a table.
    static Traced atom(double value, std::string formula, std::string substituted);

    double value() const { return value_; }
    const std::string& formula() const { return formula_; }
    const std::string& substituted() const { return substituted_; }

    friend Traced operator+(const Traced& left, const Traced& right);
    friend Traced operator-(const Traced& left, const Traced& right);
    friend Traced operator*(const Traced& left, const Traced& right);
    friend Traced operator/(const Traced& left, const Traced& right);

    // sin of an angle in degrees: "sin(αs)", "sin(45°)".
    friend Traced sinDegrees(const Traced& degrees);
    // The value held between low and high: "min(max(aa / h0, 1.4), 3)".
    friend Traced clampBetween(const Traced& value, double low, double high);
    // The value held at most at high: "min(fyv, 360)".
    friend Traced capAt(const Traced& value, double high);
    // The value held at least at low: "max(Asv/s, 0)".
    friend Traced floorAt(const Traced& value, double low);
    // The square root: "√(ζ)", "√(1.2)".
    friend Traced squareRoot(const Traced& value);
    // The larger of two: "max(a, b)".
    friend Traced larger(const Traced& left, const Traced& right);

private:
    // How tightly an expression binds, to know where brackets are needed.
    enum class Binding { Sum, Product, Atom };

    Traced(double value, std::string formula, std::string substituted, Binding binding);
    static Traced combine(const Traced& left, std::string_view op, Binding binding,
                          const Traced& right, double value);
    // A function of one quantity (sin, min, max), written as the texts say.
    static Traced wrapped(const Traced& inner, double value, std::string formula,
                          std::string substituted);

    double value_ = 0;
    std::string formula_;
    std::string substituted_;
    Binding binding_ = Binding::Atom;
    bool forcesInKn_ = false; // some quantity in it was named in a working in kN
    bool unitFactor_ = false;
};

template <class Num> Num unitFactor(double value)
{
    if constexpr (std::is_same_v<Num, Traced>)
        return Traced::unitFactor(value);
    else
        return value;
}

// The double counterparts, so a formula template reads the same for both.
double sinDegrees(double degrees);
double clampBetween(double value, double low, double high);
double capAt(double value, double high);
double floorAt(double value, double low);
double squareRoot(double value);
double larger(double left, double right);

// A coefficient of the code in the number type of a formula.
template <class Num> Num constant(double value)
{
    if constexpr (std::is_same_v<Num, Traced>)
        return Traced::constant(value);
    else
        return value;
}

inline double valueOf(double number)
{
    return number;
}
inline double valueOf(const Traced& number)
{
    return number.value();
}

// The minus sign as printed formulas write it (U+2212), not the hyphen.
inline constexpr std::string_view kPrintedMinus = "−";

// A number as the working shows it: the shortest text that reads back as the
// same double when that is short, else seven significant digits.
std::string workingNumber(double value);

} // namespace tovrane
