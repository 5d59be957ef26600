#include "ui/chinese_fonts.h"

#include <QFont>
#include <QStringList>

#include <mutex>

namespace tovrane::ui {

void installChineseFontSubstitutes()
{
    static std::once_flag once;
    std::call_once(once, [] {
        QFont::insertSubstitutions(QStringLiteral("宋体"),
                                   {QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN"),
                                    QStringLiteral("Noto Serif CJK SC")});
        QFont::insertSubstitutions(QStringLiteral("楷体_GB2312"),
                                   {QStringLiteral("KaiTi"), QStringLiteral("AR PL UKai CN"),
                                    QStringLiteral("AR PL UMing CN")});
    });
}

} // namespace tovrane::ui
