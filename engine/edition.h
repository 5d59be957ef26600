#pragma once

// The editions of the concrete code a check can follow. GBJ 10-89 is the
// default: every output made without naming an edition is that edition's.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tovrane {

enum class Edition { Gbj10_89, Gb50010_2002, Gb50010_2010 };

struct EditionName {
    Edition edition;
    std::string_view name;      // as the command line, the CSV and the window's settings give it
    std::string_view title;     // as the caption, the book and the warnings write it
    std::string_view reportTag; // ends a report line saved under it; empty for the default
};

// clang-format off
inline constexpr std::array<EditionName, 3> kEditionNames{{
    {Edition::Gbj10_89,     "gbj10-89",     "GBJ 10-89",     ""},
    {Edition::Gb50010_2002, "gb50010-2002", "GB 50010-2002", "GB50010-2002"},
    {Edition::Gb50010_2010, "gb50010-2010", "GB 50010-2010", "GB50010-2010"},
}};
// clang-format on

inline constexpr Edition kDefaultEdition = Edition::Gbj10_89;

std::optional<Edition> parseEdition(std::string_view name);
std::string_view editionName(Edition edition);
std::string_view editionTitle(Edition edition);
std::string_view editionReportTag(Edition edition);

// "gbj10-89, gb50010-2002 or gb50010-2010", for help and usage errors; with
// other words between the names for messages in Chinese.
std::string editionChoices(std::string_view between = ", ", std::string_view beforeLast = " or ");

// Texts joined as a list is written: "a, b or c".
std::string joinedChoices(std::span<const std::string_view> texts, std::string_view between,
                          std::string_view beforeLast);

} // namespace tovrane
