#pragma once

#include "report/report_error.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace tovrane {

// Starts a program without waiting for it; false when it could not start.
using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;

// Starts the program as a separate process (QProcess::startDetached).
bool startDetached(const QString& program, const QStringList& arguments);

// What the desktop opens a text file with ("org.gnome.gedit.desktop"); empty
// when it names nothing.
using TextEditorQuery = std::function<QString()>;

// Asks xdg-mime for the default application of text/plain.
QString desktopTextEditor();

// Opens the report in the desktop's text editor and returns at once. On
// Windows that is Notepad; elsewhere the desktop's application for text
// files through xdg-open, with the path as a single argument and no shell in
// between. xdg-open starts even when the desktop has no such application and
// fails later, out of sight, so that is asked first and said; so is a
// missing report, which the desktop opener cannot open.
[[nodiscard]] ReportError openReportInEditor(const QString& path,
                                             const ProgramStarter& start = startDetached,
                                             const TextEditorQuery& query = desktopTextEditor);

} // namespace tovrane
