// Between the two start-up measures: every text of the window, each a plain
// label in its face and size, with the window's fonts set up as it sets them
// and none of its controls. What this costs over bare_window is the cost of
// drawing the window's texts; what window_startup costs over this is the
// cost of its controls.

#include "shown_once.h"

#include "form/control_table.h"
#include "ui/chinese_fonts.h"
#include "ui/window_builder.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tovrane::ui::installChineseFontSubstitutes();
    QWidget window;
    window.setFixedSize(tovrane::ui::toPixels(tovrane::form::kClientWidth),
                        tovrane::ui::toPixels(tovrane::form::kClientHeight));
    for (const tovrane::form::ControlDescription& c : tovrane::form::controls()) {
        if (*c.text == '\0')
            continue;
        auto* label = new QLabel(QString::fromUtf8(c.text), &window);
        QFont font(QString::fromUtf8(c.font.face));
        font.setPointSizeF(c.font.points);
        font.setItalic(c.font.italic);
        label->setFont(font);
        label->setWordWrap(true);
        // Each where it stands within its frame; the frames are left out.
        label->setGeometry(tovrane::ui::toPixels(c.left), tovrane::ui::toPixels(c.top),
                           tovrane::ui::toPixels(c.width), tovrane::ui::toPixels(c.height));
    }
    new QuitWhenShown(&window);
    window.show();
    return QApplication::exec();
}
