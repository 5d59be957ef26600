// Renders form1 as it opens, once its clock shows the time, into a PNG file
// without a display:
//   QT_QPA_PLATFORM=offscreen tovrane-screenshot FILE.png

#include "ui/main_window.h"

#include <QApplication>
#include <QPixmap>
#include <QTest>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tovrane-screenshot FILE.png\n");
        return 2;
    }
    tovrane::ui::MainWindow form1;
    form1.show();
    QTest::qWait(300); // past the clock's first tick
    if (!form1.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "tovrane-screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
