#include "report/gbk_text.h"

#include <QList>
#include <QStringEncoder>

namespace tovrane {

std::variant<QByteArray, UnrepresentableCharacter> toGbk(const QString& text)
{
    QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
    Q_ASSERT(encoder.isValid()); // Qt's ICU converters provide GBK
    QByteArray bytes = encoder.encode(text);
    if (!encoder.hasError())
        return bytes;

    // Find the culprit one code point at a time, to name it to the user.
    for (const uint ucs4 : text.toUcs4()) {
        const auto codePoint = static_cast<char32_t>(ucs4);
        QStringEncoder single("GBK", QStringConverter::Flag::Stateless);
        const QString character = QString::fromUcs4(&codePoint, 1);
        const QByteArray ignored = single.encode(character);
        if (single.hasError())
            return UnrepresentableCharacter{codePoint};
    }
    return UnrepresentableCharacter{0xFFFD};
}

} // namespace tovrane
