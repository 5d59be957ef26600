#pragma once

// A project's calculation book: a summary of every beam first (its member,
// check, edition, the force checked, Vu, ρsv, ρsv,min and verdict, the
// failing rows marked; under a seismic grade the force is the larger of V
// and Vb, and a beam in shear and torsion, having no Vu, shows "—" there),
// then each beam's own book, every printed page of it headed by its member.

#include "book/calculation_book.h"
#include "records/inputs_file.h"

#include <span>
#include <string>
#include <vector>

namespace tovrane::book {

struct ProjectBook {
    BookHeading heading;            // the project and the engineer; no member
    std::vector<BookContent> beams; // each headed by its member, in the file's order
    std::string version;
    std::string date;
};

// The book of beams read from a file, each checked (and designed, when
// asked) now and headed by its member under the project and the engineer.
ProjectBook projectBookOf(std::span<const SavedInputs> beams, const BookHeading& heading,
                          bool withDesign, const std::string& version, const std::string& date);

// The summary's verdict on one beam.
enum class BeamVerdict { Passes, Fails, NotChecked };
BeamVerdict beamVerdict(const BookContent& beam);

// The summary alone, as a page of its own: the toolkit that lays each beam's
// book out by itself prints it first.
std::string renderProjectSummary(const ProjectBook& project);

// The whole book as one page for a browser: the summary, then each beam on
// pages named after it, so that their running heads name its member.
std::string renderProjectBook(const ProjectBook& project);

} // namespace tovrane::book
