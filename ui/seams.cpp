#include "ui/seams.h"

#include "ui/book_document.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextDocument>

namespace tovrane::ui {

QString chooseFileWithDialog(QWidget* parent, const FileQuestion& question)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!question.forSaving)
        return QFileDialog::getOpenFileName(parent, question.title, folder, question.filter);
    const QString proposed =
        question.suggestedName.isEmpty() ? folder : folder + u'/' + question.suggestedName;
    QFileDialog dialog(parent, question.title, proposed, question.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The suffix of the first filter, so "梁1" is saved as "梁1.csv".
    const qsizetype star = question.filter.indexOf(QStringLiteral("*."));
    if (star >= 0)
        dialog.setDefaultSuffix(question.filter.mid(star + 2).section(u')', 0, 0));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

bool askWithBox(QWidget* over, const Question& question)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("注意"), question.text,
                    QMessageBox::NoButton, over);
    box.setWindowModality(Qt::ApplicationModal);
    box.setTextFormat(Qt::PlainText); // a path is shown as it is
    const QPushButton* goOn = box.addButton(question.goOn, QMessageBox::DestructiveRole);
    QPushButton* keep = box.addButton(question.keep, QMessageBox::RejectRole);
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    return box.clickedButton() == goOn;
}

void printWithDialog(QWidget* parent, QTextDocument& document)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() == QDialog::Accepted)
        paintBookPages(document, printer);
}

} // namespace tovrane::ui
