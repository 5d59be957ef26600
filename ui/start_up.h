#pragma once

// What the program sets up before the window opens: Qt's own Chinese texts
// for its standard dialogs and buttons, and the edition the window opens
// with.

#include "book/calculation_book.h"
#include "engine/edition.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QApplication;
class QSettings;

namespace tovrane::ui {

class MainWindow;

// Installs Qt's Chinese translations (OK, Save, Cancel, the file and print
// dialogs); false when they are not installed on this machine.
bool installChineseTranslations(QApplication& app);

// The edition chosen from the 规范 menu last time, if any.
std::optional<Edition> storedEdition(const QSettings& settings);
void storeEdition(QSettings& settings, Edition edition);
// The seismic grade chosen from the 抗震等级 menu last time, 0 for none.
int storedSeismicGrade(const QSettings& settings);
void storeSeismicGrade(QSettings& settings, int grade);

// The project, member and engineer the last book was headed with.
book::BookHeading storedBookHeading(const QSettings& settings);
void storeBookHeading(QSettings& settings, const book::BookHeading& heading);

// The program's arguments: "--code NAME" and "--seismic N" (each given once,
// also as --code=NAME and --seismic=N) set the edition and the grade for
// this run. Read from main's argv before the QApplication is made, so that a
// wrong command line is refused without a display; Qt's own options (-platform
// offscreen, -style, ...) are passed over, for QApplication to take.
struct StartOptions {
    std::optional<Edition> edition;
    std::optional<int> seismicGrade; // --seismic N, for this run
    QString problem;                 // what is wrong with the arguments, or empty
};
StartOptions readStartOptions(const QStringList& arguments);

// The edition the window opens on: --code's, else the one kept.
Edition startEdition(const StartOptions& options, const QSettings& settings);
// Why --seismic N cannot open on that edition, or empty: a grade needs an
// edition with seismic clauses, whether --code named it or it was kept.
QString seismicGradeProblem(Edition edition, int grade);

// form1 as the program opens it: Qt's Chinese texts installed, on the
// edition of --code or else the one kept in the settings, and keeping the
// user's next choice there.
std::unique_ptr<MainWindow> openProgramWindow(QApplication& app, const StartOptions& options,
                                              QSettings& settings);

} // namespace tovrane::ui
