#include "records/beam_columns.h"

#include <algorithm>

namespace tovrane {

std::variant<BeamColumns, HeaderProblem> readBeamColumns(std::span<const std::string> names)
{
    BeamColumns columns;
    std::optional<std::size_t> check;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        const auto before = names.begin() + static_cast<std::ptrdiff_t>(i);
        if (std::find(names.begin(), before, name) != before)
            return HeaderProblem{HeaderProblem::Kind::Repeated, name, std::nullopt};
        columns.inputs.push_back(findInputIndex(name));
        if (columns.inputs.back())
            continue;
        if (name == kCheckColumn)
            check = i;
        else if (name == kCodeColumn)
            columns.code = i;
        else if (name == kMemberColumn)
            columns.member = i;
        else
            return HeaderProblem{HeaderProblem::Kind::Unknown, name, likelyInputField(name)};
    }
    if (!check)
        return HeaderProblem{HeaderProblem::Kind::NoCheck, {}, std::nullopt};
    columns.check = *check;
    return columns;
}

} // namespace tovrane
