#include "report/editor_launch.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace tovrane {

bool startDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

ReportError openReportInEditor(const QString& path, const ProgramStarter& start)
{
    const QString shownPath = QDir::toNativeSeparators(path);
#ifdef Q_OS_WIN
    // Notepad offers to create a missing file itself.
    const QString editor = QStringLiteral("C:\\WINDOWS\\NOTEPAD.EXE");
#else
    const QString editor = QStringLiteral("xdg-open");
    if (!QFileInfo(path).isFile())
        return QStringLiteral("Dear！计算书“%1”还不存在，请您先按“建立文本文件”或“保存数据”！")
            .arg(shownPath);
#endif
    if (!start(editor, {path}))
        return QStringLiteral("Dear！无法启动文本编辑器“%1”打开计算书“%2”，请您检查！")
            .arg(editor, shownPath);
    return std::nullopt;
}

} // namespace tovrane
