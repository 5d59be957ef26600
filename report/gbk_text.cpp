#include "report/gbk_text.h"

#include "form/gbk.h"

namespace tovrane {

std::variant<QByteArray, UnrepresentableCharacter> toGbk(const QString& text)
{
    // A lone surrogate has no character to encode.
    if (!text.isValidUtf16())
        return UnrepresentableCharacter{0xFFFD};
    auto encoded = form::toGbk(text.toStdString());
    if (auto* bytes = std::get_if<std::string>(&encoded))
        return QByteArray::fromStdString(*bytes);
    return UnrepresentableCharacter{std::get<form::UnrepresentableCharacter>(encoded).codePoint};
}

} // namespace tovrane
