#include "ui/outdated_notice.h"

#include "form/control_table.h"
#include "ui/desktop_colours.h"
#include "ui/utf8_text.h"

#include <QLabel>

namespace tovrane::ui {

QLabel* makeOutdatedNotice(QWidget* parent, std::string_view text)
{
    auto* notice = new QLabel(fromUtf8(text), parent);
    notice->setObjectName(QStringLiteral("outdated"));
    notice->setWordWrap(true);
    setColour(notice, QPalette::WindowText, QColor::fromRgb(form::kMarkedResultColour));
    notice->hide();
    return notice;
}

} // namespace tovrane::ui
