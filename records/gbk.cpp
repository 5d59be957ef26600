/*
 * Converts between UTF-8 and GBK using the sorted runs in kRuns. toGbk finds each code point's run
 * by binary search over the runs. GbkDecoder instead looks characters up in a flat table that is
 * built from the same runs the first time anything is decoded. The decoder keeps a pending lead
 * byte between calls, so a pair split across two pieces is finished on the next call. nextNonAscii
 * lets decoding skip ASCII stretches eight bytes at a time.
 */
#include "records/gbk.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>

namespace tovrane {
namespace {

// Made from Qt's GBK converter by the GBK test (TOVRANE_UPDATE_GBK_TABLE=1).
constexpr GbkRun kRuns[] = {
#include "records/gbk_table.inc"
};

// The next code point of valid UTF-8 at `at`, moving past it; U+FFFD for a
// byte that does not start one.
char32_t nextCodePoint(std::string_view text, std::size_t& at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // The lead byte gives the length, for example 0xE4 gives 3. 0xC0, 0xC1 and 0xF5 and above get
    // 0, since they could only begin overlong or out-of-range forms.
    int length = lead < 0x80                   ? 1
                 : lead >= 0xC2 && lead < 0xE0 ? 2
                 : lead >= 0xE0 && lead < 0xF0 ? 3
                 : lead >= 0xF0 && lead < 0xF5 ? 4
                                               : 0;
    if (length == 0 || at + static_cast<std::size_t>(length) > text.size()) {
        ++at;
        return 0xFFFD;
    }
    // The lead's payload bits: for length 3, 0x7F >> 3 = 0x0F keeps its low four bits.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at + static_cast<std::size_t>(i));
        if ((next & 0xC0) != 0x80) {
            // Only the lead is skipped, so the bad byte is tried again as the start of the next
            // character.
            ++at;
            return 0xFFFD;
        }
        code = (code << 6) | (next & 0x3F);
    }
    // The smallest code point each length may encode. For example, E0 80 80 gives 0, which is
    // below 0x800 and so is refused as overlong.
    constexpr std::array<char32_t, 5> kLeast{0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[static_cast<std::size_t>(length)] || code > 0x10FFFF ||
        (code >= 0xD800 && code < 0xE000)) {
        ++at;
        return 0xFFFD;
    }
    at += static_cast<std::size_t>(length);
    return code;
}

// A pair's place among every lead byte (0x81 to 0xFE) and trail byte
// (0x40 to 0xFE but 0x7F).
constexpr unsigned kFirstLead = 0x81;
constexpr unsigned kLastLead = 0xFE;
constexpr unsigned kFirstTrail = 0x40;
// There are 0xBF = 191 slots per lead, one for each trail from 0x40 to 0xFE. The slot for 0x7F
// stays 0.
constexpr unsigned kTrails = 0xFF - kFirstTrail;

bool isLead(unsigned char byte)
{
    return byte >= kFirstLead && byte <= kLastLead;
}

bool isTrail(unsigned char byte)
{
    return byte >= kFirstTrail && byte != 0x7F && byte != 0xFF;
}

// The runs read the other way: the code point of each byte above ASCII that
// stands alone (the euro sign's) and of each pair, 0 where the code page has
// none.
struct DecodingTable {
    std::array<char16_t, 0x80> single{};
    std::array<char16_t, (kLastLead - kFirstLead + 1) * kTrails> pairs{};

    char16_t pair(unsigned char lead, unsigned char trail) const
    {
        // A byte that cannot be a trail gives 0, which makes decode stop at it.
        return isTrail(trail) ? pairs[(lead - kFirstLead) * kTrails + (trail - kFirstTrail)] : 0;
    }
};

// Made once, when first decoding.
const DecodingTable& decodingTable()
{
    // The static is built once, even with concurrent first callers. The table (126 × 191 pairs)
    // lives on the heap instead of the stack.
    static const auto table = [] {
        auto made = std::make_unique<DecodingTable>();
        for (const GbkRun& run : kRuns) {
            for (unsigned i = 0; i < run.count; ++i) {
                const unsigned code = run.gbk + i;
                const auto lead = static_cast<unsigned char>(code >> 8);
                const auto trail = static_cast<unsigned char>(code & 0xFF);
                const auto point = static_cast<char16_t>(run.first + i);
                // Only codes 0x80 and 0xFF pass here, since every other byte above ASCII is a
                // lead.
                if (code >= 0x80 && code < 0x100 && !isLead(trail))
                    made->single[code - 0x80] = point;
                else if (isLead(lead) && isTrail(trail))
                    made->pairs[(lead - kFirstLead) * kTrails + (trail - kFirstTrail)] = point;
            }
        }
        return made;
    }();
    return *table;
}

void appendUtf8(std::string& out, char32_t code)
{
    // The code is always a char16_t from the table, so two or three bytes are enough. For example,
    // U+4E2D becomes E4 B8 AD.
    if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    }
    out += static_cast<char>(0x80 | (code & 0x3F));
}

} // namespace

std::size_t nextNonAscii(std::string_view piece, std::size_t at)
{
    // memcpy reads eight bytes with no alignment needed. A set high bit in any byte ends the fast
    // loop, and the byte loop then finds its exact place.
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    for (; at + 8 <= piece.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, piece.data() + at, sizeof word);
        if (word & kHighBits)
            break;
    }
    while (at < piece.size() && static_cast<unsigned char>(piece[at]) < 0x80)
        ++at;
    return at;
}

std::size_t GbkDecoder::decode(std::string_view piece, std::string* utf8)
{
    const DecodingTable& table = decodingTable();
    std::size_t at = 0;
    while (at < piece.size()) {
        const auto byte = static_cast<unsigned char>(piece[at]);
        // Only when no lead is pending: after a lead, a byte from 0x40 to 0x7E is its trail, not
        // ASCII.
        if (byte < 0x80 && lead_ == 0) { // ASCII, as it is, as far as it goes
            const std::size_t from = at;
            at = nextNonAscii(piece, at);
            if (utf8)
                utf8->append(piece.substr(from, at - from));
            continue;
        }
        char16_t code = 0;
        if (lead_ != 0) {
            code = table.pair(lead_, byte);
            lead_ = 0;
        } else if (isLead(byte)) {
            lead_ = byte;
            ++at;
            continue;
        } else {
            code = table.single[byte - 0x80];
        }
        // The failing byte's place. For a bad pair this is the trail's place, and lead_ is already
        // cleared.
        if (code == 0)
            return at;
        if (utf8)
            appendUtf8(*utf8, code);
        ++at;
    }
    return piece.size();
}

std::variant<std::string, UnrepresentableCharacter> toGbk(std::string_view utf8)
{
    std::string bytes;
    bytes.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t code = nextCodePoint(utf8, at);
        if (code < 0x80) {
            bytes += static_cast<char>(code);
            continue;
        }
        // The last run that starts at or before the code point.
        const auto after = std::ranges::upper_bound(
            kRuns, code, {}, [](const GbkRun& run) { return static_cast<char32_t>(run.first); });
        // No run starts above 0xFFFF. A code past its run's count falls in a gap between runs.
        if (code > 0xFFFF || after == std::begin(kRuns) ||
            code >= static_cast<char32_t>(std::prev(after)->first) + std::prev(after)->count)
            return UnrepresentableCharacter{code};
        const GbkRun& run = *std::prev(after);
        const unsigned gbk = run.gbk + (code - run.first);
        // A two-byte code is written lead byte first, so 0xD6D0 becomes D6 D0.
        if (gbk > 0xFF)
            bytes += static_cast<char>(gbk >> 8);
        bytes += static_cast<char>(gbk & 0xFF);
    }
    return bytes;
}

} // namespace tovrane
