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

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Praxen"));
    QApplication::setApplicationName(QStringLiteral("Tovrane"));
    QApplication::setApplicationVersion(
        QString::fromLatin1(tovrane::kVersion.data(), tovrane::kVersion.size()));

    const tovrane::ui::StartOptions options =
        tovrane::ui::readStartOptions(QApplication::arguments());
    if (!options.problem.isEmpty()) {
        std::fprintf(stderr, "tovrane: %s\n", options.problem.toLocal8Bit().constData());
        return 2;
    }
    tovrane::ui::installChineseTranslations(app);

    QSettings settings;
    tovrane::ui::MainWindow form1;
    const tovrane::Edition edition = options.edition.value_or(
        tovrane::ui::storedEdition(settings).value_or(tovrane::kDefaultEdition));
    if (edition != tovrane::kDefaultEdition)
        form1.setEdition(edition);
    QObject::connect(&form1, &tovrane::ui::MainWindow::editionChosen, &form1,
                     [&settings](tovrane::Edition chosen) {
                         tovrane::ui::storeEdition(settings, chosen);
                         settings.sync();
                     });
    form1.show();
    return QApplication::exec();
}
