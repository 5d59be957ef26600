#pragma once

// The working of a check: each quantity as formula, numbers put in, result
// and unit, in the order the check reaches them.

#include "engine/traced.h"

#include <cstddef>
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

    bool operator==(const WorkingLine&) const = default;
};

// How a symbol is printed in formulas and in the calculation book.
std::string_view displaySymbol(std::string_view symbol);

// Where a check writes its working. The double sheet keeps nothing, so a
// check run for its steps alone pays for no text; the Traced sheet keeps each
// line and hands back the quantity under its symbol, so later formulas refer
// to it by name ("fc × b × h0") rather than repeating how it was reached.
template <class Num> class Worksheet;

template <> class Worksheet<double> {
public:
    double line(std::string_view, std::string_view, double value) { return value; }
    std::size_t size() const { return 0; }
    void truncate(std::size_t) {}
    void clear() {}
};

template <> class Worksheet<Traced> {
public:
    Traced line(std::string_view symbol, std::string_view unit, const Traced& value)
    {
        lines_.push_back({std::string(symbol), value.value(), std::string(unit), value.formula(),
                          value.substituted()});
        return Traced::named(displaySymbol(symbol), value.value());
    }
    std::size_t size() const { return lines_.size(); }
    void truncate(std::size_t size) { lines_.resize(size); }
    void clear() { lines_.clear(); }
    const std::vector<WorkingLine>& lines() const { return lines_; }

private:
    std::vector<WorkingLine> lines_;
};

} // namespace tovrane
