#pragma once

#include "report/report_error.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace tovrane {

// Starts a program without waiting for it; false when it could not start.
// A program that starts and then fails (an opener whose application will not
// run) calls failedLater with its exit status, later, from the event loop.
using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments,
                                          const std::function<void(int exitCode)>& failedLater)>;

// Starts the program as a process of its own that is watched until it ends.
bool startWatched(const QString& program, const QStringList& arguments,
                  const std::function<void(int exitCode)>& failedLater);

// What the desktop opens a text file with ("org.gnome.gedit.desktop"); empty
// when it names nothing.
using TextEditorQuery = std::function<QString()>;

// Asks xdg-mime for the default application of text/plain.
QString desktopTextEditor();

// What to tell the user when the editor fails after the command returned.
using LateFailure = std::function<void(const QString& message)>;

// Opens the report in the desktop's text editor and returns at once. On
// Windows that is Notepad; elsewhere the desktop's application for text
// files through xdg-open, with the path as a single argument and no shell in
// between. xdg-open starts even when the desktop has no such application and
// fails later, so that is asked first and said; so is a missing report,
// which the desktop opener cannot open; and an opener that fails once
// started is told to sayLater, with the report's path, not left unseen.
[[nodiscard]] ReportError openReportInEditor(const QString& path, const ProgramStarter& start,
                                             const TextEditorQuery& query,
                                             const LateFailure& sayLater);

} // namespace tovrane
