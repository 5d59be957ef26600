#pragma once

// What the program sets up before the window opens: Qt's own Chinese texts
// for its standard dialogs and buttons, and the edition the window opens
// with.

#include "engine/edition.h"

#include <QString>
#include <QStringList>

#include <optional>

class QApplication;
class QSettings;

namespace tovrane::ui {

// Installs Qt's Chinese translations (OK, Save, Cancel, the file and print
// dialogs); false when they are not installed on this machine.
bool installChineseTranslations(QApplication& app);

// The edition chosen from the 规范 menu last time, if any.
std::optional<Edition> storedEdition(const QSettings& settings);
void storeEdition(QSettings& settings, Edition edition);

// The program's arguments: "--code NAME" sets the edition for this run.
struct StartOptions {
    std::optional<Edition> edition;
    QString problem; // what is wrong with the arguments, or empty
};
StartOptions readStartOptions(const QStringList& arguments);

} // namespace tovrane::ui
