#pragma once

// What 配箍设计 says, in the words both front ends show: the summary above
// its table, each row's cells, and why a chosen row was not taken.

#include "engine/check_rules.h"
#include "engine/stirrup_design.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace tovrane::form {

inline constexpr std::array<std::string_view, 4> kDesignColumns{
    "肢数 n", "直径 d (mm)", "最大间距 s (mm)", "Asv/s (mm²/mm)"};

// "一般矩形、T形和工字形梁：所需 Asv/s = 0.9784 mm²/mm。…", or the check's
// title and one sentence saying why there is no design.
std::string designSummary(CheckKind kind, const StirrupDesign& design);

// The cells of a row: "2", "8", "100" and "1.0053", "1.0053（最轻）" on the
// lightest passing row; or "—（不满足）" and "—".
std::array<std::string, 4> designRow(const StirrupArrangement& arrangement, bool lightest);

// The row of the lightest passing arrangement, where the table's selection
// starts; unset when none passes.
std::optional<std::size_t> lightestRow(const StirrupDesign& design);

// Why a row without a passing spacing cannot be taken.
std::string noPassingSpacing(const StirrupArrangement& arrangement);

} // namespace tovrane::form
