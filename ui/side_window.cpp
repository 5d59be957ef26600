#include "ui/side_window.h"

#include "ui/shown_result.h"
#include "ui/utf8_text.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tovrane::ui {
namespace {

// Fields, result boxes and buttons stand with their neighbours of the same
// kind; the rest each on its own.
bool grouped(form::ElementKind kind)
{
    return kind == form::ElementKind::Field || kind == form::ElementKind::Result ||
           kind == form::ElementKind::Button;
}

std::vector<std::span<const form::SideElement>> groupsOf(std::span<const form::SideElement> all)
{
    std::vector<std::span<const form::SideElement>> groups;
    for (std::size_t first = 0; first < all.size();) {
        std::size_t end = first + 1;
        while (grouped(all[first].kind) && end < all.size() && all[end].kind == all[first].kind)
            ++end;
        groups.push_back(all.subspan(first, end - first));
        first = end;
    }
    return groups;
}

QPixmap drawn(const std::string& svg)
{
    QSvgRenderer renderer(QByteArray::fromStdString(svg));
    QPixmap picture(renderer.defaultSize());
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter);
    return picture;
}

} // namespace

SideWindow::SideWindow(const form::SideWindowRow& row, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , row_(row)
{
    // It closes with the main window rather than keeping the program open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setObjectName(QString::fromUtf8(row.name) + QStringLiteral("Window"));
    setWindowTitle(fromUtf8(row.title));
    resize(row.width, row.height);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    const auto groups = groupsOf(row.elements);
    for (std::size_t i = 0; i < groups.size(); ++i)
        addGroup(layout, groups[i], i + 1 == groups.size());
}

// The spare height goes to the table, or, without one, above the last row
// of buttons.
void SideWindow::addGroup(QBoxLayout* layout, std::span<const form::SideElement> group, bool last)
{
    switch (group.front().kind) {
    case form::ElementKind::Field:
        return layout->addLayout(createFields(group));
    case form::ElementKind::Result:
        return layout->addLayout(createResults(group));
    case form::ElementKind::Button:
        if (last && table_ == nullptr)
            layout->addStretch();
        return layout->addLayout(createButtons(group));
    case form::ElementKind::Table:
        return layout->addWidget(createTable(group.front()), 1);
    case form::ElementKind::Text:
        return layout->addWidget(createText(group.front()));
    case form::ElementKind::Drawing:
        return layout->addWidget(createDrawing(group.front()));
    }
}

QLayout* SideWindow::createFields(std::span<const form::SideElement> group)
{
    auto* inputs = new QFormLayout;
    for (const form::SideElement& element : group) {
        const char* name = element.name;
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromUtf8(name));
        fields_.emplace(name, edit);
        inputs->addRow(fromUtf8(form::fieldLabel(*findInputField(name))), edit);
        connect(edit, &QLineEdit::textEdited, this,
                [this, name](const QString& text) { emit inputEdited(name, text); });
    }
    return inputs;
}

QLayout* SideWindow::createResults(std::span<const form::SideElement> group)
{
    auto* results = new QFormLayout;
    for (const form::SideElement& element : group) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromUtf8(resultBoxName(element.box)));
        box->setReadOnly(true);
        results_.emplace(element.box, box);
        results->addRow(fromUtf8(element.text), box);
    }
    return results;
}

// A row of checks spans the window; the window's other commands stand at
// its right.
QLayout* SideWindow::createButtons(std::span<const form::SideElement> group)
{
    auto* buttons = new QHBoxLayout;
    if (group.front().action != form::ButtonAction::Check)
        buttons->addStretch();
    for (const form::SideElement& element : group)
        buttons->addWidget(createButton(element));
    return buttons;
}

QPushButton* SideWindow::createButton(const form::SideElement& element)
{
    auto* push = new QPushButton(fromUtf8(element.text), this);
    push->setObjectName(QString::fromUtf8(element.name));
    switch (element.action) {
    case form::ButtonAction::Check:
        checks_.push_back(push);
        connect(push, &QPushButton::clicked, this,
                [this, kind = element.check] { emit checkRequested(kind); });
        break;
    case form::ButtonAction::Save:
        connect(push, &QPushButton::clicked, this, &SideWindow::saveRequested);
        break;
    case form::ButtonAction::Working:
        connect(push, &QPushButton::clicked, this, &SideWindow::workingRequested);
        break;
    case form::ButtonAction::Hand:
        handing_.push_back(push);
        connect(push, &QPushButton::clicked, this,
                [this, into = element.into] { emit handed(into, handedText_); });
        break;
    }
    return push;
}

QWidget* SideWindow::createText(const form::SideElement& element)
{
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromUtf8(element.name));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText); // it repeats what was typed
    texts_.emplace(element.name, label);
    if (element.hiddenWhenEmpty)
        hiding_.push_back(label);
    return label;
}

QWidget* SideWindow::createDrawing(const form::SideElement& element)
{
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromUtf8(element.name));
    drawings_.emplace(element.name, label);
    return label;
}

QWidget* SideWindow::createTable(const form::SideElement& element)
{
    table_ = new QTableWidget(0, static_cast<int>(form::kTableHeadings.size()), this);
    table_->setObjectName(QString::fromUtf8(element.name));
    QStringList headings;
    for (const char* heading : form::kTableHeadings)
        headings << fromUtf8(heading);
    table_->setHorizontalHeaderLabels(headings);
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    table_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false);
    return table_;
}

void SideWindow::showInputs(const DesignInputs& inputs)
{
    for (const auto& [name, edit] : fields_) {
        const QString text = fromUtf8(inputs.*findInputField(name)->text);
        if (edit->text() != text) {
            const QSignalBlocker quiet(edit);
            edit->setText(text);
        }
    }
}

void SideWindow::showView(const form::SideView& view)
{
    const auto textOf = [&view](const std::string& name) {
        const auto text = view.texts.find(name);
        return text == view.texts.end() ? std::string() : text->second;
    };
    for (const auto& [name, label] : texts_)
        label->setText(fromUtf8(textOf(name)));
    for (QLabel* label : hiding_)
        label->setVisible(!label->text().isEmpty());
    for (const auto& [name, label] : drawings_)
        label->setPixmap(drawn(textOf(name)));
    if (table_)
        showLines(view.lines);
    handedText_ = fromUtf8(view.handed);
    for (QPushButton* hand : handing_)
        hand->setEnabled(!view.handed.empty());
}

void SideWindow::showLines(const std::vector<form::TableLine>& lines)
{
    table_->setRowCount(static_cast<int>(lines.size()));
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const form::TableLine& line = lines[row];
        const std::array<std::string, 3> cells{line.symbol, line.text, line.clause};
        for (std::size_t column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(fromUtf8(cells[column]));
            if (column == 0)
                item->setToolTip(fromUtf8(line.title));
            table_->setItem(static_cast<int>(row), static_cast<int>(column), item);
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
