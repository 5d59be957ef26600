#include "form/list_book.h"

namespace tovrane::form {

std::optional<book::ProjectBook> listBook(const Session& session, const book::BookHeading& heading,
                                          const std::string& version, const std::string& date)
{
    if (!session.listPosition())
        return std::nullopt;
    return book::projectBookOf(session.beamsToSave(), heading, false, version, date);
}

} // namespace tovrane::form
