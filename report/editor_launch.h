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

// Opens the report in the desktop's text editor and returns at once. On
// Windows that is Notepad; elsewhere the desktop's application for text
// files through xdg-open, with the path as a single argument and no shell in
// between. The desktop opener cannot open a missing file, so there a missing
// report is said instead.
[[nodiscard]] ReportError openReportInEditor(const QString& path,
                                             const ProgramStarter& start = startDetached);

} // namespace tovrane
