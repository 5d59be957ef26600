#include "report/editor_launch.h"

#include "form/report_text.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace tovrane {

bool startDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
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
                               const TextEditorQuery& query)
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
    if (!start(editor, {path}))
        return QStringLiteral("Dear！无法启动文本编辑器“%1”打开计算书“%2”，请您检查！")
            .arg(editor, shownPath);
    return std::nullopt;
}

} // namespace tovrane
