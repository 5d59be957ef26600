#include "ui/design_window.h"

#include "form/design_texts.h"

#include "form/window_texts.h"
#include "ui/outdated_notice.h"
#include "ui/utf8_text.h"

#include <QHeaderView>
#include <QLabel>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tovrane::ui {
namespace {

QTableWidgetItem* cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

DesignWindow::DesignWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , outdated_(makeOutdatedNotice(this, form::kDesignOutdated))
    , summary_(new QLabel(this))
    , table_(new QTableWidget(0, static_cast<int>(form::kDesignColumns.size()), this))
    , note_(new QLabel(this))
{
    // It closes with the main window rather than keeping the program open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setObjectName(QStringLiteral("designWindow"));
    setWindowTitle(QStringLiteral("配箍设计"));
    resize(560, 520);
    summary_->setObjectName(QStringLiteral("summary"));
    summary_->setWordWrap(true);
    summary_->setTextFormat(Qt::PlainText); // warnings repeat what was typed
    note_->setObjectName(QStringLiteral("note"));
    note_->setWordWrap(true);
    table_->setObjectName(QStringLiteral("arrangements"));
    QStringList columns;
    for (const std::string_view column : form::kDesignColumns)
        columns << fromUtf8(column);
    table_->setHorizontalHeaderLabels(columns);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setTabKeyNavigation(false);

    connect(table_, &QTableWidget::cellDoubleClicked, this, [this] { chooseCurrentRow(); });
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        connect(new QShortcut(key, table_, nullptr, nullptr, Qt::WidgetShortcut),
                &QShortcut::activated, this, &DesignWindow::chooseCurrentRow);
    }
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(outdated_);
    layout->addWidget(summary_);
    layout->addWidget(table_);
    layout->addWidget(note_);
}

void DesignWindow::showDesign(CheckKind kind, const StirrupDesign& design)
{
    design_ = design;
    table_->setRowCount(0);
    note_->clear();
    summary_->setText(fromUtf8(form::designSummary(kind, design)));
    if (!design.warnings.empty()) {
        table_->hide();
        return;
    }
    // The selection starts on the lightest passing row.
    const std::optional<std::size_t> lightest = form::lightestRow(design);
    table_->setRowCount(static_cast<int>(design.arrangements.size()));
    for (std::size_t row = 0; row < design.arrangements.size(); ++row) {
        const auto cells = form::designRow(design.arrangements[row], row == lightest);
        for (std::size_t column = 0; column < cells.size(); ++column)
            table_->setItem(static_cast<int>(row), static_cast<int>(column),
                            cell(fromUtf8(cells[column])));
    }
    table_->show();
    table_->setCurrentCell(static_cast<int>(lightest.value_or(0)), 0);
    table_->setFocus();
}

void DesignWindow::chooseCurrentRow()
{
    const int row = table_->currentRow();
    if (row < 0 || row >= static_cast<int>(design_.arrangements.size()))
        return;
    const StirrupArrangement& arrangement = design_.arrangements[static_cast<std::size_t>(row)];
    if (!arrangement.s) {
        note_->setText(fromUtf8(form::noPassingSpacing(arrangement)));
        return;
    }
    note_->clear();
    emit arrangementChosen(arrangement.n, arrangement.d, *arrangement.s);
}

void DesignWindow::showOutdated(bool outdated)
{
    outdated_->setVisible(outdated);
}

} // namespace tovrane::ui
