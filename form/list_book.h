#pragma once

// The calculation book of a list of beams opened from a file: the project's
// book, each beam as it stands now (the one on screen with its edits), so
// that what is printed for a list is the whole list, never one beam of it.

#include "book/project_book.h"
#include "form/session.h"

#include <optional>
#include <string>

namespace tovrane::form {

// The project's book of the session's list, headed by the project and the
// engineer; none for a beam of its own.
std::optional<book::ProjectBook> listBook(const Session& session, const book::BookHeading& heading,
                                          const std::string& version, const std::string& date);

} // namespace tovrane::form
