#include "ui/outdated_notice.h"

#include "form/control_table.h"
#include "ui/desktop_colours.h"

#include <QLabel>

namespace tovrane::ui {

QLabel* makeOutdatedNotice(QWidget* parent, std::string_view text)
{
    auto* notice =
        new QLabel(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), parent);
    notice->setObjectName(QStringLiteral("outdated"));
    notice->setWordWrap(true);
    setColour(notice, QPalette::WindowText, QColor::fromRgb(form::kMarkedResultColour));
    notice->hide();
    return notice;
}

} // namespace tovrane::ui
