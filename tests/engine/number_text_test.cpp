// Reading numbers from control texts and writing results as fixed-point text.

#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>

namespace tovrane {
namespace {

// Each row pairs a text with what toNumber must return, where nullopt means the text is refused.
// The optional is compared with ==, so the NegativeZero row passes for either sign of zero.
struct ToNumberCase {
    const char* name;
    const char* text;
    std::optional<double> expected; // nullopt: not a number
};

// GoogleTest calls this to print a row's name in failure messages, instead of dumping the raw
// bytes of the struct.
void PrintTo(const ToNumberCase& row, std::ostream* os)
{
    *os << row.name;
}

class ToNumber : public ::testing::TestWithParam<ToNumberCase> {};

// The text is echoed in quotes so that empty or blank input is still visible when a row fails.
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
    ToNumberCase{"Underflow",         "1e-400",   std::nullopt},
    ToNumberCase{"ZeroAnyExponent",   "0.0e-400", 0},
    ToNumberCase{"FifteenDigits",     "-0.12345678901234", -0.12345678901234},
    ToNumberCase{"SixteenDigits",     "1234567890.123456", 1234567890.123456},
    ToNumberCase{"NegativeZero",      "-0",       -0.0},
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
    // EXPECT failures do not return early, so the "C" locale is always put back once de_DE was
    // set. Later tests in the same process therefore read numbers as usual.
    std::setlocale(LC_NUMERIC, "C");
}

constexpr double kLargest = std::numeric_limits<double>::max();
// This is a macro rather than a constant so that it can be joined with the literals ".00" and "-"
// in the table below. The compiler concatenates the adjacent pieces into one string.
#define kLargestText                                                                               \
    "17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955863" \
    "2"                                                                                            \
    "76687817154045895351438246423432132688946418276846754670353751698604991057655128207624549009" \
    "0"                                                                                            \
    "38932894407586850845513394230458323690322294816580855933212334827479782620414472316873817718" \
    "0"                                                                                            \
    "919299881250404026184124858368"
// Appended to the 15 digits "179769313486230", these make 309 integer digits, the length of a
// number near 1.8e308.
#define kZeros294                                                                                  \
    "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000" \
    "0"                                                                                            \
    "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000" \
    "0"                                                                                            \
    "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000" \
    "0"                                                                                            \
    "000000000000000"

// A value, how many decimals to show, and the exact text formatFixed must give for them.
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
    FormatCase{"VeryLarge",         1e20,       2, "100000000000000000000.00"},
    // 15 significant digits of these round past the largest double; the exact
    // decimal of the double is shown instead, so the text reads back.
    FormatCase{"LargestDouble",     kLargest,   2, kLargestText ".00"},
    FormatCase{"LargestNegative",   -kLargest,  4, "-" kLargestText ".0000"},
    FormatCase{"BelowLargest",      1.7976931348623e308, 2, "179769313486230" kZeros294 ".00"}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

// Every shown text reads back, within half a unit of its last decimal plus
// what taking the value at 15 significant digits first may add.
TEST(FormatFixed, ReadsBackAcrossTheRangeOfDoubles)
{
    // The values span both ends of the range. They include the largest double and its neighbour
    // below, an 18-digit integer that has more digits than the 15 kept, and denorm_min and 1e-300,
    // which show as zero.
    for (const double value :
         {kLargest, std::nextafter(kLargest, 0.0), 1.7976931348623157e307, 9.999999999999999e307,
          123456789012345678.0, 0.5, 2.5e-5, std::numeric_limits<double>::denorm_min(), 1e-300}) {
        for (const double signedValue : {value, -value}) {
            for (const int decimals : {2, 3, 4}) {
                const std::string text = formatFixed(signedValue, decimals);
                const std::optional<double> back = toNumber(text);
                ASSERT_TRUE(back.has_value()) << signedValue << " → " << text;
                // The tolerance is whichever is larger: one unit of the last decimal, or the value
                // times 1e-14 for the cut to 15 significant digits. For 123456789012345678,
                // "123456789012346000.00" is 320 away, within half of 1234.57.
                const double unit =
                    std::max(std::pow(10.0, -decimals), std::fabs(signedValue) * 1e-14);
                // The factor 1 + 1e-9 leaves room for a difference that lands exactly on the half
                // unit, as a rounded tie does.
                EXPECT_LE(std::fabs(*back - signedValue), unit / 2 * (1 + 1e-9))
                    << signedValue << " → " << text;
            }
        }
    }
}

// A check's result must read back to be compared as shown: where 15 digits
// round past the largest double it cannot, and only there.
TEST(FormatShown, LeavesTheValueUnsetWhereFifteenDigitsRoundPastTheLargestDouble)
{
    // Cut to 15 significant digits, the first three become 1.79769313486232e308, which is above
    // the largest double, and HUGE_VAL is infinite. None of them can read back, so no value is
    // set.
    for (const double value : {kLargest, -kLargest, 1.7976931348623155e308, HUGE_VAL}) {
        const ShownNumber shown = formatShown(value, 4);
        EXPECT_FALSE(shown.value.has_value()) << value << " → " << shown.text;
    }
    // These stay at or below the largest double after rounding to 15 digits. The shown value must
    // therefore equal what the formatted text reads back to.
    for (const double value : {1.79769313486231e308, 1.7976931348623e308, 1e308}) {
        const ShownNumber shown = formatShown(value, 4);
        EXPECT_EQ(shown.value, toNumber(formatFixed(value, 4))) << value;
        EXPECT_EQ(shown.text, formatFixed(value, 4));
    }
}

// An independent reading of the rule: printf's 15 significant digits, then
// the decimal rounded half away from zero by hand.
std::string referenceFixed(double value, int decimals)
{
    // With "%.14e" printf gives one digit, a point, 14 digits, then "e" and a signed exponent. The
    // longest form, "1.79769313486232e+308", fits easily in 40 characters.
    char scientific[40];
    std::snprintf(scientific, sizeof scientific, "%.14e", std::fabs(value));
    // Joining the first digit with the 14 after the point skips the '.' and leaves the 15
    // significant digits.
    std::string digits = std::string(1, scientific[0]) + std::string(scientific + 2, 14);
    // The 'e' sits at index 16, so atoi reads the signed exponent from index 17. For example,
    // "1.50000000000000e+03" gives 3.
    const int exponent = std::atoi(scientific + 17);
    // The decimal point sits after digit (exponent + 1); pad either side.
    int point = exponent + 1;
    // A negative point means the value is below 0.1. For 0.00005, the exponent -5 gives point -4,
    // so four zeros go in front and the point moves to 0.
    if (point < 0) {
        digits.insert(0, static_cast<std::size_t>(-point), '0');
        point = 0;
    }
    // The extra leading zero takes a carry that runs through every kept digit. For 9.9999 at 2
    // decimals, kept "0999" becomes "1000", which prints as "10.00".
    digits = std::string(1, '0') + digits;
    ++point;
    // Trailing zeros are padded on so that the digit just past the last decimal exists. For 1e20
    // the point sits at 22, which needs 25 digits.
    if (static_cast<int>(digits.size()) < point + decimals + 1)
        digits.append(static_cast<std::size_t>(point + decimals + 1) - digits.size(), '0');
    std::string kept = digits.substr(0, static_cast<std::size_t>(point + decimals));
    // Only the first dropped digit decides the rounding. Because the digits are of the magnitude,
    // ties round away from zero on both signs, so -2.345 gives "-2.35".
    if (digits[static_cast<std::size_t>(point + decimals)] >= '5') {
        for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
            if (*it != '9') {
                ++*it;
                break;
            }
            *it = '0';
        }
    }
    std::string whole = kept.substr(0, static_cast<std::size_t>(point));
    // Leading zeros of the whole part are stripped, but at least one is kept. An all-zero part
    // makes find return npos, and min then leaves the last '0'.
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    std::string text = whole;
    if (decimals > 0)
        text.append(".").append(kept, static_cast<std::size_t>(point));
    // The minus sign is dropped when every shown digit is zero, so -0.00001 gives "0.0000" and
    // -0.0 gives "0.00".
    const bool zero = text.find_first_not_of("0.") == std::string::npos;
    return (value < 0 && !zero ? "-" : "") + text;
}

TEST(FormatFixed, AgreesWithTheWrittenRuleOverManyValues)
{
    // A fixed seed makes every run draw the same 200,000 values, so a failure can be repeated.
    std::mt19937_64 random(20261213);
    // The exponent is drawn from -10 to 17, giving magnitudes from 1e-10 to 1e17. The loop gives
    // odd i positive values and even i negative ones.
    std::uniform_real_distribution<double> exponent(-10, 17);
    std::uniform_int_distribution<int> cents(0, 2'000'000);
    for (int i = 0; i < 200'000; ++i) {
        // Random magnitudes, and values on or next to a shown tie.
        const double spread = std::pow(10.0, exponent(random)) * (i % 2 ? 1 : -1);
        // Whole cents plus a half, divided by 100, land on a third-decimal tie. For example, 1234
        // gives 12.345, which is checked together with its neighbours just below and just above.
        const double tie = (cents(random) + 0.5) / 100;
        for (const double value :
             {spread, tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1e9)}) {
            for (const int decimals : {2, 3, 4}) {
                const std::string expected = referenceFixed(value, decimals);
                // std::hexfloat prints the exact double that failed, which a decimal print could
                // round away.
                ASSERT_EQ(formatFixed(value, decimals), expected)
                    << std::hexfloat << value << " with " << decimals;
                // formatShown must produce the same text, and a value equal to what that text
                // reads back to.
                const ShownNumber shown = formatShown(value, decimals);
                ASSERT_EQ(shown.text, expected);
                ASSERT_EQ(shown.value, toNumber(expected)) << expected;
            }
        }
    }
}

} // namespace
} // namespace tovrane
