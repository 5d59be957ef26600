#pragma once

// The pieces of a book's page that calculation_book.cpp shares: with a
// project's book, and with the sections only one family of checks has
// (seismic_sections, torsion_sections).

#include "book/calculation_book.h"
#include "engine/check_outcome.h"
#include "engine/design_inputs.h"
#include "engine/quantities.h"
#include "engine/warning_id.h"
#include "engine/working.h"

#include <optional>
#include <string>
#include <string_view>

namespace tovrane::book {

// The style element every book page opens with.
std::string bookStyleSheet();

// The @page rule that heads each printed page with the project and the
// member (and the seismic grade, "抗震二级", of a seismic check) and foots
// it with "第 1 页 共 N 页"; a named page's rule when a name is given, for a
// project's beams.
std::string pageBoxes(const BookHeading& heading, std::string_view pageName = {},
                      std::string_view seismic = {});

// A number as the working writes it and its unit: "300 mm", "1.2%".
std::string withUnit(double value, std::string_view unit);

// A quantity's symbol in the book's italics: <i>h<sub>0</sub></i>.
std::string symbol(Quantity quantity);
// An input's, the same way: <i>A<sub>stl</sub></i>.
std::string symbol(std::string DesignInputs::*text);

// "满足" or "不满足", marked for its colour.
std::string verdict(bool met);

// The line of the working that works a quantity out, if any.
const WorkingLine* workingLine(const BookContent& content, Quantity quantity);

// A line of the working as an equation, a line of its own: formula, numbers
// put in, result, unit and clause.
void appendEquation(std::string& html, const WorkingLine& line);

// "V/(bh0) + T/(0.8Wt) = 1.998 N/mm²": a line of the working by its symbol.
std::string workedOut(const WorkingLine& line);

// A comparison written out in numbers, "V = 150.00 kN > Vu = 119.42 kN",
// with its outcome as the check judged it. Forces in kN to two
// decimals, ratios to four, as the check compares them.
struct Comparison {
    std::string text;
    bool met = false;
};

// The judgement the check made of a rule, if it judged it.
const Judgement* judgementOf(const BookContent& content, WarningId id);

// A side of a judgement by the quantity it is, as the working writes it,
// or by the shown text the check compared: "<i>A<sub>1</sub></i> = 28.27 mm²".
std::string judgedSide(Quantity quantity, const JudgedSide& side);
// A side that is an input, by its field: "<i>s</i> = 150 mm".
std::string judgedSide(std::string DesignInputs::*input, const JudgedSide& side);

// "left ≤ right" or "left &gt; right", as the judgement's relation held or not.
Comparison comparisonText(const Judgement& judged, const std::string& left,
                          const std::string& right);

// The comparison the book writes for a rule the check judged, in the
// check's family's terms; nothing where the check did not judge it or the
// book gives it by its warning alone.
std::optional<Comparison> comparisonOf(WarningId id, const BookContent& content);

// "<li>label：comparison，满足。</li>", when there is a comparison.
void appendJudged(std::string& html, std::string_view label, const std::optional<Comparison>& c);
// The same for a rule by its name and the clause the check judged it by:
// "箍筋最小直径（第 9.2.9 条）", "箍筋最大间距（表 9.2.9）".
void appendJudged(std::string& html, std::string_view name, WarningId id,
                  const BookContent& content);

// A "name：value" pair of a book's heading table; "—" for an empty value.
std::string headingCells(std::string_view name, std::string_view value);

// One beam's book from its title to its signatures, without the page
// around it.
void appendBookBody(std::string& html, const BookContent& content);

} // namespace tovrane::book
