#include "ui/window_controls.h"

#include "form/session_windows.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace tovrane::ui {
namespace {

template <class Widget> Widget* take(const ControlMap& controls, const char* name)
{
    auto* widget = qobject_cast<Widget*>(controls.value(QString::fromLatin1(name)));
    if (!widget)
        qFatal("form1 has no control \"%s\" of kind %s", name,
               Widget::staticMetaObject.className());
    return widget;
}

// The lists among the inputs, by field name.
constexpr std::array<std::pair<std::string_view, QComboBox * InputControls::*>, 13> kLists{{
    {"fyv", &InputControls::fyv},
    {"c", &InputControls::c},
    {"b", &InputControls::b},
    {"h", &InputControls::h},
    {"a", &InputControls::a},
    {"hf", &InputControls::hf},
    {"hff", &InputControls::hff},
    {"n", &InputControls::n},
    {"d", &InputControls::d},
    {"s", &InputControls::s},
    {"asb", &InputControls::asb},
    {"sb", &InputControls::sb},
    {"aa", &InputControls::aa},
}};

QComboBox* listOf(const InputControls& inputs, std::string_view field)
{
    for (const auto& [name, list] : kLists) {
        if (name == field)
            return inputs.*list;
    }
    qFatal("no input field \"%.*s\"", static_cast<int>(field.size()), field.data());
}

} // namespace

QComboBox* InputControls::list(std::string_view field) const
{
    return listOf(*this, field);
}

QString InputControls::text(std::string_view field) const
{
    return field == "vv" ? vv->text() : listOf(*this, field)->currentText();
}

void InputControls::setText(std::string_view field, const QString& text) const
{
    if (field == "vv")
        vv->setText(text);
    else
        listOf(*this, field)->setEditText(text);
}

WindowControls takeControls(const ControlMap& controls)
{
    WindowControls taken;
    taken.inputs.vv = take<QLineEdit>(controls, "vv");
    for (const auto& [name, list] : kLists)
        taken.inputs.*list = take<QComboBox>(controls, std::string(name).c_str());
    const form::SessionWindow& main = form::sessionWindow(form::WindowId::Main);
    for (const form::CheckButton& button : main.checks)
        taken.checks.buttons.emplace_back(button.kind, take<QPushButton>(controls, button.name));
    for (const form::WindowResult& result : main.results)
        taken.checks.results.emplace_back(
            result.box, take<QLineEdit>(controls, std::string(resultBoxName(result.box)).c_str()));
    taken.buttons = {
        take<QPushButton>(controls, "Command10"), take<QPushButton>(controls, "Command11"),
        take<QPushButton>(controls, "Command12"), take<QPushButton>(controls, "Command13")};
    taken.clock = take<QLabel>(controls, "lbt");
    return taken;
}

} // namespace tovrane::ui
