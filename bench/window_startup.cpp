// The program's window, started as the program starts it (Qt's Chinese
// texts, the kept edition) and ended once it has been painted, for the
// start-up measure against bare_window.

#include "shown_once.h"
#include "ui/main_window.h"
#include "ui/start_up.h"

#include <QApplication>
#include <QSettings>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Praxen"));
    QApplication::setApplicationName(QStringLiteral("Tovrane"));
    QSettings settings;
    const auto form1 = tovrane::ui::openProgramWindow(
        app, tovrane::ui::readStartOptions(QApplication::arguments()), settings);
    new QuitWhenShown(form1.get());
    form1->show();
    return QApplication::exec();
}
