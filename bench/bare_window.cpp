// The baseline of the start-up measure: a bare Qt window showing one label
// in each of the two faces the window's Chinese texts end up in.

#include "shown_once.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* song = new QLabel(QStringLiteral("一般矩形、T形和工字形梁"));
    song->setFont(QFont(QStringLiteral("AR PL UMing CN"), 12));
    auto* kai = new QLabel(QStringLiteral("路漫漫其修远兮，吾将上下而求索！"));
    kai->setFont(QFont(QStringLiteral("AR PL UKai CN"), 10));
    layout->addWidget(song);
    layout->addWidget(kai);
    new QuitWhenShown(&window);
    window.show();
    return QApplication::exec();
}
