// The GBK encoding of a report row: the bytes decode back to the line, or the
// character named as unrepresentable is in it (a byte that is not UTF-8 as
// U+FFFD).

#include "form/gbk.h"
#include "form/report_text.h"
#include "fuzz_input.h"

#include <QList>
#include <QString>
#include <QStringDecoder>

#include <cstdio>
#include <cstdlib>

using namespace tovrane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    form::ReportRow row;
    for (std::string* field :
         {&row.vv, &row.fyv, &row.c, &row.b, &row.h, &row.a, &row.vu, &row.psv, &row.psvmin})
        *field = input.text();
    const std::string line = form::reportDataLine(row);
    const auto encoded = form::toGbk(line);
    if (const auto* bytes = std::get_if<std::string>(&encoded)) {
        QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
        const QString decoded =
            decoder.decode(QByteArrayView(bytes->data(), static_cast<qsizetype>(bytes->size())));
        FUZZ_ASSERT(!decoder.hasError());
        FUZZ_ASSERT(decoded == QString::fromStdString(line));
    } else {
        const char32_t culprit = std::get<form::UnrepresentableCharacter>(encoded).codePoint;
        FUZZ_ASSERT(QString::fromStdString(line).toUcs4().contains(static_cast<uint>(culprit)));
    }
    return 0;
}
