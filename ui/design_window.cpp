#include "ui/design_window.h"

#include <algorithm>

#include <QHeaderView>
#include <QLabel>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tovrane::ui {
namespace {

QString checkTitle(CheckKind kind)
{
    return QString::fromUtf8(checkKindTitle(kind));
}

// One sentence for the warning that stops the design: the reason the
// engineer acts on, not the check's own words.
QString whyNoDesign(const std::vector<CheckStep>& warnings)
{
    const auto has = [&](WarningId id) {
        return std::ranges::any_of(warnings, [id](const CheckStep& step) { return step.id == id; });
    };
    if (has(WarningId::EmptyV))
        return QStringLiteral("请先在主窗口输入剪力设计值 V，再进行配箍设计。");
    if (has(WarningId::Section))
        return QStringLiteral("截面尺寸不满足截面限制条件，增加箍筋无济于事，"
                              "请先加大截面或提高混凝土强度等级。");
    if (has(WarningId::Detailing))
        return QStringLiteral(
            "V 不大于混凝土承担的剪力 Vc，按构造要求配置箍筋即可，不需按计算配箍。");
    // The inputs cannot be taken: the check's warning says which and why.
    return QStringLiteral("输入有误，无法进行配箍设计。") +
           QString::fromStdString(warnings.front().text);
}

QTableWidgetItem* cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

DesignWindow::DesignWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , summary_(new QLabel(this))
    , table_(new QTableWidget(0, 3, this))
    , note_(new QLabel(this))
{
    // It closes with the main window rather than keeping the program open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setObjectName(QStringLiteral("designWindow"));
    setWindowTitle(QStringLiteral("配箍设计"));
    resize(420, 480);
    summary_->setObjectName(QStringLiteral("summary"));
    summary_->setWordWrap(true);
    summary_->setTextFormat(Qt::PlainText); // warnings repeat what was typed
    note_->setObjectName(QStringLiteral("note"));
    note_->setWordWrap(true);
    table_->setObjectName(QStringLiteral("arrangements"));
    table_->setHorizontalHeaderLabels({QStringLiteral("肢数 n"), QStringLiteral("直径 d (mm)"),
                                       QStringLiteral("最大间距 s (mm)")});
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
    layout->addWidget(summary_);
    layout->addWidget(table_);
    layout->addWidget(note_);
}

void DesignWindow::showDesign(CheckKind kind, const StirrupDesign& design)
{
    design_ = design;
    table_->setRowCount(0);
    note_->clear();
    if (!design.warnings.empty()) {
        summary_->setText(checkTitle(kind) + QStringLiteral("：") + whyNoDesign(design.warnings));
        table_->hide();
        return;
    }
    QString summary = checkTitle(kind) + QStringLiteral("：所需 Asv/s = %1 mm²/mm。选一行按 Enter，"
                                                        "其 n、d、s 即填入主窗口。")
                                             .arg(QString::fromStdString(design.requiredText));
    if (!design.detailingRulesApplied)
        summary +=
            QStringLiteral("\n本规范的验算不含箍筋最大间距与最小直径的构造要求，表中未核对。");
    summary_->setText(summary);
    table_->setRowCount(static_cast<int>(design.arrangements.size()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        const StirrupArrangement& arrangement = design.arrangements[static_cast<std::size_t>(row)];
        table_->setItem(row, 0, cell(QString::number(arrangement.n)));
        table_->setItem(row, 1, cell(QString::number(arrangement.d)));
        table_->setItem(
            row, 2,
            cell(arrangement.s ? QString::number(*arrangement.s) : QStringLiteral("—（不满足）")));
    }
    table_->show();
    table_->setCurrentCell(0, 0);
    table_->setFocus();
}

void DesignWindow::chooseCurrentRow()
{
    const int row = table_->currentRow();
    if (row < 0 || row >= static_cast<int>(design_.arrangements.size()))
        return;
    const StirrupArrangement& arrangement = design_.arrangements[static_cast<std::size_t>(row)];
    if (!arrangement.s) {
        note_->setText(QStringLiteral("%1 肢直径 %2 mm 的箍筋即使间距取 %3 mm 也不满足验算，"
                                      "请选较粗的直径或较多的肢数。")
                           .arg(arrangement.n)
                           .arg(arrangement.d)
                           .arg(kDesignSpacingMin));
        return;
    }
    note_->clear();
    emit arrangementChosen(arrangement.n, arrangement.d, *arrangement.s);
}

} // namespace tovrane::ui
