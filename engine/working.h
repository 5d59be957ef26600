#pragma once

// The working of a check: each quantity as formula, numbers put in, result
// and unit, in the order the check reaches them.

#include "engine/quantities.h"
#include "engine/traced.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tovrane {

struct WorkingLine {
    Quantity quantity = Quantity::V;
    double value = 0;        // unrounded, in unit
    std::string unit;        // "mm", "N", "kN", "%", or empty for a ratio
    std::string formula;     // "h − a"
    std::string substituted; // "350 − 35"
    std::string clause;      // "6.3.1", "表 9.2.9"; empty where none is cited
    std::string shown;       // the value as printed and put into later lines: "44334"

    // "h0", "lambda", "psv": the name the outputs print.
    std::string_view name() const { return quantityRow(quantity).name; }

    bool operator==(const WorkingLine&) const = default;
};

// A worked-out quantity as the working prints it, both as a result and where
// a later formula puts it in, so one quantity reads the same everywhere: Vu,
// ρsv and ρsv,min as the window shows them; V/Vu to three decimals; what the
// check compares or takes from a table (V, the limits, fc, smax, ...) as it
// is; everything else to four significant digits, never cut in its whole
// part (44334.15 → 44334, 1.3125 → 1.313).
std::string quantityText(Quantity quantity, double value);
// The value that text shows, so a comparison the working prints reads as
// printed (ln/h 3.999998 shows as 4.000, and is not below 4).
double shownValue(Quantity quantity, double value);

// A force's text in N as the same digits in kN, so nothing is rounded
// again: "44334" → "44.334", "150000" → "150", "1e+303" → "1e+300".
std::string kilonewtonText(std::string_view newtons);

// Where a check writes its working. The double sheet keeps nothing, so a
// check run for its steps alone pays for no text; the Traced sheet keeps each
// line and hands back the quantity under its symbol, so later formulas refer
// to it by name ("fc × b × h0") rather than repeating how it was reached.
template <class Num> class Worksheet;

template <> class Worksheet<double> {
public:
    ForceUnit forces() const { return ForceUnit::N; }
    double line(Quantity, double value, std::string_view = {}) { return value; }
    void arrange(std::span<const Quantity>) {}
    void drop(Quantity) {}
    void clear() {}
    static constexpr bool keepsNotes = false;
    void note(std::string) {}
    // Nor the judgements: the steps say what was met.
    static constexpr bool keepsJudgements = false;
};

// Forces are worked out in N; a sheet in kN writes each line in N as the
// same digits in kN and puts them so into later formulas, where the factors
// that only change the unit drop out ("Vc + Tsv", not "(…) × 0.001").
template <> class Worksheet<Traced> {
public:
    explicit Worksheet(ForceUnit forces = ForceUnit::N)
        : forces_(forces)
    {
    }
    ForceUnit forces() const { return forces_; }

    Traced line(Quantity quantity, const Traced& value, std::string_view clause = {})
    {
        return record(lines_, quantity, value, value, clause);
    }
    // A line beside the working, not in it: a result written in another
    // form (Vu as the code writes it), with the value worked out.
    Traced aside(Quantity quantity, const Traced& form, const Traced& result,
                 std::string_view clause = {})
    {
        return record(aside_, quantity, form, result, clause);
    }
    // Keeps the lines of the quantities the order names, in that order.
    void arrange(std::span<const Quantity> order);
    // Leaves out the line of that quantity.
    void drop(Quantity quantity)
    {
        std::erase_if(lines_, [&](const WorkingLine& line) { return line.quantity == quantity; });
    }
    void clear()
    {
        lines_.clear();
        aside_.clear();
        notes_.clear();
    }
    const std::vector<WorkingLine>& lines() const { return lines_; }
    const std::vector<WorkingLine>& asideLines() const { return aside_; }
    // What the working says beside its lines, such as a steel the edition
    // does not list.
    static constexpr bool keepsNotes = true;
    void note(std::string text) { notes_.push_back(std::move(text)); }
    const std::vector<std::string>& notes() const { return notes_; }
    // The check's comparisons, each with its sides and verdict, go with the
    // working (CheckOutcome::judgements).
    static constexpr bool keepsJudgements = true;

private:
    Traced record(std::vector<WorkingLine>& into, Quantity quantity, const Traced& form,
                  const Traced& result, std::string_view clause);

    ForceUnit forces_;
    std::vector<WorkingLine> lines_;
    std::vector<WorkingLine> aside_;
    std::vector<std::string> notes_;
};

} // namespace tovrane
