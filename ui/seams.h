#pragma once

// What the windows ask of the desktop (a modal box, a file dialog, the
// printer, the help), each reached through a callable. The window starts
// with the real one; tests put recorders in its place and so see what the
// window asked, and what it showed at that moment, without a modal loop.

#include <QString>

#include <functional>

class QTextDocument;
class QWidget;

namespace tovrane::ui {

// Shows a warning over a window and returns once it is closed.
using WarningPresenter = std::function<void(QWidget* over, const QString& text)>;

// Asks over a window whether to go on with what would lose the user's work;
// the answer on Enter, Escape or closing the box is the one that keeps it.
struct Question {
    QString text;
    QString goOn; // "清除并重新建立"
    QString keep; // "保留原有内容", the default
};
// True when the user chose to go on.
using QuestionAsker = std::function<bool(QWidget* over, const Question& question)>;

// Shows the program's help over a window.
using HelpPresenter = std::function<void(QWidget* over)>;

struct FileQuestion {
    QString title;  // "保存输入", "打开输入", "保存计算书"
    QString filter; // "CSV 文件 (*.csv)"
    bool forSaving = false;
    QString suggestedName; // "梁输入.csv": the name a save dialog proposes
};
// Asks for a file; an empty path when the user cancels.
using FileChooser = std::function<QString(QWidget* parent, const FileQuestion& question)>;

// Prints a document, asking the user for the printer first.
using DocumentPrinter = std::function<void(QWidget* parent, QTextDocument& document)>;

// The real ones. The question's box is the warning box's, titled "注意",
// with the two answers as its buttons.
QString chooseFileWithDialog(QWidget* parent, const FileQuestion& question);
bool askWithBox(QWidget* over, const Question& question);
void printWithDialog(QWidget* parent, QTextDocument& document);

// Takes a callable for a seam; a null one is refused, so a seam is never
// null (a debug build stops on it, a release build keeps the one it had).
template <class Callable> void replaceSeam(Callable& seam, Callable callable)
{
    Q_ASSERT_X(callable, "replaceSeam", "a seam is never null");
    if (callable)
        seam = std::move(callable);
}

} // namespace tovrane::ui
