#include "cli/inputs_from_arguments.h"

#include <set>

namespace tovrane::cli {

std::optional<Problem> applyAssignments(const std::vector<std::string>& assignments,
                                        DesignInputs& inputs)
{
    std::set<std::string, std::less<>> given;
    for (const std::string& assignment : assignments) {
        const std::size_t equals = assignment.find('=');
        if (equals == std::string::npos)
            return usageProblem("\"" + assignment + "\" is not FIELD=TEXT");
        const std::string name = assignment.substr(0, equals);
        const std::optional<InputField> field = findInputField(name);
        if (!field) {
            std::string problem = "unknown field \"" + name + "\"";
            if (const std::optional<InputField> likely = likelyInputField(name))
                problem += " (did you mean " + std::string(likely->name) + "?)";
            return usageProblem(std::move(problem));
        }
        if (!given.insert(name).second)
            return usageProblem("field \"" + name + "\" is given twice");
        inputs.*field->text = assignment.substr(equals + 1);
    }
    return std::nullopt;
}

} // namespace tovrane::cli
