#include "records/text_encoding.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace tovrane {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Counted eight bytes at a time, as each read's are: a file's bytes are
// counted in both passes, and a byte at a time would cost as much as
// checking their encoding.
std::size_t lineBreaksIn(std::string_view text)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kLow = 0x7F7F7F7F7F7F7F7Fu;
    constexpr std::uint64_t kLineBreaks = 0x0A0A0A0A0A0A0A0Au;
    std::size_t count = 0;
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + at, sizeof word);
        word ^= kLineBreaks; // a line break's byte is now 0
        // The high bit of each byte that is not 0, carrying into no other;
        // then a 1 in each byte that is, summed into the top byte.
        const std::uint64_t nonZero = (((word & kLow) + kLow) | word) & ~kLow;
        count += static_cast<std::size_t>((((~nonZero & ~kLow) >> 7) * kOnes) >> 56);
    }
    return count + static_cast<std::size_t>(std::count(text.begin() + at, text.end(), '\n'));
}

} // namespace

std::size_t Utf8Check::check(std::string_view piece)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(piece.data());
    const std::size_t size = piece.size();
    std::size_t at = 0;
    // The continuation bytes still to come, of a character begun before.
    const auto continued = [&] {
        for (; pending_ > 0 && at < size; ++at) {
            if (bytes[at] < low_ || bytes[at] > high_)
                return false;
            --pending_;
            low_ = 0x80;
            high_ = 0xBF;
        }
        return true;
    };
    if (!continued())
        return at;
    while (at < size) {
        at = nextNonAscii(piece, at);
        // Chinese characters whole in the piece, as most of a file's
        // non-ASCII bytes are: three bytes at a time.
        while (at + 2 < size && bytes[at] >= 0xE1 && bytes[at] <= 0xEF && bytes[at] != 0xED &&
               (bytes[at + 1] & 0xC0) == 0x80 && (bytes[at + 2] & 0xC0) == 0x80)
            at += 3;
        if (at == size || bytes[at] < 0x80)
            continue;
        // A lead byte: how many follow, and the range of the first of them
        // (no overlong forms, no surrogates, nothing past U+10FFFF).
        const unsigned char lead = bytes[at];
        low_ = 0x80;
        high_ = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            pending_ = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            pending_ = 2;
            if (lead == 0xE0)
                low_ = 0xA0;
            if (lead == 0xED)
                high_ = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            pending_ = 3;
            if (lead == 0xF0)
                low_ = 0x90;
            if (lead == 0xF4)
                high_ = 0x8F;
        } else {
            return at;
        }
        ++at;
        if (!continued())
            return at;
    }
    return size;
}

std::size_t EncodingWatch::read(char* data, std::size_t size)
{
    const std::size_t count = source_.read(data, size);
    failure_ = source_.failure();
    watch({data, count});
    return count;
}

bool EncodingWatch::rewind()
{
    utf8_ = {};
    gbk_ = {};
    head_.clear();
    lineBreaks_ = 0;
    utf8Broken_ = 0;
    gbkBroken_ = 0;
    const bool rewound = source_.rewind();
    failure_ = source_.failure();
    return rewound;
}

bool EncodingWatch::readRest()
{
    std::string piece(64 << 10, '\0');
    while (read(piece.data(), piece.size()) > 0) {
    }
    return failure_.empty();
}

void EncodingWatch::watch(std::string_view piece)
{
    if (head_.size() < kByteOrderMark.size())
        head_ += piece.substr(0, kByteOrderMark.size() - head_.size());
    // The line of a byte that breaks an encoding: the line breaks before it.
    const auto lineAt = [&](std::size_t at) {
        return 1 + lineBreaks_ + lineBreaksIn(piece.substr(0, at));
    };
    if (utf8Broken_ == 0) {
        if (const std::size_t at = utf8_.check(piece); at < piece.size())
            utf8Broken_ = lineAt(at);
    }
    if (gbkBroken_ == 0) {
        if (const std::size_t at = gbk_.decode(piece, nullptr); at < piece.size())
            gbkBroken_ = lineAt(at);
    }
    // Once both have broken, no line is needed any more.
    if (utf8Broken_ == 0 || gbkBroken_ == 0)
        lineBreaks_ += lineBreaksIn(piece);
}

std::size_t EncodingWatch::brokenOn(TextEncoding encoding) const
{
    const bool utf8 = encoding == TextEncoding::Utf8;
    if (const std::size_t line = utf8 ? utf8Broken_ : gbkBroken_)
        return line;
    const bool begun = utf8 ? !utf8_.atBoundary() : !gbk_.atBoundary();
    return begun ? 1 + lineBreaks_ : 0;
}

std::variant<TextEncoding, EncodingProblem> EncodingWatch::verdict() const
{
    const std::size_t utf8Broken = brokenOn(TextEncoding::Utf8);
    const std::size_t gbkBroken = brokenOn(TextEncoding::Gbk);
    if (utf8Broken == 0)
        return TextEncoding::Utf8;
    if (head_ == kByteOrderMark)
        return EncodingProblem{EncodingProblem::Kind::MarkedButNotUtf8, utf8Broken};
    if (gbkBroken == 0)
        return TextEncoding::Gbk;
    return EncodingProblem{EncodingProblem::Kind::Neither, std::max(utf8Broken, gbkBroken)};
}

std::variant<TextEncoding, EncodingProblem> encodingOf(std::string_view bytes)
{
    MemorySource source(bytes);
    EncodingWatch watch(source);
    watch.readRest();
    return watch.verdict();
}

std::variant<DecodedText, EncodingProblem> decodeText(std::string_view bytes)
{
    const auto encoding = encodingOf(bytes);
    if (const auto* problem = std::get_if<EncodingProblem>(&encoding))
        return *problem;
    if (std::get<TextEncoding>(encoding) == TextEncoding::Utf8)
        return DecodedText{std::string(bytes), TextEncoding::Utf8};
    DecodedText text{{}, TextEncoding::Gbk};
    GbkDecoder().decode(bytes, &text.utf8);
    return text;
}

std::string Utf8Source::changedAt(std::size_t line) const
{
    return "line " + std::to_string(line) + ": the text is no longer " +
           (encoding_ == TextEncoding::Utf8 ? "UTF-8" : "GBK") +
           " (the input changed while it was read)";
}

bool Utf8Source::holds(std::string_view piece)
{
    std::size_t at = 0;
    if (encoding_ == TextEncoding::Utf8) {
        at = utf8_.check(piece);
    } else {
        at = gbk_.decode(piece, &decoded_);
        if (head_.size() < kByteOrderMark.size())
            head_ += piece.substr(0, kByteOrderMark.size() - head_.size());
        if (!utf8Broken_)
            utf8Broken_ = utf8_.check(piece) < piece.size();
    }
    if (at < piece.size()) {
        failure_ = changedAt(1 + lineBreaks_ + lineBreaksIn(piece.substr(0, at)));
        return false;
    }
    lineBreaks_ += lineBreaksIn(piece);
    return true;
}

void Utf8Source::end()
{
    failure_ = source_.failure();
    if (!failure_.empty())
        return;
    const bool begun = encoding_ == TextEncoding::Utf8 ? !utf8_.atBoundary() : !gbk_.atBoundary();
    if (begun)
        failure_ = changedAt(1 + lineBreaks_);
    else if (encoding_ == TextEncoding::Gbk && head_ == kByteOrderMark)
        failure_ = changedAt(1);
    else if (encoding_ == TextEncoding::Gbk && !utf8Broken_ && utf8_.atBoundary())
        failure_ =
            "the text is UTF-8 throughout, no longer GBK (the input changed while it was read)";
}

std::size_t Utf8Source::read(char* data, std::size_t size)
{
    if (!failure_.empty())
        return 0;
    if (encoding_ == TextEncoding::Utf8) {
        const std::size_t count = source_.read(data, size);
        if (count == 0)
            end();
        return count > 0 && holds({data, count}) ? count : 0;
    }
    // GBK gives at most three bytes of UTF-8 for two (a character of two
    // bytes) or one (the euro sign): what does not fit waits for the next read.
    while (taken_ == decoded_.size()) {
        decoded_.clear();
        taken_ = 0;
        raw_.resize(std::max<std::size_t>(size, 4096));
        const std::size_t count = source_.read(raw_.data(), raw_.size());
        if (count == 0) {
            end();
            return 0;
        }
        if (!holds({raw_.data(), count}))
            return 0;
    }
    const std::size_t count = std::min(size, decoded_.size() - taken_);
    std::memcpy(data, decoded_.data() + taken_, count);
    taken_ += count;
    return count;
}

bool Utf8Source::rewind()
{
    utf8_ = {};
    gbk_ = {};
    utf8Broken_ = false;
    head_.clear();
    lineBreaks_ = 0;
    decoded_.clear();
    taken_ = 0;
    const bool rewound = source_.rewind();
    failure_ = source_.failure();
    return rewound;
}

} // namespace tovrane
