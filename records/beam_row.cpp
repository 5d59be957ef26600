#include "records/beam_row.h"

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
    const EditionRule& rule = editionRule(judged.edition);
    const std::optional<int> seismic = parseSeismicGrade(grade);
    if (!seismic)
        judged.fault = BeamRowFault::UnknownGrade;
    else if (*seismic != 0 && !rule.seismic)
        judged.fault = BeamRowFault::GradeNotOffered;
    else if (isTorsion(judged.kind) && !rule.torsion)
        judged.fault = BeamRowFault::TorsionNotCovered;
    else if (isTorsion(judged.kind) && *seismic != 0)
        judged.fault = BeamRowFault::TorsionWithGrade;
    return judged;
}

} // namespace tovrane
