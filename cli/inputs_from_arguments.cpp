#include "cli/inputs_from_arguments.h"

#include <set>

namespace tovrane::cli {

std::string applyAssignments(const std::vector<std::string>& assignments, DesignInputs& inputs)
{
    std::set<std::string, std::less<>> given;
    for (const std::string& assignment : assignments) {
        const std::size_t equals = assignment.find('=');
        if (equals == std::string::npos)
            return "\"" + assignment + "\" is not FIELD=TEXT";
        const std::string name = assignment.substr(0, equals);
        const std::optional<InputField> field = findInputField(name);
        if (!field)
            return "unknown field \"" + name + "\"";
        if (!given.insert(name).second)
            return "field \"" + name + "\" is given twice";
        inputs.*field->text = assignment.substr(equals + 1);
    }
    return {};
}

} // namespace tovrane::cli
