#include "engine/check_rules.h"

#include <algorithm>

namespace tovrane {
namespace {

struct KindName {
    CheckKind kind;
    std::string_view name;  // as the command line and the inputs file name it
    std::string_view title; // as the window's button and the book name it
};

// clang-format off
constexpr std::array<KindName, 2> kKindNames{{
    {CheckKind::General,      "general",      "一般矩形、T形和工字形梁"},
    {CheckKind::Concentrated, "concentrated", "集中荷载作用下矩形梁"},
}};
// clang-format on

const KindName& kindName(CheckKind kind)
{
    return *std::ranges::find(kKindNames, kind, &KindName::kind);
}

} // namespace

const EditionRule& editionRule(Edition edition)
{
    return *std::ranges::find(kEditionRules, edition, &EditionRule::edition);
}

const CheckRule& checkRule(Edition edition, CheckKind kind)
{
    return *std::ranges::find_if(kCheckRules, [&](const CheckRule& rule) {
        return rule.edition == edition && rule.kind == kind;
    });
}

std::optional<CheckKind> parseCheckKind(std::string_view name)
{
    const auto row = std::ranges::find(kKindNames, name, &KindName::name);
    if (row == kKindNames.end())
        return std::nullopt;
    return row->kind;
}

std::string_view checkKindName(CheckKind kind)
{
    return kindName(kind).name;
}

std::string_view checkKindTitle(CheckKind kind)
{
    return kindName(kind).title;
}

} // namespace tovrane
