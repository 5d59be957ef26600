#include "form/list_book.h"

namespace tovrane::form {

std::optional<book::ProjectBook> listBook(const Session& session, const book::BookHeading& heading,
                                          const std::string& version, const std::string& date)
{
    if (!session.listPosition())
        return std::nullopt;
    book::ProjectBook project{{heading.project, {}, heading.engineer}, {}, version, date};
    for (const SavedInputs& beam : session.beamsToSave()) {
        book::BookContent& content = project.beams.emplace_back(
            book::bookOf(beam.edition, beam.kind, beam.inputs, false, version, date));
        content.heading = {heading.project, beam.member, heading.engineer};
    }
    return project;
}

} // namespace tovrane::form
