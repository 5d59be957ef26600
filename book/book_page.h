#pragma once

// The pieces of a book's page that one beam's book and a project's share.

#include "book/calculation_book.h"
#include "engine/quantities.h"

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

// A "name：value" pair of a book's heading table; "—" for an empty value.
std::string headingCells(std::string_view name, std::string_view value);

// One beam's book from its title to its signatures, without the page
// around it.
void appendBookBody(std::string& html, const BookContent& content);

} // namespace tovrane::book
