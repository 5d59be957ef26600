#pragma once

// The program's texts are UTF-8 in standard strings and views; Qt's are
// QStrings.

#include <QString>

#include <string_view>

namespace tovrane::ui {

inline QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace tovrane::ui
