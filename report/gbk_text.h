#pragma once

#include <QByteArray>
#include <QString>

#include <variant>

namespace tovrane {

// A character that code page 936 has no bytes for.
struct UnrepresentableCharacter {
    char32_t codePoint;
};

// The text in code page 936 (GBK) by the table the browser page shares: one
// byte for ASCII, two for Chinese characters and ρ. Nothing is substituted:
// a character without a GBK code gives the first such character instead.
std::variant<QByteArray, UnrepresentableCharacter> toGbk(const QString& text);

} // namespace tovrane
