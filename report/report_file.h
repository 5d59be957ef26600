#pragma once

// The calculation report: a plain text file in code page 936 with CR LF line
// ends. createReport writes the title block and the column headings,
// appendReportRow adds one line per saved calculation. Each operation opens,
// writes and closes the file before it returns; nothing is read back.

#include "report/report_error.h"

#include "form/report_text.h"

#include <QString>

namespace tovrane {

using form::ReportRow;

namespace ReportFile {
// The report's place: "c:\My Documents\Tovrane书.txt" on Windows; elsewhere
// Tovrane书.txt in the user's documents folder. The folder is not created.
QString defaultPath();
} // namespace ReportFile

// True when the file holds more than the title block createReport writes:
// saved lines, or anything else put there, which creating it anew would
// lose. A missing file, an empty one or one that is not a file holds none.
bool holdsSavedLines(const QString& path);

// Writes the title block and headings, replacing whatever the file held. The
// file is replaced as a whole: when writing fails, the old report stays as it
// was. A folder, a device or a pipe, or a file made read-only (by its mode
// bits too, which do not stop root), is refused.
[[nodiscard]] ReportError createReport(const QString& path);

// Appends one data line at the end of the file, creating the file when it is
// missing. The line is converted and checked before the file is opened; when
// the disk takes only part of it, that part is cut off again, so a failure
// leaves the file as it was. What createReport refuses is refused here too.
[[nodiscard]] ReportError appendReportRow(const QString& path, const ReportRow& row);

} // namespace tovrane
