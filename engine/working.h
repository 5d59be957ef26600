#pragma once

// The working of a check: each quantity as formula, numbers put in, result
// and unit, in the order the check reaches them.

#include "engine/traced.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tovrane {

struct WorkingLine {
    std::string symbol;      // "h0", "lambda", "psv": the name the outputs use
    double value = 0;        // unrounded
    std::string unit;        // "mm", "N", "%", or empty for a ratio
    std::string formula;     // "h − a"
    std::string substituted; // "350 − 35"
    std::string clause;      // "6.3.1", "表 9.2.9"; empty where none is cited

    bool operator==(const WorkingLine&) const = default;
};

// How a symbol is printed in formulas and in the calculation book.
std::string_view displaySymbol(std::string_view symbol);

// A worked-out quantity as the working prints it, both as a result and where
// a later formula puts it in, so one quantity reads the same everywhere: Vu,
// ρsv and ρsv,min as the window shows them; V/Vu to three decimals; what the
// check compares or takes from a table (V, the limits, fc, smax, ...) as it
// is; everything else to four significant digits, never cut in its whole
// part (44334.15 → 44334, 1.3125 → 1.313).
std::string quantityText(std::string_view symbol, double value);

// Where a check writes its working. The double sheet keeps nothing, so a
// check run for its steps alone pays for no text; the Traced sheet keeps each
// line and hands back the quantity under its symbol, so later formulas refer
// to it by name ("fc × b × h0") rather than repeating how it was reached.
template <class Num> class Worksheet;

template <> class Worksheet<double> {
public:
    double line(std::string_view, std::string_view, double value, std::string_view = {})
    {
        return value;
    }
    void arrange(std::span<const std::string_view>) {}
    void drop(std::string_view) {}
    void clear() {}
};

template <> class Worksheet<Traced> {
public:
    Traced line(std::string_view symbol, std::string_view unit, const Traced& value,
                std::string_view clause = {})
    {
        lines_.push_back({std::string(symbol), value.value(), std::string(unit), value.formula(),
                          value.substituted(), std::string(clause)});
        return Traced::named(displaySymbol(symbol), value.value(),
                             quantityText(symbol, value.value()));
    }
    // Keeps the lines whose symbols the order names, in that order.
    void arrange(std::span<const std::string_view> order);
    // Leaves out the line of that symbol.
    void drop(std::string_view symbol)
    {
        std::erase_if(lines_, [&](const WorkingLine& line) { return line.symbol == symbol; });
    }
    void clear() { lines_.clear(); }
    const std::vector<WorkingLine>& lines() const { return lines_; }

private:
    std::vector<WorkingLine> lines_;
};

} // namespace tovrane
