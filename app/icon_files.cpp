// Writes the program's icon for the desktop's icon theme, from the same
// design as the window's icon: tovrane.svg, tovrane.ico (32 × 32, for the
// Windows program file) and tovrane-SIZE.png for each size given, into a
// folder. Run at build time without a display:
//   QT_QPA_PLATFORM=offscreen tovrane-icon-files FOLDER 16 32 48 …

#include "ui/app_icon.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: tovrane-icon-files FOLDER [SIZE…]\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));

    QSvgGenerator svg;
    svg.setFileName(folder.filePath(QStringLiteral("tovrane.svg")));
    svg.setSize(QSize(32, 32));
    svg.setViewBox(QRect(0, 0, 32, 32));
    svg.setTitle(QStringLiteral("Tovrane"));
    {
        QPainter painter(&svg);
        tovrane::ui::paintAppIcon(painter, 32);
    }

    QImage ico(32, 32, QImage::Format_ARGB32);
    {
        QPainter painter(&ico);
        tovrane::ui::paintAppIcon(painter, 32);
    }
    if (!ico.save(folder.filePath(QStringLiteral("tovrane.ico")), "ICO")) {
        std::fprintf(stderr, "tovrane-icon-files: cannot write tovrane.ico\n");
        return 1;
    }

    for (int i = 2; i < argc; ++i) {
        const int side = QString::fromLatin1(argv[i]).toInt();
        QImage image(side, side, QImage::Format_ARGB32);
        QPainter painter(&image);
        tovrane::ui::paintAppIcon(painter, side);
        painter.end();
        const QString path = folder.filePath(QStringLiteral("tovrane-%1.png").arg(side));
        if (!image.save(path)) {
            std::fprintf(stderr, "tovrane-icon-files: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
