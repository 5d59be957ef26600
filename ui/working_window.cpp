#include "ui/working_window.h"

#include "ui/book_document.h"

#include "form/window_texts.h"
#include "ui/outdated_notice.h"
#include "ui/utf8_text.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace tovrane::ui {

WorkingWindow::WorkingWindow(QWidget* parent, FileChooser chooseFile, DocumentPrinter print,
                             WarningPresenter presentWarning)
    : QWidget(parent, Qt::Window)
    , outdated_(makeOutdatedNotice(this, form::kWorkingOutdated))
    , listNote_(new QLabel(this))
    , project_(new QLineEdit(this))
    , member_(new QLineEdit(this))
    , engineer_(new QLineEdit(this))
    , view_(new QTextBrowser(this))
    , chooseFile_(std::move(chooseFile))
    , print_(std::move(print))
    , presentWarning_(std::move(presentWarning))
{
    // It closes with the main window rather than keeping the program open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setObjectName(QStringLiteral("workingWindow"));
    setWindowTitle(QStringLiteral("计算过程"));
    resize(760, 820);
    view_->setObjectName(QStringLiteral("book"));
    project_->setObjectName(QStringLiteral("project"));
    member_->setObjectName(QStringLiteral("member"));
    engineer_->setObjectName(QStringLiteral("engineer"));
    member_->setPlaceholderText(QStringLiteral("如 KL-3 支座"));
    listNote_->setObjectName(QStringLiteral("listNote"));
    listNote_->setWordWrap(true);
    listNote_->hide();
    for (QLineEdit* field : {project_, member_, engineer_})
        connect(field, &QLineEdit::textEdited, this, [this] { emit headingEdited(heading()); });
    auto* fields = new QHBoxLayout;
    for (const auto& [label, field] : {std::pair{QStringLiteral("工程名称"), project_},
                                       std::pair{QStringLiteral("构件"), member_},
                                       std::pair{QStringLiteral("计算人"), engineer_}}) {
        fields->addWidget(new QLabel(label, this));
        fields->addWidget(field, label == QStringLiteral("工程名称") ? 3 : 2);
    }

    auto* save = new QPushButton(QStringLiteral("保存为 PDF…"), this);
    save->setObjectName(QStringLiteral("savePdf"));
    auto* printButton = new QPushButton(QStringLiteral("打印…"), this);
    printButton->setObjectName(QStringLiteral("print"));
    auto* close = new QPushButton(QStringLiteral("关闭"), this);
    connect(save, &QPushButton::clicked, this, &WorkingWindow::savePdf);
    connect(printButton, &QPushButton::clicked, this, &WorkingWindow::print);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this,
            &WorkingWindow::savePdf);
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this,
            &WorkingWindow::print);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(printButton);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(outdated_);
    layout->addWidget(listNote_);
    layout->addLayout(fields);
    layout->addWidget(view_);
    layout->addLayout(buttons);

    showBook(std::nullopt);
}

WorkingWindow::~WorkingWindow()
{
    view_->setDocument(nullptr); // the view lets go before the document goes
}

void WorkingWindow::showBook(const std::optional<book::BookContent>& content)
{
    std::unique_ptr<QTextDocument> next = content ? bookDocument(*content) : noCheckDocument();
    view_->setDocument(next.get());
    document_ = std::move(next);
}

void WorkingWindow::setHeading(const book::BookHeading& heading)
{
    project_->setText(QString::fromStdString(heading.project));
    member_->setText(QString::fromStdString(heading.member));
    engineer_->setText(QString::fromStdString(heading.engineer));
}

book::BookHeading WorkingWindow::heading() const
{
    return {project_->text().toStdString(), member_->text().toStdString(),
            engineer_->text().toStdString()};
}

void WorkingWindow::savePdf()
{
    const QString path =
        chooseFile_(this, {QStringLiteral("保存计算书"), QStringLiteral("PDF 文件 (*.pdf)"), true,
                           QStringLiteral("箍筋抗剪计算书.pdf")});
    if (path.isEmpty())
        return;
    QString failure;
    {
        // A list's book takes a moment a beam (some 75 ms): the cursor says so.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
        const std::optional<book::ProjectBook> list = listBook_();
        failure = list ? writeProjectBookPdf(*list, path) : writeBookPdf(*document_, path);
    }
    if (!failure.isEmpty())
        presentWarning_( // over this window, not behind it
            this, fromUtf8(form::bookUnwritable(toUtf8(path), toUtf8(failure))));
}

void WorkingWindow::showListNote(std::optional<std::size_t> beams)
{
    if (beams)
        listNote_->setText(QString::fromStdString(form::listBookNote(*beams)));
    listNote_->setVisible(beams.has_value());
}

void WorkingWindow::print()
{
    print_(this, *document_);
}

void WorkingWindow::showOutdated(bool outdated)
{
    outdated_->setVisible(outdated);
}

} // namespace tovrane::ui
