// The GBK table against Qt's own GBK converter, code point by code point and
// code by code, so the browser page writes the bytes the desktop always
// wrote, and every front end reads a GBK file as Qt would.
// TOVRANE_UPDATE_GBK_TABLE=1 makes the table anew from the converter.

#include "records/gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovrane {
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

// Qt's code point for the bytes of one GBK code, or nothing when they are
// none.
std::optional<char16_t> qtFromGbk(std::string_view bytes)
{
    QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
    const QString text =
        decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (decoder.hasError() || text.size() != 1 || text == QChar(QChar::ReplacementCharacter))
        return std::nullopt;
    return text[0].unicode();
}

// The table's code point for the same, or nothing when the decoder refuses
// them or waits for more.
std::optional<char16_t> fromGbk(std::string_view bytes)
{
    GbkDecoder decoder;
    std::string utf8;
    if (decoder.decode(bytes, &utf8) < bytes.size() || !decoder.atBoundary())
        return std::nullopt;
    const QString text = QString::fromStdString(utf8);
    if (text.size() != 1)
        return std::nullopt;
    return text[0].unicode();
}

// Every byte above ASCII alone, and every pair of a lead byte (0x81 to 0xFE)
// and a trail byte (0x40 to 0xFE but 0x7F).
TEST(GbkTable, ReadsEveryCodeAsQtsConverterDoes)
{
    std::vector<std::string> codes;
    for (unsigned lead = 0x80; lead <= 0xFF; ++lead) {
        codes.push_back(std::string(1, static_cast<char>(lead)));
        for (unsigned trail = 0x40; lead >= 0x81 && lead <= 0xFE && trail <= 0xFE; ++trail) {
            if (trail != 0x7F)
                codes.push_back({static_cast<char>(lead), static_cast<char>(trail)});
        }
    }
    int differences = 0;
    for (const std::string& code : codes) {
        if (fromGbk(code) != qtFromGbk(code) && ++differences <= 10)
            ADD_FAILURE() << QByteArray::fromStdString(code).toHex(' ').toStdString();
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
} // namespace tovrane
