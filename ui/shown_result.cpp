#include "ui/shown_result.h"

#include "form/control_table.h"
#include "ui/desktop_colours.h"
#include "ui/utf8_text.h"

#include <QApplication>
#include <QLineEdit>

namespace tovrane::ui {

void paintResult(QLineEdit* box, const form::ShownResult& shown)
{
    box->setText(fromUtf8(shown.text));
    setColour(box, QPalette::Text,
              shown.marked ? QColor::fromRgb(form::kMarkedResultColour)
                           : QApplication::palette(box).text().color());
}

} // namespace tovrane::ui
