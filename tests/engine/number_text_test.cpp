// Reading numbers from control texts and writing results as fixed-point text.

#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <optional>

namespace tovrane {
namespace {

struct ToNumberCase {
    const char* name;
    const char* text;
    std::optional<double> expected; // nullopt: not a number
};

void PrintTo(const ToNumberCase& row, std::ostream* os)
{
    *os << row.name;
}

class ToNumber : public ::testing::TestWithParam<ToNumberCase> {};

TEST_P(ToNumber, ReadsPlainDecimalsOnly)
{
    EXPECT_EQ(toNumber(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, ToNumber, ::testing::Values(
    ToNumberCase{"Integer",           "150",      150},
    ToNumberCase{"Fraction",          "201.1",    201.1},
    ToNumberCase{"LeadingPoint",      ".5",       0.5},
    ToNumberCase{"TrailingPoint",     "5.",       5},
    ToNumberCase{"PlusSign",          "+7.5",     7.5},
    ToNumberCase{"MinusSign",         "-35",      -35},
    ToNumberCase{"Exponent",          "1.5e3",    1500},
    ToNumberCase{"NegativeExponent",  "15E-1",    1.5},
    ToNumberCase{"SurroundingBlanks", " \t20 ",   20},
    ToNumberCase{"Empty",             "",         std::nullopt},
    ToNumberCase{"BlanksOnly",        "   ",      std::nullopt},
    ToNumberCase{"PointOnly",         ".",        std::nullopt},
    ToNumberCase{"SignOnly",          "-",        std::nullopt},
    ToNumberCase{"CommaDecimal",      "7,5",      std::nullopt},
    ToNumberCase{"DigitGrouping",     "1,000",    std::nullopt},
    ToNumberCase{"InnerBlank",        "1 000",    std::nullopt},
    ToNumberCase{"Hex",               "0x10",     std::nullopt},
    ToNumberCase{"Infinity",          "inf",      std::nullopt},
    ToNumberCase{"NotANumber",        "nan",      std::nullopt},
    ToNumberCase{"TrailingLetters",   "12a",      std::nullopt},
    ToNumberCase{"ExponentNoDigits",  "1e",       std::nullopt},
    ToNumberCase{"DoubleSign",        "+-1",      std::nullopt},
    ToNumberCase{"Overflow",          "1e999",    std::nullopt},
    ToNumberCase{"FullWidthDigits",   "１５０",   std::nullopt}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(ToNumberLocale, IgnoresTheProcessLocale)
{
    // A locale with "," as decimal point must not change how "7.5" reads.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    EXPECT_EQ(toNumber("7.5"), 7.5);
    EXPECT_EQ(toNumber("7,5"), std::nullopt);
    std::setlocale(LC_NUMERIC, "C");
}

struct FormatCase {
    const char* name;
    double value;
    int decimals;
    const char* expected;
};

void PrintTo(const FormatCase& row, std::ostream* os)
{
    *os << row.name;
}

class FormatFixed : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatFixed, RoundsTheWrittenDecimalHalfAwayFromZero)
{
    EXPECT_EQ(formatFixed(GetParam().value, GetParam().decimals), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Values, FormatFixed, ::testing::Values(
    FormatCase{"Capacity",          119.42123,  2, "119.42"},
    FormatCase{"Ratio",             0.279253,   4, "0.2793"},
    FormatCase{"MinimumRatio",      0.0952381,  4, "0.0952"},
    FormatCase{"Zero",              0,          4, "0.0000"},
    FormatCase{"RoundsUpToInteger", 149.996,    2, "150.00"},
    FormatCase{"CarryThroughNines", 9.9999,     2, "10.00"},
    FormatCase{"TieAboveBinary",    89.015,     2, "89.02"},   // the double is 89.01499999…
    FormatCase{"TieSmall",          0.00005,    4, "0.0001"},
    FormatCase{"TieNegative",       -2.345,     2, "-2.35"},
    FormatCase{"NegativeToZero",    -0.00001,   4, "0.0000"},
    FormatCase{"NegativeZero",      -0.0,       2, "0.00"},
    FormatCase{"Negative",          -12.3456,   2, "-12.35"},
    FormatCase{"BelowHalf",         0.00004999, 4, "0.0000"},
    FormatCase{"TinyValue",         1e-20,      2, "0.00"},
    FormatCase{"LargeNoGrouping",   1234567.891, 2, "1234567.89"},
    FormatCase{"VeryLarge",         1e20,       2, "100000000000000000000.00"}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

} // namespace
} // namespace tovrane
