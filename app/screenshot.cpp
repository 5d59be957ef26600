// Renders form1 as it opens, once its clock shows the time, into a PNG file
// without a display; with two more files, also 计算过程 and 配箍设计 after the
// general check of the worked example (150 kN), with its warning answered,
// and with a fourth the window after that check; with --code, by that
// edition; with --pdf, the book of that check is saved as PDF too, headed by
// a sample project and member:
//   QT_QPA_PLATFORM=offscreen tovrane-screenshot [--code NAME] [--pdf BOOK.pdf]
//     WINDOW.png [WORKING.png DESIGN.png [CHECKED.png]]

#include "ui/design_window.h"
#include "ui/main_window.h"
#include "ui/working_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <optional>
#include <string_view>

namespace {

bool save(QWidget& widget, const char* path)
{
    if (widget.grab().save(QString::fromLocal8Bit(path)))
        return true;
    std::fprintf(stderr, "tovrane-screenshot: cannot write %s\n", path);
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    std::optional<tovrane::Edition> edition;
    bool badCode = false;
    if (argc > 2 && std::string_view(argv[1]) == "--code") {
        edition = tovrane::parseEdition(argv[2]);
        badCode = !edition;
        argc -= 2;
        argv += 2;
    }
    const char* pdf = nullptr;
    if (argc > 2 && std::string_view(argv[1]) == "--pdf") {
        pdf = argv[2];
        argc -= 2;
        argv += 2;
    }
    if (badCode || (argc != 2 && argc != 4 && argc != 5)) {
        std::fprintf(stderr, "usage: tovrane-screenshot [--code NAME] [--pdf BOOK.pdf] WINDOW.png "
                             "[WORKING.png DESIGN.png [CHECKED.png]]\n");
        return 2;
    }
    tovrane::ui::MainWindow form1;
    if (edition)
        form1.setEdition(*edition);
    form1.show();
    QTest::qWait(300); // past the clock's first tick
    if (!save(form1, argv[1]))
        return 1;
    if (argc == 2)
        return 0;

    form1.setWarningPresenter([](QWidget*, const QString&) {});
    form1.findChild<QLineEdit*>(QStringLiteral("vv"))->setText(QStringLiteral("150"));
    form1.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    form1.showWorking();
    form1.showStirrupDesign();
    QTest::qWait(100);
    if (pdf) {
        form1.setBookHeading({"综合楼", "KL-3 支座", "张工"});
        form1.setFileChooser([pdf](QWidget*, const tovrane::ui::FileQuestion&) {
            return QString::fromLocal8Bit(pdf);
        });
        form1.workingWindow()->savePdf();
    }
    if (argc == 5 && !save(form1, argv[4]))
        return 1;
    return save(*form1.workingWindow(), argv[2]) && save(*form1.designWindow(), argv[3]) ? 0 : 1;
}
