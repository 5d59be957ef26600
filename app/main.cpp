// Tovrane: stirrup design of reinforced-concrete beams in shear.

#include "tovrane_version.h"
#include "ui/main_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tovrane"));
    QApplication::setApplicationVersion(
        QString::fromLatin1(tovrane::kVersion.data(), tovrane::kVersion.size()));

    tovrane::ui::MainWindow form1;
    form1.show();
    return QApplication::exec();
}
