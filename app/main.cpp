// Tovrane: stirrup design of reinforced-concrete beams in shear.

#include "ui/main_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tovrane"));
    QApplication::setApplicationVersion(QStringLiteral("2002.09.0007"));

    tovrane::ui::MainWindow form1;
    form1.show();
    return QApplication::exec();
}
