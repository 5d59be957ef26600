// GBK both ways. A report row's bytes decode back to the line, by Qt's
// converter and by the decoder the front ends read files with, or the
// character named as unrepresentable is in it (a byte that is not UTF-8 as
// U+FFFD); and whatever bytes the decoder takes, whole or in pieces of any
// size, Qt's converter reads as the same text.

#include "form/report_text.h"
#include "fuzz_input.h"
#include "records/gbk.h"

#include <QList>
#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

using namespace tovrane;

namespace {

// The bytes in UTF-8, given to the decoder in pieces of the given size; none
// when it refuses them or is left with a character begun.
std::optional<std::string> decoded(std::string_view bytes, std::size_t piece)
{
    GbkDecoder decoder;
    std::string utf8;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        const std::string_view part = bytes.substr(at, piece);
        if (decoder.decode(part, &utf8) < part.size())
            return std::nullopt;
    }
    if (!decoder.atBoundary())
        return std::nullopt;
    return utf8;
}

QString qtDecoded(std::string_view bytes, bool& failed)
{
    QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
    const QString text =
        decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    failed = decoder.hasError();
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view raw(reinterpret_cast<const char*>(data), size);
    fuzz::FuzzInput input(data, size);
    form::ReportRow row;
    for (std::string* field :
         {&row.vv, &row.fyv, &row.c, &row.b, &row.h, &row.a, &row.vu, &row.psv, &row.psvmin})
        *field = input.text();
    const std::string line = form::reportDataLine(row);
    const auto encoded = toGbk(line);
    if (const auto* bytes = std::get_if<std::string>(&encoded)) {
        bool failed = false;
        FUZZ_ASSERT(qtDecoded(*bytes, failed) == QString::fromStdString(line));
        FUZZ_ASSERT(!failed);
        FUZZ_ASSERT(decoded(*bytes, bytes->size() + 1) == line);
    } else {
        const char32_t culprit = std::get<UnrepresentableCharacter>(encoded).codePoint;
        FUZZ_ASSERT(QString::fromStdString(line).toUcs4().contains(static_cast<uint>(culprit)));
    }

    // The fuzzer's bytes as a file's.
    if (const std::optional<std::string> whole = decoded(raw, raw.size() + 1)) {
        bool failed = false;
        FUZZ_ASSERT(qtDecoded(raw, failed) == QString::fromStdString(*whole));
        FUZZ_ASSERT(!failed);
        const std::size_t piece = 1 + (raw.empty() ? 0 : static_cast<unsigned char>(raw[0]) % 7);
        FUZZ_ASSERT(decoded(raw, piece) == whole);
    }
    return 0;
}
