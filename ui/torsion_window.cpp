#include "ui/torsion_window.h"

#include "form/beam_end.h"
#include "form/control_table.h"
#include "form/torsion_window.h"
#include "form/window_texts.h"
#include "ui/desktop_colours.h"
#include "ui/utf8_text.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tovrane::ui {

TorsionWindow::TorsionWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , taken_(new QLabel(this))
{
    // It closes with the main window rather than keeping the program open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setObjectName(QStringLiteral("torsionWindow"));
    setWindowTitle(fromUtf8(form::kTorsionTitle));
    resize(520, 520);

    taken_->setObjectName(QStringLiteral("taken"));
    taken_->setWordWrap(true);
    taken_->setTextFormat(Qt::PlainText); // it repeats what was typed

    auto* inputs = new QFormLayout;
    for (const char* name : form::kTorsionFields) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromUtf8(name));
        fields_.emplace(name, edit);
        inputs->addRow(fromUtf8(form::fieldLabel(*findInputField(name))), edit);
        connect(edit, &QLineEdit::textEdited, this,
                [this, name](const QString& text) { emit inputEdited(name, text); });
    }

    auto* buttons = new QHBoxLayout;
    for (const form::TorsionButton& button : form::kTorsionButtons) {
        auto* push = new QPushButton(fromUtf8(button.text), this);
        push->setObjectName(QString::fromUtf8(button.name));
        connect(push, &QPushButton::clicked, this,
                [this, kind = button.kind] { emit checkRequested(kind); });
        checks_.push_back(push);
        buttons->addWidget(push);
    }

    auto* results = new QFormLayout;
    for (const form::TorsionResult& result : form::kTorsionResults) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromUtf8(resultBoxName(result.box)));
        box->setReadOnly(true);
        results_.emplace(result.box, box);
        results->addRow(fromUtf8(result.label), box);
    }

    auto* commands = new QHBoxLayout;
    auto* save = new QPushButton(fromUtf8(form::kTorsionSave), this);
    save->setObjectName(QStringLiteral("saveTorsion"));
    auto* working = new QPushButton(fromUtf8(form::kTorsionWorking), this);
    working->setObjectName(QStringLiteral("torsionWorking"));
    connect(save, &QPushButton::clicked, this, &TorsionWindow::saveRequested);
    connect(working, &QPushButton::clicked, this, &TorsionWindow::workingRequested);
    commands->addStretch();
    commands->addWidget(save);
    commands->addWidget(working);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(taken_);
    layout->addLayout(inputs);
    layout->addLayout(buttons);
    layout->addLayout(results);
    layout->addStretch();
    layout->addLayout(commands);
}

void TorsionWindow::showInputs(const DesignInputs& inputs)
{
    taken_->setText(fromUtf8(form::takenFromMainWindow(inputs)));
    for (const auto& [name, edit] : fields_) {
        const QString text = fromUtf8(inputs.*findInputField(name)->text);
        if (edit->text() != text) {
            const QSignalBlocker quiet(edit);
            edit->setText(text);
        }
    }
}

void TorsionWindow::showResults(const std::array<form::ShownResult, kResultBoxes>& results)
{
    for (const auto& [box, edit] : results_) {
        const form::ShownResult& shown = results[static_cast<std::size_t>(box)];
        edit->setText(fromUtf8(shown.text));
        // A result a warning was about stays marked once its box has closed.
        setColour(edit, QPalette::Text,
                  shown.marked ? QColor::fromRgb(form::kMarkedResultColour)
                               : QApplication::palette(edit).text().color());
    }
}

void TorsionWindow::offerChecks(const std::optional<std::string>& refusal)
{
    for (QPushButton* check : checks_) {
        check->setEnabled(!refusal);
        check->setToolTip(refusal ? fromUtf8(*refusal) : QString());
    }
}

} // namespace tovrane::ui
