// Input repeated in a message can never pass for output of its own.

#include "engine/messages.h"
#include "engine/shown_text.h"

#include <gtest/gtest.h>

namespace tovrane {
namespace {

// One table row: the bytes given to shownText and the exact text it must return, with name as the
// row's label.
struct ShownCase {
    const char* name;
    // May hold NUL and invalid UTF-8 bytes, so the Nul row builds it with an explicit length:
    // std::string("a\0b", 3).
    std::string raw;
    std::string shown;
};

// Prints only the row name, so a failure is reported without writing raw bytes that may themselves
// be control characters.
void PrintTo(const ShownCase& row, std::ostream* os)
{
    *os << row.name;
}

class ShownText : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownText, EscapesControlsAndReplacesBrokenUtf8)
{
    // Compares whole strings: in the LineBreak row the newline becomes a backslash and n, so "vu
    // 999.99" stays on the input's line.
    EXPECT_EQ(shownText(GetParam().raw), GetParam().shown);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ShownText, ::testing::Values(
    ShownCase{"Plain",          "12a",               "12a"},
    ShownCase{"Chinese",        "四十五度",           "四十五度"},
    ShownCase{"LineBreak",      "1\nvu 999.99",      "1\\nvu 999.99"},
    ShownCase{"CarriageReturn", "1\r2\t3",           "1\\r2\\t3"},
    ShownCase{"Escape",         "\x1b[2J",           "\\x1b[2J"},
    ShownCase{"Nul",            std::string("a\0b", 3), "a\\x00b"},
    ShownCase{"C1Control",      "a\xC2\x85" "b",     "a\\x85b"},
    ShownCase{"LoneByte",       "\xff",              "\xEF\xBF\xBD"},
    ShownCase{"Truncated",      "\xE4\xB8",          "\xEF\xBF\xBD\xEF\xBF\xBD"},
    ShownCase{"Overlong",       "\xC0\xAF",          "\xEF\xBF\xBD\xEF\xBF\xBD"},
    ShownCase{"Surrogate",      "\xED\xA0\x80",      "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    ShownCase{"Emoji",          "\xF0\x9F\x98\x80",  "\xF0\x9F\x98\x80"}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(ShownText, GuardsTheNotANumberWarning)
{
    // The escaped input appears inside the warning, so a typed newline cannot start a line that
    // looks like a result of its own.
    EXPECT_EQ(warning::notANumber("vv", "1\nvu 999.99"),
              "Dear！vv 的输入“1\\nvu 999.99”不是有效数字，请您检查！");
}

} // namespace
} // namespace tovrane
