#include "ui/window_builder.h"

#include "form/control_table.h"
#include "ui/desktop_colours.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tovrane::ui {
namespace {

// The layout is the shared table's.
using namespace form;

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QFont fontFor(const FontDescription& description)
{
    QFont font(text(description.face));
    font.setPointSizeF(description.points);
    font.setItalic(description.italic);
    font.setWeight(QFont::Normal);
    return font;
}

QComboBox* createComboBox(const ControlDescription& c, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert); // typing adds no entry
    combo->setCompleter(nullptr);                // and is never completed to one
    for (const ListDescription& list : lists()) {
        if (qstrcmp(list.comboBox, c.name) != 0)
            continue;
        for (const char* entry : list.entries)
            combo->addItem(text(entry));
    }
    combo->setCurrentIndex(combo->findText(text(c.text)));
    combo->setEditText(text(c.text));
    return combo;
}

QWidget* createControl(const ControlDescription& c, QWidget* parent)
{
    switch (c.kind) {
    case ControlKind::Frame:
        return new QGroupBox(text(c.text), parent);
    case ControlKind::Label: {
        auto* label = new QLabel(text(c.text), parent);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::TextBox:
        return new QLineEdit(parent);
    case ControlKind::ResultBox: {
        // Read-only, yet it takes the focus so a value can be selected and copied.
        auto* box = new QLineEdit(parent);
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::StrongFocus);
        return box;
    }
    case ControlKind::ComboBox:
        return createComboBox(c, parent);
    case ControlKind::PushButton: {
        auto* button = new QPushButton(text(c.text), parent);
        button->setAutoDefault(false);
        return button;
    }
    }
    return nullptr;
}

QRect pixelRect(int left, int top, int width, int height)
{
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}

} // namespace

int toPixels(int twips)
{
    return qRound(static_cast<double>(twips) / kTwipsPerPixel);
}

ControlMap buildControls(QWidget* form)
{
    ControlMap byName{{text(kWindowName), form}};

    for (const ControlDescription& c : controls()) {
        QWidget* widget = createControl(c, byName.value(text(c.parent)));
        widget->setObjectName(text(c.name));
        widget->setGeometry(pixelRect(c.left, c.top, c.width, c.height));
        widget->setFont(fontFor(c.font));
        if (*c.tooltip)
            widget->setToolTip(text(c.tooltip));
        if (c.textColour != kStandardColour) {
            setColour(widget, QPalette::WindowText, QColor::fromRgb(c.textColour));
        } else if (qobject_cast<QGroupBox*>(widget->parentWidget())) {
            // A frame's caption colour is its palette's, which its labels
            // would take too; they keep the standard colour instead. (A
            // palette is far cheaper to start than a style sheet.)
            setColour(widget, QPalette::WindowText,
                      QApplication::palette(widget).windowText().color());
        }
        if (c.background != kStandardColour)
            setColour(widget, QPalette::Window, QColor::fromRgb(c.background));
        byName.insert(widget->objectName(), widget);
    }

    for (const LineDescription& line : lines()) {
        // A one-pixel line is a widget one pixel thick, filled with its colour.
        auto* widget = new QWidget(byName.value(text(line.parent)));
        widget->setObjectName(text(line.name));
        const int x = toPixels(qMin(line.x1, line.x2));
        const int y = toPixels(qMin(line.y1, line.y2));
        widget->setGeometry(x, y, toPixels(qAbs(line.x2 - line.x1)) + 1,
                            toPixels(qAbs(line.y2 - line.y1)) + 1);
        setColour(widget, QPalette::Window,
                  line.colour == LineColour::Red ? QColor::fromRgb(kRed) : threeDLightColour());
    }

    const auto order = tabOrder();
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(byName.value(text(order[i - 1])), byName.value(text(order[i])));
    return byName;
}

} // namespace tovrane::ui
