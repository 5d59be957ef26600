// Tovrane: stirrup design of reinforced-concrete beams in shear.
//
// tovrane [--code gbj10-89|gb50010-2002|gb50010-2010]: the window opens on
// that edition for this run; without it, on the one chosen from the 规范 menu
// last time.

#include "tovrane_version.h"
#include "ui/main_window.h"
#include "ui/start_up.h"

#include <QApplication>
#include <QSettings>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[])
{
    // The command line is judged before QApplication is made: making it
    // needs a display, and a wrong argument is a usage error (2) with or
    // without one, never an abort in the toolkit.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const tovrane::ui::StartOptions options = tovrane::ui::readStartOptions(arguments);
    if (!options.problem.isEmpty()) {
        std::fprintf(stderr, "tovrane: %s\n", options.problem.toLocal8Bit().constData());
        return 2;
    }

    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Praxen"));
    QApplication::setApplicationName(QStringLiteral("Tovrane"));
    QApplication::setApplicationVersion(
        QString::fromLatin1(tovrane::kVersion.data(), tovrane::kVersion.size()));

    QSettings settings;
    // Without --code the grade is judged on the edition kept from last time.
    if (options.seismicGrade) {
        const QString problem = tovrane::ui::seismicGradeProblem(
            tovrane::ui::startEdition(options, settings), *options.seismicGrade);
        if (!problem.isEmpty()) {
            std::fprintf(stderr, "tovrane: %s\n", problem.toLocal8Bit().constData());
            return 2;
        }
    }
    const auto form1 = tovrane::ui::openProgramWindow(app, options, settings);
    form1->show();
    return QApplication::exec();
}
