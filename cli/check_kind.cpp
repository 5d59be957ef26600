/*
 * Maps the command line's check names to check kinds and back, and runs the check a kind names on
 * the given inputs.
 */
#include "cli/check_kind.h"

#include "engine/concentrated_load_check.h"
#include "engine/general_check.h"

namespace tovrane::cli {

std::optional<CheckKind> parseCheckKind(std::string_view name)
{
    if (name == "general")
        return CheckKind::General;
    if (name == "concentrated")
        return CheckKind::Concentrated;
    // Any other spelling, including a different case, is not a check.
    return std::nullopt;
}

std::string_view checkKindName(CheckKind kind)
{
    // Every kind other than General counts as concentrated here.
    return kind == CheckKind::General ? "general" : "concentrated";
}

ShearCheckResult runCheck(CheckKind kind, const DesignInputs& inputs)
{
    return kind == CheckKind::General ? runGeneralCheck(inputs) : runConcentratedLoadCheck(inputs);
}

} // namespace tovrane::cli
