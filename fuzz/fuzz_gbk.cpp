// The GBK encoding of a report row: the bytes decode back to the line, or the
// character named as unrepresentable is in it.

#include "fuzz_input.h"
#include "report/gbk_text.h"
#include "report/report_file.h"

#include <QStringDecoder>

#include <cstdio>
#include <cstdlib>

using namespace tovrane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    ReportRow row;
    for (QString* field :
         {&row.vv, &row.fyv, &row.c, &row.b, &row.h, &row.a, &row.vu, &row.psv, &row.psvmin}) {
        const std::string text = input.text();
        *field = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    const QString line = ReportFile::dataLine(row);
    const auto encoded = toGbk(line);
    if (const auto* bytes = std::get_if<QByteArray>(&encoded)) {
        QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
        const QString decoded = decoder.decode(*bytes);
        FUZZ_ASSERT(!decoder.hasError());
        FUZZ_ASSERT(decoded == line);
    } else {
        const char32_t culprit = std::get<UnrepresentableCharacter>(encoded).codePoint;
        FUZZ_ASSERT(line.toUcs4().contains(static_cast<uint>(culprit)));
    }
    return 0;
}
