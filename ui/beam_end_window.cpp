#include "ui/beam_end_window.h"

#include "ui/utf8_text.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tovrane::ui {

BeamEndWindow::BeamEndWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , notice_(new QLabel(this))
    , lines_(new QTableWidget(0, 3, this))
    , notes_(new QLabel(this))
    , putVb_(new QPushButton(fromUtf8(form::kPutVbIntoV), this))
{
    // It closes with the main window rather than keeping the program open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setObjectName(QStringLiteral("beamEndWindow"));
    setWindowTitle(fromUtf8(form::kBeamEndTitle));
    resize(680, 640);

    auto* form = new QFormLayout;
    for (const char* name : form::kBeamEndFields) {
        const InputField field = *findInputField(name);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromUtf8(name));
        fields_.emplace(name, edit);
        form->addRow(fromUtf8(form::fieldLabel(field)), edit);
        connect(edit, &QLineEdit::textEdited, this,
                [this, name](const QString& text) { emit inputEdited(name, text); });
    }

    notice_->setObjectName(QStringLiteral("notice"));
    notice_->setWordWrap(true);
    notice_->setTextFormat(Qt::PlainText); // warnings repeat what was typed
    lines_->setObjectName(QStringLiteral("lines"));
    lines_->setHorizontalHeaderLabels(
        {QStringLiteral("量"), QStringLiteral("计算"), QStringLiteral("条文")});
    lines_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    lines_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    lines_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    lines_->verticalHeader()->hide();
    lines_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    lines_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lines_->setTabKeyNavigation(false);
    notes_->setObjectName(QStringLiteral("notes"));
    notes_->setWordWrap(true);
    notes_->setTextFormat(Qt::PlainText);
    putVb_->setObjectName(QStringLiteral("putVb"));
    connect(putVb_, &QPushButton::clicked, this, [this] { emit vbTaken(vb_); });
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(notice_);
    layout->addWidget(lines_, 1);
    layout->addWidget(notes_);
    layout->addWidget(putVb_, 0, Qt::AlignRight);
}

void BeamEndWindow::showInputs(const DesignInputs& inputs)
{
    for (const auto& [name, edit] : fields_) {
        const QString text = fromUtf8(inputs.*findInputField(name)->text);
        if (edit->text() != text) {
            const QSignalBlocker quiet(edit);
            edit->setText(text);
        }
    }
}

void BeamEndWindow::showView(const form::BeamEndView& view)
{
    notice_->setText(fromUtf8(view.notice));
    notice_->setVisible(!view.notice.empty());
    lines_->setRowCount(static_cast<int>(view.lines.size()));
    for (std::size_t row = 0; row < view.lines.size(); ++row) {
        const form::BeamEndLine& line = view.lines[row];
        const std::array<std::string, 3> cells{line.symbol, line.text, line.clause};
        for (std::size_t column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(fromUtf8(cells[column]));
            if (column == 0)
                item->setToolTip(fromUtf8(line.title));
            lines_->setItem(static_cast<int>(row), static_cast<int>(column), item);
        }
    }
    QStringList notes;
    for (const std::string& note : view.notes)
        notes << fromUtf8(note);
    notes_->setText(notes.join(QLatin1Char('\n')));
    vb_ = fromUtf8(view.vb);
    putVb_->setEnabled(!view.vb.empty());
}

} // namespace tovrane::ui
