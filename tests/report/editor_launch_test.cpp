// Opening the report: which program is started with which arguments, and
// what the user is told when that cannot happen.

#include "report/editor_launch.h"
#include "report/report_file.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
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
    std::vector<QString> saidLater;
    std::function<void(int)> failLater;

    ProgramStarter recorder(bool succeeds)
    {
        return [this, succeeds](const QString& program, const QStringList& arguments,
                                const std::function<void(int)>& failedLater) {
            started.push_back({program, arguments});
            failLater = failedLater;
            return succeeds;
        };
    }
    ReportError open(bool succeeds)
    {
        return openReportInEditor(
            path, recorder(succeeds), [] { return QStringLiteral("editor.desktop"); },
            [this](const QString& message) { saidLater.push_back(message); });
    }
};

#ifndef Q_OS_WIN
TEST_F(EditorLaunchTest, OpensTheReportWithTheDesktopOpener)
{
    ASSERT_EQ(createReport(path), std::nullopt);
    EXPECT_EQ(open(true), std::nullopt);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].program, "xdg-open");
    EXPECT_EQ(started[0].arguments, QStringList{path}); // one argument, space and all
    EXPECT_TRUE(saidLater.empty());

    // An opener that fails once started is said, with where the report is.
    failLater(3);
    ASSERT_EQ(saidLater.size(), 1u);
    EXPECT_EQ(
        saidLater[0],
        QStringLiteral("Dear！文本编辑器没有打开计算书（“xdg-open”结束于状态 3），计算书在“%1”，"
                       "请您用其他文本编辑器打开！")
            .arg(path));
}

TEST_F(EditorLaunchTest, MissingReportIsSaidAndNothingStarted)
{
    EXPECT_EQ(
        open(true),
        QStringLiteral("Dear！计算书“%1”还不存在，请您先按“建立文本文件”或“保存数据”！").arg(path));
    EXPECT_TRUE(started.empty());
}

TEST_F(EditorLaunchTest, EditorThatCannotStartIsReported)
{
    ASSERT_EQ(createReport(path), std::nullopt);
    EXPECT_EQ(
        open(false),
        QStringLiteral("Dear！无法启动文本编辑器“xdg-open”打开计算书“%1”，请您检查！").arg(path));
}

TEST(StartWatched, SaysWhenAMissingProgramCannotStart)
{
    EXPECT_FALSE(startWatched(QStringLiteral("/nonexistent/editor"), {}, [](int) {}));
}

// A started program that fails is heard from once it ends; one that ends
// well is not.
TEST(StartWatched, HearsAStartedProgramFail)
{
    static int argc = 1;
    static char name[] = "report_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    std::vector<int> failures;
    QEventLoop loop;
    const auto start = [&](const char* script) {
        return startWatched(QStringLiteral("sh"), {QStringLiteral("-c"), QString::fromUtf8(script)},
                            [&](int exitCode) {
                                failures.push_back(exitCode);
                                loop.quit();
                            });
    };
    ASSERT_TRUE(start("exit 0"));
    ASSERT_TRUE(start("exit 4"));
    loop.exec(); // until the failing one is heard; the other never calls
    // The one that ends well may still be running: it belongs to the
    // application, which is destroyed only at exit, after Qt's own statics.
    for (QProcess* process : application.findChildren<QProcess*>())
        process->waitForFinished();
    EXPECT_EQ(failures, std::vector<int>{4});
}
#endif

} // namespace
} // namespace tovrane
