#include "engine/check_rules.h"

#include <algorithm>

namespace tovrane {

const CheckRule& checkRule(CheckKind kind)
{
    return *std::ranges::find(kCheckRules, kind, &CheckRule::kind);
}

std::optional<CheckKind> parseCheckKind(std::string_view name)
{
    const auto rule = std::ranges::find(kCheckRules, name, &CheckRule::name);
    if (rule == kCheckRules.end())
        return std::nullopt;
    return rule->kind;
}

std::string_view checkKindName(CheckKind kind)
{
    return checkRule(kind).name;
}

} // namespace tovrane
