#include "report/editor_launch.h"

#include "form/window_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace tovrane {

bool startWatched(const QString& program, const QStringList& arguments,
                  const std::function<void(int exitCode)>& failedLater)
{
    // Owned by the application, so one still running (or whose deferred
    // delete never came) is deleted with it rather than lost.
    auto* process = new QProcess(QCoreApplication::instance());
    // Its output is the desktop's business, not ours.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process,
                     [process, failedLater](int exitCode, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || exitCode != 0)
                             failedLater(status == QProcess::NormalExit ? exitCode : -1);
                         process->deleteLater();
                     });
    process->start(program, arguments);
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    return true;
}

QString desktopTextEditor()
{
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/plain")});
    if (!query.waitForFinished(5000) || query.exitStatus() != QProcess::NormalExit ||
        query.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

ReportError openReportInEditor(const QString& path, const ProgramStarter& start,
                               const TextEditorQuery& query, const LateFailure& sayLater)
{
    const QString shownPath = QDir::toNativeSeparators(path);
#ifdef Q_OS_WIN
    // Notepad offers to create a missing file itself.
    const QString editor = QStringLiteral("C:\\WINDOWS\\NOTEPAD.EXE");
    Q_UNUSED(query);
#else
    const QString editor = QStringLiteral("xdg-open");
    if (!QFileInfo(path).isFile())
        return QString::fromStdString(form::reportMissing(shownPath.toStdString()));
    if (query().isEmpty())
        return QString::fromStdString(form::noTextEditor(shownPath.toStdString()));
#endif
    const auto cannotStart = [editor, shownPath] {
        return QString::fromStdString(
            form::editorCannotStart(editor.toStdString(), shownPath.toStdString()));
    };
    const auto failedLater = [sayLater, editor, shownPath](int exitCode) {
        sayLater(QString::fromStdString(
            form::editorEnded(editor.toStdString(), exitCode, shownPath.toStdString())));
    };
    if (!start(editor, {path}, failedLater))
        return cannotStart();
    return std::nullopt;
}

} // namespace tovrane
