#pragma once

// Helpers that let the check tests read as tables of steps.

#include "engine/check_result.h"
#include "engine/check_rules.h"
#include "engine/design_inputs.h"
#include "engine/edition.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace tovrane::test {

// A step as the tests write it: {"warning", text} or {"vu", text}.
struct Step {
    std::string what;
    std::string text;
    bool operator==(const Step&) const = default;
    friend std::ostream& operator<<(std::ostream& os, const Step& s)
    {
        return os << s.what << " \"" << s.text << "\"";
    }
};

// The steps with each warning by its id ("capacity", "spacing"): the rows
// of every edition in one table, the texts tested on their own.
inline std::vector<Step> stepIds(const ShearCheckResult& result)
{
    std::vector<Step> out;
    for (const CheckStep& step : result.steps) {
        if (step.kind == CheckStep::Kind::Warning)
            out.push_back({"warning", std::string(warningIdName(step.id))});
        else
            out.push_back({std::string(resultBoxName(step.target)), step.text});
    }
    return out;
}

inline std::vector<Step> steps(const ShearCheckResult& result)
{
    std::vector<Step> out;
    for (const CheckStep& step : result.steps) {
        const bool isWarning = step.kind == CheckStep::Kind::Warning;
        out.push_back({isWarning ? "warning" : std::string(resultBoxName(step.target)), step.text});
    }
    return out;
}

// One row of a check's table: changes to the opening inputs and the steps
// they give.
struct CheckCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> changes;
    std::vector<Step> expected;
};

inline void PrintTo(const CheckCase& row, std::ostream* os)
{
    *os << row.name;
}

// One row of a table over editions and kinds: a check, changes to its
// inputs and the steps they give.
struct CheckRow {
    const char* name;
    Edition edition;
    CheckKind kind;
    std::vector<std::pair<std::string, std::string>> changes;
    std::vector<Step> expected;
};

inline void PrintTo(const CheckRow& row, std::ostream* os)
{
    *os << row.name;
}

// One check by one edition, for tables that run over all of them.
struct EditionCheck {
    Edition edition;
    CheckKind kind;
};

inline const std::vector<EditionCheck>& everyCheck()
{
    static const std::vector<EditionCheck> checks = [] {
        std::vector<EditionCheck> out;
        for (const EditionName& edition : kEditionNames) {
            for (const CheckKind kind : {CheckKind::General, CheckKind::Concentrated})
                out.push_back({edition.edition, kind});
        }
        return out;
    }();
    return checks;
}

// "Gb50010_2010General": a test name part.
inline std::string checkName(const EditionCheck& check)
{
    std::string name;
    bool upper = true;
    for (const char ch : editionName(check.edition)) {
        if (ch == '-') {
            name += '_';
            continue;
        }
        name += upper ? static_cast<char>(ch - 'a' + 'A') : ch;
        upper = false;
    }
    return name + (check.kind == CheckKind::General ? "General" : "Concentrated");
}

// The window's opening inputs with some texts changed.
inline DesignInputs inputsWith(const std::vector<std::pair<std::string, std::string>>& changes)
{
    DesignInputs inputs = openingInputs();
    for (const auto& [name, text] : changes)
        inputs.*findInputField(name)->text = text;
    return inputs;
}

// Short names for the editions and kinds, so a table of cases reads as a table.
namespace rows {
inline constexpr Edition Gbj = Edition::Gbj10_89;
inline constexpr Edition G02 = Edition::Gb50010_2002;
inline constexpr Edition G10 = Edition::Gb50010_2010;
inline constexpr CheckKind Gen = CheckKind::General;
inline constexpr CheckKind Con = CheckKind::Concentrated;
inline constexpr CheckKind Tor = CheckKind::Torsion;
inline constexpr CheckKind CTo = CheckKind::ConcentratedTorsion;
} // namespace rows

} // namespace tovrane::test
