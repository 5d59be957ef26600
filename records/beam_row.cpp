#include "records/beam_row.h"
#include "engine/check_family.h"

#include "engine/seismic_check.h"

namespace tovrane {

BeamRowJudgement judgeBeamRow(std::string_view check, std::string_view code, std::string_view grade,
                              Edition fallback)
{
    BeamRowJudgement judged;
    const std::optional<CheckKind> kind = parseCheckKind(check);
    if (!kind) {
        judged.fault = BeamRowFault::UnknownCheck;
        return judged;
    }
    judged.kind = *kind;
    judged.edition = fallback;
    if (!code.empty()) {
        const std::optional<Edition> edition = parseEdition(code);
        if (!edition) {
            judged.fault = BeamRowFault::UnknownCode;
            return judged;
        }
        judged.edition = *edition;
    }
    const std::optional<int> seismic = parseSeismicGrade(grade);
    if (!seismic) {
        judged.fault = BeamRowFault::UnknownGrade;
        return judged;
    }
    // The grade first: it asks for the seismic clauses whatever the kind.
    const EditionRule& rule = editionRule(judged.edition);
    if (*seismic != 0 && offer(rule, Family::SeismicEnd, *seismic)) {
        judged.fault = BeamRowFault::GradeNotOffered;
        return judged;
    }
    if (const std::optional<NotOffered> refused =
            offer(rule, familyOf(judged.kind, *seismic), *seismic))
        judged.fault = *refused == NotOffered::NoClauses ? BeamRowFault::FamilyNotCovered
                                                         : BeamRowFault::FamilyWithGrade;
    return judged;
}

} // namespace tovrane
