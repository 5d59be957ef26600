#include "report/editor_launch.h"

#include "form/report_text.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace tovrane {

bool startWatched(const QString& program, const QStringList& arguments,
                  const std::function<void(int exitCode)>& failedLater)
{
    auto* process = new QProcess;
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
        return QStringLiteral("Dear！系统没有设定打开文本文件的程序（xdg-mime 查不到 text/plain "
                              "的默认程序），无法打开计算书“%1”，请您安装或设定一个文本编辑器！")
            .arg(shownPath);
#endif
    const auto cannotStart = [editor, shownPath] {
        return QStringLiteral("Dear！无法启动文本编辑器“%1”打开计算书“%2”，请您检查！")
            .arg(editor, shownPath);
    };
    const auto failedLater = [sayLater, editor, shownPath](int exitCode) {
        sayLater(QStringLiteral("Dear！文本编辑器没有打开计算书（“%1”结束于状态 %2），计算书在"
                                "“%3”，请您用其他文本编辑器打开！")
                     .arg(editor)
                     .arg(exitCode)
                     .arg(shownPath));
    };
    if (!start(editor, {path}, failedLater))
        return cannotStart();
    return std::nullopt;
}

} // namespace tovrane
