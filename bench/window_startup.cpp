// The program's window, started as the program starts it and ended once it
// has been painted, for the start-up measure against bare_window.

#include "shown_once.h"
#include "ui/main_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tovrane::ui::MainWindow form1;
    new QuitWhenShown(&form1);
    form1.show();
    return QApplication::exec();
}
