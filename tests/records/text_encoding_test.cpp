// A file's encoding, decided and decoded in pieces: the same whatever the
// pieces it is read in, a character split between two of them included.

#include "records/text_encoding.h"

#include "tests/support/piece_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <tuple>

namespace tovrane {
namespace {

using test::PieceSource;

// Everything a source gives, or its failure.
std::string readAll(ByteSource& source)
{
    std::string text;
    char buffer[5];
    while (const std::size_t count = source.read(buffer, sizeof buffer))
        text.append(buffer, count);
    return source.failure().empty() ? text : "failed: " + source.failure();
}

struct PiecesCase {
    const char* name;
    std::string bytes;
    std::string utf8; // or "failed: …"
};

void PrintTo(const PiecesCase& row, std::ostream* os)
{
    *os << row.name;
}

class InPieces : public ::testing::TestWithParam<PiecesCase> {};

// The encoding the watch decides is the one the text is read in, as the
// batch's two passes read it; a problem is the second read's failure.
TEST_P(InPieces, DecidesAndDecodesAsWhole)
{
    for (std::size_t piece = 1; piece <= 7; ++piece) {
        SCOPED_TRACE(piece);
        PieceSource source(GetParam().bytes, piece);
        EncodingWatch watch(source);
        ASSERT_TRUE(watch.readRest());
        const auto verdict = watch.verdict();
        if (const auto* problem = std::get_if<EncodingProblem>(&verdict)) {
            EXPECT_EQ("failed: line " + std::to_string(problem->line), GetParam().utf8);
            continue;
        }
        ASSERT_TRUE(source.rewind());
        Utf8Source text(source, std::get<TextEncoding>(verdict));
        EXPECT_EQ(readAll(text), GetParam().utf8);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, InPieces, ::testing::Values(
    PiecesCase{"Ascii",        "check,vv\n",                        "check,vv\n"},
    PiecesCase{"Utf8",         "梁,ρ,€\n",                          "梁,ρ,€\n"},
    PiecesCase{"Gbk",          "\xC1\xBA,\xA6\xD1,\x80\n",          "梁,ρ,€\n"},
    PiecesCase{"GbkEndsBegun", "\xC1\xBA\n\xC1",                    "failed: line 2"},
    PiecesCase{"Utf8EndsBegun", "梁\n\xE6\xA2",                     "failed: line 2"},
    PiecesCase{"Neither",      "a\nb\n\xB1\n",                      "failed: line 3"}
), [](const auto& row) { return std::string(row.param.name); });
// clang-format on

// A file changed since its encoding was decided fails the read that finds
// it, with the line, rather than pass bytes that are not UTF-8 on; a GBK
// file that has become UTF-8 throughout (and would be read as UTF-8 now)
// fails at its end.
TEST(Utf8Source, FailsWhereTheTextNoLongerHoldsToItsEncoding)
{
    constexpr std::string_view kChanged = " (the input changed while it was read)";
    for (const auto& [encoding, changed, said] : {
             std::tuple{TextEncoding::Utf8, "a\nb\xC1\xBA\n",
                        "line 2: the text is no longer UTF-8"},
             std::tuple{TextEncoding::Utf8, "a\nb\n\xE6\xA2",
                        "line 3: the text is no longer UTF-8"},
             std::tuple{TextEncoding::Gbk, "a\nb\n\xC1\n", "line 3: the text is no longer GBK"},
             std::tuple{TextEncoding::Gbk, "\xEF\xBB\xBF\xC1\xBA\n",
                        "line 1: the text is no longer GBK"},
             // 支 in GBK, D6 A7, is a Hebrew point in UTF-8.
             std::tuple{TextEncoding::Gbk, "a\n\xD6\xA7\n",
                        "the text is UTF-8 throughout, no longer GBK"},
         }) {
        SCOPED_TRACE(said);
        PieceSource source(changed, 2);
        Utf8Source text(source, encoding);
        EXPECT_EQ(readAll(text), "failed: " + std::string(said) + std::string(kChanged));
    }
}

} // namespace
} // namespace tovrane
