#pragma once

// The parts of a calculation book that only a member with axial force has:
// the force checked, λ and N with how each was reached, the comparisons
// with their clauses and, under a seismic grade, the hinge zone's detailing
// as a table a checker ticks.

#include "book/book_page.h"
#include "book/calculation_book.h"

#include <optional>
#include <string>
#include <string_view>

namespace tovrane::book {

// V (or Vc from the end moments), λ and N, as equations with their clauses.
void appendColumnForces(std::string& html, const BookContent& content, std::string_view number);

void appendColumnComparisons(std::string& html, const BookContent& content);

// Under a grade, the hinge zone's rules.
void appendColumnHingeZone(std::string& html, const BookContent& content, std::string_view number);

// The comparisons only a column makes: the test for detailing alone on
// Vcn, the stirrups' term in tension and the axial compression ratio.
std::optional<Comparison> columnComparisonOf(const Judgement& judged);

} // namespace tovrane::book
