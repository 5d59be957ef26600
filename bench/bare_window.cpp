// The baseline of the start-up measure: a bare Qt window showing one label
// in the face the window's Chinese texts end up in.

#include "shown_once.h"

#include <QApplication>
#include <QFont>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("路漫漫其修远兮，吾将上下而求索！"));
    label.setFont(QFont(QStringLiteral("AR PL UMing CN"), 11));
    new QuitWhenShown(&label);
    label.show();
    return QApplication::exec();
}
