#include "report/report_file.h"

#include "report/file_place.h"

#include "form/window_texts.h"
#include "records/gbk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <span>
#include <string_view>
#include <variant>

namespace tovrane {
namespace {

const QString kFileName = QStringLiteral("Tovrane书.txt");
constexpr char kLineEnd[] = "\r\n";

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

ReportError folderMissing(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (QFileInfo(folder).isDir())
        return std::nullopt;
    return QString::fromStdString(
        form::reportFolderMissing(shown(folder).toStdString(), shown(path).toStdString()));
}

QString writeFailed(const QString& path, const QString& reason)
{
    return QString::fromStdString(
        form::reportUnwritable(shown(path).toStdString(), reason.toStdString()));
}

// A folder, a device or a pipe at the report's place is not opened, nor is
// a report made read-only replaced or added to.
ReportError notWritable(const QString& path)
{
    switch (filePlaceOf(path)) {
    case FilePlace::Writable:
        return std::nullopt;
    case FilePlace::NotAFile:
        return QString::fromStdString(form::reportNotAFile(shown(path).toStdString()));
    case FilePlace::ReadOnly:
        return writeFailed(path,
                           QString::fromUtf8(form::kReadOnlyFile.data(),
                                             static_cast<qsizetype>(form::kReadOnlyFile.size())));
    }
    return std::nullopt;
}

// Why a write stopped short: the system's reason, or how far it got.
QString shortWriteReason(const QFileDevice& file, qint64 written, qint64 wanted)
{
    if (written < 0 || file.error() != QFileDevice::NoError)
        return file.errorString();
    return QStringLiteral("只写入了 %1 / %2 字节，磁盘可能已满").arg(written).arg(wanted);
}

QString unrepresentable(char32_t codePoint)
{
    return QString::fromStdString(form::unrepresentableInReport(codePoint));
}

// The UTF-8 lines in code page 936, each followed by CR LF, or the message
// that names a character GBK cannot hold (a byte that is not UTF-8 counts as
// U+FFFD: nothing is written as a "?").
std::variant<QByteArray, QString> encodeLines(std::span<const std::string_view> lines)
{
    QByteArray bytes;
    for (const std::string_view line : lines) {
        auto encoded = toGbk(line);
        if (const auto* bad = std::get_if<UnrepresentableCharacter>(&encoded))
            return unrepresentable(bad->codePoint);
        bytes += QByteArray::fromStdString(std::get<std::string>(encoded));
        bytes += kLineEnd;
    }
    return bytes;
}

QByteArray titleBlock()
{
    return std::get<QByteArray>(encodeLines(form::kReportTitleLines));
}

} // namespace

QString ReportFile::defaultPath()
{
#ifdef Q_OS_WIN
    return QStringLiteral("c:\\My Documents\\") + kFileName;
#else
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + u'/' + kFileName;
#endif
}

bool holdsSavedLines(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    const QByteArray title = titleBlock();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true; // what it holds cannot be told: it may be saved lines
    const QByteArray start = file.read(title.size() + 1);
    return !start.isEmpty() && start != title;
}

ReportError createReport(const QString& path)
{
    if (auto missing = folderMissing(path))
        return missing;
    if (auto refused = notWritable(path))
        return refused;
    const QByteArray bytes = titleBlock();
    // Unbuffered, so a short write is seen here and the old report is kept:
    // Qt's buffered flush can take a short write for success.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return writeFailed(path, file.errorString());
    if (const qint64 written = file.write(bytes); written != bytes.size()) {
        const QString reason = shortWriteReason(file, written, bytes.size());
        file.cancelWriting();
        return writeFailed(path, reason);
    }
    if (!file.commit())
        return writeFailed(path, file.errorString());
    return std::nullopt;
}

ReportError appendReportRow(const QString& path, const ReportRow& row)
{
    if (auto missing = folderMissing(path))
        return missing;
    if (auto refused = notWritable(path))
        return refused;
    const std::string text = form::reportDataLine(row);
    const std::string_view lines[]{text};
    const auto bytes = encodeLines(lines);
    if (const auto* message = std::get_if<QString>(&bytes))
        return *message;
    const QByteArray& line = std::get<QByteArray>(bytes);

    QFile file(path);
    if (!file.open(QIODevice::Append | QIODevice::Unbuffered))
        return writeFailed(path, file.errorString());
    const qint64 sizeBefore = file.size();
    if (const qint64 written = file.write(line); written != line.size()) {
        const QString reason = shortWriteReason(file, written, line.size());
        if (written > 0)
            file.resize(sizeBefore); // take back the part line the disk had room for
        return writeFailed(path, reason);
    }
    file.close();
    if (file.error() != QFileDevice::NoError)
        return writeFailed(path, file.errorString());
    return std::nullopt;
}

} // namespace tovrane
