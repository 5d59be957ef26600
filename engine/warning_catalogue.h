#pragma once

// The texts of the code's warnings, one catalogue per edition. An edition's
// texts name the condition and the clause; GBJ 10-89 keeps its own words.
// Texts that repeat a value hold "{}" where it goes.

#include "engine/edition.h"
#include "engine/messages.h"

#include <array>
#include <string>
#include <string_view>

namespace tovrane {

// Which of the three bands of hw / b the section-size limit came from.
enum class SectionBand { UpTo4, From6, Between };

struct WarningCatalogue {
    Edition edition;
    std::array<std::string_view, 3> section; // by SectionBand
    std::string_view detailing;
    std::string_view capacity;
    std::string_view minRatio;
    std::string_view spacing;  // {}: the largest spacing, mm
    std::string_view diameter; // {}: the smallest diameter, mm
    std::string_view grade;    // {}: the grade as typed
};

const WarningCatalogue& warningCatalogue(Edition edition);

// The template with its "{}" replaced by value.
std::string filledIn(std::string_view text, std::string_view value);

} // namespace tovrane
