#pragma once

// What sets the checks apart, one row per check. The runner in
// shear_check.cpp follows the same frame for every row; a third check would
// be one more row here and, at most, one more case of a rule below.

#include "engine/design_inputs.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tovrane {

enum class CheckKind { General, Concentrated };

// The web height hw that the section-size limit divides by b.
enum class WebHeightRule {
    FromFlanges,    // h0 − hf′ without a tension flange, else h − hf′ − hf
    EffectiveDepth, // h0: the section is taken as rectangular
};

// The coefficient kd of the concrete term kd × fc b h0, which is also the
// detailing limit.
enum class ConcreteTermRule {
    Fixed,     // 0.07
    ShearSpan, // 0.2 / (λ + 1.5), λ = aa / h0 held between 1.4 and 3
};

struct CheckRule {
    CheckKind kind;
    std::string_view name; // as the command line and the inputs file name it
    // Inputs the check never reads: not converted, not tested.
    std::array<std::string DesignInputs::*, 2> ignored;
    WebHeightRule webHeight;
    ConcreteTermRule concreteTerm;
    double stirrupFactor; // the coefficient of Tsv in Vu
};

// clang-format off
inline constexpr std::array<CheckRule, 2> kCheckRules{{
    {CheckKind::General,      "general",      {&DesignInputs::aa, nullptr},
     WebHeightRule::FromFlanges,    ConcreteTermRule::Fixed,     1.5},
    {CheckKind::Concentrated, "concentrated", {&DesignInputs::hf, &DesignInputs::hff},
     WebHeightRule::EffectiveDepth, ConcreteTermRule::ShearSpan, 1.25},
}};
// clang-format on

const CheckRule& checkRule(CheckKind kind);
std::optional<CheckKind> parseCheckKind(std::string_view name);
std::string_view checkKindName(CheckKind kind);

} // namespace tovrane
