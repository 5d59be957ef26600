#pragma once

// The parts of a calculation book that only a seismic check of a frame
// beam's end has: its grade as the title and the inputs name it, the design
// shear's derivation and the hinge zone's detailing as a table a checker
// ticks. (Its comparisons are written beside the shear check's, in
// calculation_book.cpp.)

#include "book/calculation_book.h"

#include <string>
#include <string_view>

namespace tovrane::book {

// "抗震二级" for a book whose check has a seismic grade, else empty.
std::string_view seismicTitle(const BookContent& content);

// Vb = ηvb ΣMb / ln + VGb and the force checked, as equations with their
// clauses, or why V is taken as given; atop a new page, which the working
// follows.
void appendDesignShear(std::string& html, const BookContent& content, std::string_view number);

// The hinge zone's rules: those the check judged with their outcome, those
// only a drawing shows with a box to tick.
void appendHingeZone(std::string& html, const BookContent& content, std::string_view number);

} // namespace tovrane::book
