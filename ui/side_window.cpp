#include "ui/side_window.h"

#include "form/beam_end.h"
#include "ui/shown_result.h"
#include "ui/utf8_text.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tovrane::ui {
namespace {

// The names the page gives the same elements: "torsionWindow",
// "torsionWorking", and "saveTorsion" with the window's name capitalised.
QString named(const form::SessionWindow& row, const char* after)
{
    return QString::fromUtf8(row.name) + QString::fromUtf8(after);
}

QString namedAfter(const char* before, const form::SessionWindow& row)
{
    QString name = QString::fromUtf8(row.name);
    name[0] = name[0].toUpper();
    return QString::fromUtf8(before) + name;
}

} // namespace

SideWindow::SideWindow(const form::SessionWindow& row, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , row_(row)
    , taken_(new QLabel(this))
{
    // It closes with the main window rather than keeping the program open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setObjectName(named(row, "Window"));
    setWindowTitle(fromUtf8(row.title));
    resize(520, 520);

    taken_->setObjectName(QStringLiteral("taken"));
    taken_->setWordWrap(true);
    taken_->setTextFormat(Qt::PlainText); // it repeats what was typed
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(taken_);
    layout->addLayout(createFields());
    layout->addLayout(createChecks());
    layout->addLayout(createResults());
    layout->addStretch();
    layout->addLayout(createCommands());
}

QLayout* SideWindow::createFields()
{
    auto* inputs = new QFormLayout;
    for (const char* name : row_.fields) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromUtf8(name));
        fields_.emplace(name, edit);
        inputs->addRow(fromUtf8(form::fieldLabel(*findInputField(name))), edit);
        connect(edit, &QLineEdit::textEdited, this,
                [this, name](const QString& text) { emit inputEdited(name, text); });
    }
    return inputs;
}

QLayout* SideWindow::createChecks()
{
    auto* buttons = new QHBoxLayout;
    for (const form::CheckButton& button : row_.checks) {
        auto* push = new QPushButton(fromUtf8(button.text), this);
        push->setObjectName(QString::fromUtf8(button.name));
        connect(push, &QPushButton::clicked, this,
                [this, kind = button.kind] { emit checkRequested(kind); });
        checks_.push_back(push);
        buttons->addWidget(push);
    }
    return buttons;
}

QLayout* SideWindow::createResults()
{
    auto* results = new QFormLayout;
    for (const form::WindowResult& result : row_.results) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromUtf8(resultBoxName(result.box)));
        box->setReadOnly(true);
        results_.emplace(result.box, box);
        results->addRow(fromUtf8(result.label), box);
    }
    return results;
}

QLayout* SideWindow::createCommands()
{
    auto* commands = new QHBoxLayout;
    auto* save = new QPushButton(fromUtf8(form::kSideWindowSave), this);
    save->setObjectName(namedAfter("save", row_));
    auto* working = new QPushButton(fromUtf8(form::kSideWindowWorking), this);
    working->setObjectName(named(row_, "Working"));
    connect(save, &QPushButton::clicked, this, &SideWindow::saveRequested);
    connect(working, &QPushButton::clicked, this, &SideWindow::workingRequested);
    commands->addStretch();
    commands->addWidget(save);
    commands->addWidget(working);
    return commands;
}

void SideWindow::showInputs(const DesignInputs& inputs)
{
    taken_->setText(fromUtf8(row_.taken(inputs)));
    for (const auto& [name, edit] : fields_) {
        const QString text = fromUtf8(inputs.*findInputField(name)->text);
        if (edit->text() != text) {
            const QSignalBlocker quiet(edit);
            edit->setText(text);
        }
    }
}

void SideWindow::showResults(const std::array<form::ShownResult, kResultBoxes>& results)
{
    for (const auto& [box, edit] : results_)
        paintResult(edit, results[static_cast<std::size_t>(box)]);
}

void SideWindow::offerChecks(const std::optional<std::string>& refusal)
{
    for (QPushButton* check : checks_) {
        check->setEnabled(!refusal);
        check->setToolTip(refusal ? fromUtf8(*refusal) : QString());
    }
}

} // namespace tovrane::ui
