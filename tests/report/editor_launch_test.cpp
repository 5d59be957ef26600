// Opening the report: which program is started with which arguments, and
// what the user is told when that cannot happen.

#include "report/editor_launch.h"
#include "report/report_file.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace tovrane {
namespace {

struct StartedProgram {
    QString program;
    QStringList arguments;
};

class EditorLaunchTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("Tovrane书 report.txt"));
    std::vector<StartedProgram> started;

    ProgramStarter recorder(bool succeeds)
    {
        return [this, succeeds](const QString& program, const QStringList& arguments) {
            started.push_back({program, arguments});
            return succeeds;
        };
    }
};

#ifndef Q_OS_WIN
TEST_F(EditorLaunchTest, OpensTheReportWithTheDesktopOpener)
{
    ASSERT_EQ(createReport(path), std::nullopt);
    EXPECT_EQ(openReportInEditor(path, recorder(true)), std::nullopt);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].program, "xdg-open");
    EXPECT_EQ(started[0].arguments, QStringList{path}); // one argument, space and all
}

TEST_F(EditorLaunchTest, MissingReportIsSaidAndNothingStarted)
{
    EXPECT_EQ(
        openReportInEditor(path, recorder(true)),
        QStringLiteral("Dear！计算书“%1”还不存在，请您先按“建立文本文件”或“保存数据”！").arg(path));
    EXPECT_TRUE(started.empty());
}

TEST_F(EditorLaunchTest, EditorThatCannotStartIsReported)
{
    ASSERT_EQ(createReport(path), std::nullopt);
    EXPECT_EQ(
        openReportInEditor(path, recorder(false)),
        QStringLiteral("Dear！无法启动文本编辑器“xdg-open”打开计算书“%1”，请您检查！").arg(path));
}

TEST(StartDetached, FailsForAMissingProgram)
{
    EXPECT_FALSE(startDetached(QStringLiteral("/nonexistent/editor"), {}));
}
#endif

} // namespace
} // namespace tovrane
