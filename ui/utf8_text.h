#pragma once

// The program's texts are UTF-8 in standard strings and views; Qt's are
// QStrings.

#include <QString>

#include <string>
#include <string_view>

namespace tovrane::ui {

inline QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Half of a surrogate pair, as a broken paste leaves it, becomes U+FFFD (Qt
// would write "?"), so a text that cannot be encoded is refused where it is
// written, never changed into another.
inline std::string toUtf8(const QString& text)
{
    if (text.isValidUtf16())
        return text.toStdString();
    QString mended = text;
    for (qsizetype i = 0; i < mended.size(); ++i) {
        const QChar ch = mended.at(i);
        const bool pairs =
            ch.isHighSurrogate() && i + 1 < mended.size() && mended.at(i + 1).isLowSurrogate();
        if (pairs)
            ++i;
        else if (ch.isSurrogate())
            mended[i] = QChar::ReplacementCharacter;
    }
    return mended.toStdString();
}

} // namespace tovrane::ui
