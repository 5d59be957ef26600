#pragma once

// The parts of a calculation book that only a check of a beam in shear and
// torsion has: its comparisons on stresses and on the outer leg, with their
// clauses; each flange's share of the torque; and what the stirrup design
// asks of the shear and of the torsion.

#include "book/book_page.h"
#include "book/calculation_book.h"
#include "engine/stirrup_design.h"
#include "engine/warning_id.h"

#include <optional>
#include <string>

namespace tovrane::book {

// A comparison torsion makes its own way: the section limit and the
// detailing test on stresses, the outer leg needed against the one
// provided, the longitudinal bars provided against those needed. Nothing
// for the stirrups' own rules, which the book writes as the shear check's,
// nor for ζ, which the book gives by the check's warning alone.
std::optional<Comparison> torsionComparisonOf(const Judgement& judged);

// The comparisons of a check in torsion, each with its clause; then each
// flange's share of the torque with the pure-torsion stirrups it needs, and
// A1,req/A1.
void appendTorsionComparisons(std::string& html, const BookContent& content);

// What the design asks for: the shear's Asv/s over all legs, the torsion's
// Ast1/s for one leg and the longitudinal bars Astl.
std::string torsionDesignNeeds(const StirrupDesign& design);

} // namespace tovrane::book
