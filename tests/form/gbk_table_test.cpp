// The report's GBK table against Qt's own GBK converter, code point by code
// point, so the browser page writes the bytes the desktop always wrote.
// TOVRANE_UPDATE_GBK_TABLE=1 makes the table anew from the converter.

#include "form/gbk.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <vector>

namespace tovrane::form {
namespace {

// Qt's bytes for one code point, or nothing when GBK has none.
std::optional<unsigned> qtGbk(char16_t code)
{
    QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(QStringView(&code, 1));
    if (encoder.hasError())
        return std::nullopt;
    unsigned value = 0;
    for (const char byte : bytes)
        value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

std::string utf8(char16_t code)
{
    return QString(QChar(code)).toStdString();
}

bool isSurrogate(unsigned code)
{
    return code >= 0xD800 && code < 0xE000;
}

void writeTable(const char* path)
{
    std::vector<GbkRun> runs;
    for (unsigned code = 0x80; code <= 0xFFFF; ++code) {
        if (isSurrogate(code))
            continue;
        const std::optional<unsigned> gbk = qtGbk(static_cast<char16_t>(code));
        if (!gbk)
            continue;
        if (!runs.empty() && runs.back().first + runs.back().count == code &&
            runs.back().gbk + runs.back().count == *gbk)
            ++runs.back().count;
        else
            runs.push_back({static_cast<char16_t>(code), 1, static_cast<std::uint16_t>(*gbk)});
    }
    std::ofstream out(path);
    out << "// Code point runs of GBK as Qt's converter gives them: {first, count, gbk}.\n"
           "// clang-format off\n";
    char line[40];
    for (std::size_t i = 0; i < runs.size(); ++i) {
        std::snprintf(line, sizeof line, "{0x%04X,%u,0x%04X},",
                      static_cast<unsigned>(runs[i].first), runs[i].count, runs[i].gbk);
        out << line << (i % 4 == 3 ? "\n" : "");
    }
    out << "\n// clang-format on\n";
}

TEST(GbkTable, IsQtsConverterAtEveryCodePoint)
{
    if (std::getenv("TOVRANE_UPDATE_GBK_TABLE")) {
        writeTable(TOVRANE_GBK_TABLE);
        GTEST_SKIP() << "wrote " << TOVRANE_GBK_TABLE;
    }
    int differences = 0;
    for (unsigned code = 0x80; code <= 0xFFFF && differences < 10; ++code) {
        if (isSurrogate(code))
            continue;
        const std::optional<unsigned> expected = qtGbk(static_cast<char16_t>(code));
        const auto encoded = toGbk(utf8(static_cast<char16_t>(code)));
        std::optional<unsigned> actual;
        if (const auto* bytes = std::get_if<std::string>(&encoded)) {
            actual = 0;
            for (const char byte : *bytes)
                *actual = *actual << 8 | static_cast<unsigned char>(byte);
        }
        if (actual != expected) {
            ++differences;
            ADD_FAILURE() << "U+" << std::hex << code;
        }
    }
}

// Whole texts: ASCII passes through, the first character without a code is
// named, and a byte that is not UTF-8 is never let through.
TEST(GbkTable, EncodesTextsAndNamesTheFirstCharacterItCannot)
{
    EXPECT_EQ(std::get<std::string>(toGbk("  150  210  ρ")), "  150  210  \xA6\xD1");
    EXPECT_EQ(std::get<std::string>(toGbk("Tovrane书")), "Tovrane\xCA\xE9");
    EXPECT_EQ(std::get<UnrepresentableCharacter>(toGbk("a😀b€")).codePoint, U'😀');
    EXPECT_EQ(std::get<UnrepresentableCharacter>(toGbk("ok\xFF")).codePoint, U'\uFFFD');
    EXPECT_EQ(std::get<UnrepresentableCharacter>(toGbk("\xE4\xB9")).codePoint, U'\uFFFD');
}

} // namespace
} // namespace tovrane::form
