#pragma once

#include "book/calculation_book.h"
#include "book/project_book.h"
#include "ui/seams.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QTextBrowser;
class QTextDocument;

namespace tovrane::ui {

// 计算过程: the calculation book of the last check, following each new one
// while open, with the fields that head it: the project, the member and the
// engineer. Ctrl+S (or its button) saves it as PDF through a dialog titled
// "保存计算书", Ctrl+P prints it, Escape closes the window.
class WorkingWindow : public QWidget {
    Q_OBJECT
public:
    WorkingWindow(QWidget* parent, FileChooser chooseFile, DocumentPrinter print,
                  WarningPresenter presentWarning);
    ~WorkingWindow() override;

    // The book of a check, or none before the first.
    void showBook(const std::optional<book::BookContent>& content);
    const QTextDocument& document() const { return *document_; }

    // Saves the book shown, or for a list of beams the project's book, as
    // the list source gives it.
    void savePdf();
    using ListBookSource = std::function<std::optional<book::ProjectBook>()>;
    void setListBookSource(ListBookSource source) { listBook_ = std::move(source); }
    // Says, atop the window, that the inputs on screen are not those shown.
    void showOutdated(bool outdated);
    // Says, atop the window, that a list of so many beams is open and what
    // its PDF holds; nothing for a beam of its own.
    void showListNote(std::optional<std::size_t> beams);
    void print();

    // The fields' texts; set without telling.
    void setHeading(const book::BookHeading& heading);

signals:
    // The user changed a field.
    void headingEdited(const book::BookHeading& heading);

private:
    book::BookHeading heading() const;

    QLabel* outdated_;
    QLabel* listNote_;

    QLineEdit* project_;
    QLineEdit* member_;
    QLineEdit* engineer_;
    QTextBrowser* view_;
    std::unique_ptr<QTextDocument> document_;
    FileChooser chooseFile_;
    DocumentPrinter print_;
    WarningPresenter presentWarning_;
    ListBookSource listBook_ = [] { return std::optional<book::ProjectBook>(); };
};

} // namespace tovrane::ui
