#pragma once

// What a row of a file of beams says of its check: its kind, its edition and
// its seismic grade, judged alike wherever such a file is read (a batch, a
// project's book, the window's and the page's 打开输入), so one file has one
// verdict. Each reader words a fault in its own language.

#include "engine/check_rules.h"
#include "engine/edition.h"

#include <optional>
#include <string_view>

namespace tovrane {

enum class BeamRowFault {
    UnknownCheck,     // the check column names no kind
    UnknownCode,      // the code column names no edition
    UnknownGrade,     // the seismic grade is not 0 to 4
    GradeNotOffered,  // a grade the edition has no seismic clauses for
    FamilyNotCovered, // a check of a family whose clauses the edition does not have (torsion, a
                      // column)
    FamilyWithGrade,  // a check of a non-seismic family (torsion) with a seismic grade
};

struct BeamRowJudgement {
    CheckKind kind = CheckKind::General;
    Edition edition = kDefaultEdition;
    std::optional<BeamRowFault> fault;
};

// check: the row's check; code: its edition, empty for the fallback; grade:
// its seismic grade as the check reads it (the row's, or the reader's
// default where the row leaves it empty).
BeamRowJudgement judgeBeamRow(std::string_view check, std::string_view code, std::string_view grade,
                              Edition fallback);

} // namespace tovrane
