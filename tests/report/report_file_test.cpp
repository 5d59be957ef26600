// The report file byte for byte: code page 936, CR LF, the title block, the
// data lines, and what happens when writing fails on real conditions.

#include "report/report_file.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovrane {
namespace {

// What createReport writes, as code page 936 bytes (hex), line by line.
const QByteArray kTitleBlock = QByteArray::fromHex(
    "2020202020546f7672616e65cae90d0a"                         // "     Tovrane书"
    "202020202020202d2d2d5b28204b656c6d69726f29c9e8bcc65d0d0a" // "       ---[( Kelmiro)设计]"
    "202020202020202d2d2d5b50726178656e20737570706f72744070726178656e2e6578616d706c655d0d0a"
    "0d0a" // empty line
    "2020562020206679762020206320202062202020206820202061202020202056752020202020"
    "a6d12825292020a6d16d696e2825290d0a"); // the headings, 53 bytes

const ReportRow kOpeningRow{"150", "210", "20", "240", "350", "35", "", "", "", "", ""};
const ReportRow kWorkedRow{"150",    "210",    "20",     "240", "350", "35",
                           "119.42", "0.2793", "0.0952", "",    ""};
// Checked by a later edition: its tag ends the line.
const ReportRow kRow2010{"150",    "210",    "20",     "240",          "350", "35",
                         "102.55", "0.2793", "0.1257", "GB50010-2010", ""};

class ReportFileTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("Tovrane书.txt"));

    QByteArray contents() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    void writeRaw(const QByteArray& bytes) const
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST_F(ReportFileTest, CreateWritesTheTitleBlock)
{
    EXPECT_EQ(createReport(path), std::nullopt);
    EXPECT_EQ(contents(), kTitleBlock);
}

TEST_F(ReportFileTest, CreateTwiceDropsTheSavedRows)
{
    ASSERT_EQ(createReport(path), std::nullopt);
    ASSERT_EQ(appendReportRow(path, kWorkedRow), std::nullopt);
    ASSERT_EQ(createReport(path), std::nullopt);
    EXPECT_EQ(contents(), kTitleBlock);
}

TEST_F(ReportFileTest, DataLinesHaveTwoSpacesBeforeEachText)
{
    EXPECT_EQ(form::reportDataLine(kOpeningRow), "  150  210  20  240  350  35      ");
    EXPECT_EQ(form::reportDataLine(kWorkedRow),
              "  150  210  20  240  350  35  119.42  0.2793  0.0952");
    EXPECT_EQ(form::reportDataLine(ReportRow{}), std::string(18, ' '));
    EXPECT_EQ(form::reportDataLine(kRow2010),
              "  150  210  20  240  350  35  102.55  0.2793  0.1257  GB50010-2010");
}

TEST_F(ReportFileTest, CreateAndThreeAppendsGiveEightLines)
{
    ASSERT_EQ(createReport(path), std::nullopt);
    for (const ReportRow& row : {kOpeningRow, kWorkedRow, ReportRow{}})
        ASSERT_EQ(appendReportRow(path, row), std::nullopt);
    EXPECT_EQ(contents(), kTitleBlock +
                              "  150  210  20  240  350  35      \r\n"
                              "  150  210  20  240  350  35  119.42  0.2793  0.0952\r\n" +
                              QByteArray(18, ' ') + "\r\n");
    EXPECT_EQ(contents().count("\r\n"), 8);
}

TEST_F(ReportFileTest, AppendWithoutCreateMakesAFileOfThatLineOnly)
{
    ASSERT_EQ(appendReportRow(path, kWorkedRow), std::nullopt);
    EXPECT_EQ(contents(), "  150  210  20  240  350  35  119.42  0.2793  0.0952\r\n");
}

TEST_F(ReportFileTest, ChineseTextIsWrittenAsTwoGbkBytes)
{
    ReportRow row = kOpeningRow;
    row.c = "二十";
    ASSERT_EQ(appendReportRow(path, row), std::nullopt);
    EXPECT_EQ(contents(), QByteArray("  150  210  ") + QByteArray::fromHex("b6fecaae") +
                              "  240  350  35      \r\n");
}

TEST_F(ReportFileTest, AppendContinuesALastLineWithoutBreak)
{
    writeRaw("edited by hand");
    ASSERT_EQ(appendReportRow(path, ReportRow{}), std::nullopt);
    EXPECT_EQ(contents(), "edited by hand" + QByteArray(18, ' ') + "\r\n");
}

TEST_F(ReportFileTest, UnrepresentableCharacterIsRefusedAndNothingWritten)
{
    ASSERT_EQ(createReport(path), std::nullopt);
    ReportRow row = kWorkedRow;
    row.b = "240😀";
    EXPECT_EQ(
        appendReportRow(path, row),
        QStringLiteral("Dear！字符“😀”（U+1F600）无法以 GBK 编码写入计算书，请您修改后再保存！"));
    // Bytes that are not UTF-8 (half of a surrogate pair, as the window
    // passes a broken paste on) are never written as a "?".
    row = kWorkedRow;
    row.vv = "150\xEF\xBF\xBD";
    EXPECT_EQ(
        appendReportRow(path, row),
        QStringLiteral("Dear！字符“�”（U+FFFD）无法以 GBK 编码写入计算书，请您修改后再保存！"));
    row.vv = "150\xED\xA0\xBD";
    EXPECT_EQ(
        appendReportRow(path, row),
        QStringLiteral("Dear！字符“�”（U+FFFD）无法以 GBK 编码写入计算书，请您修改后再保存！"));
    EXPECT_EQ(contents(), kTitleBlock);
}

TEST_F(ReportFileTest, MissingFolderIsSaid)
{
    const QString inMissing = folder.filePath(QStringLiteral("no such folder/Tovrane书.txt"));
    const QString expected =
        QStringLiteral("Dear！文件夹“%1”不存在，无法写入计算书“%2”，请您先建立该文件夹！")
            .arg(QDir::toNativeSeparators(folder.filePath(QStringLiteral("no such folder"))),
                 QDir::toNativeSeparators(inMissing));
    EXPECT_EQ(createReport(inMissing), expected);
    EXPECT_EQ(appendReportRow(inMissing, kWorkedRow), expected);
    EXPECT_FALSE(QFileInfo::exists(inMissing));
}

// A folder, a pipe or a device at the report's place is refused at once:
// opening a pipe would hold the window until something read it, and a
// device would swallow the line as if it were saved.
TEST_F(ReportFileTest, RefusesWhatIsNotAFile)
{
    const QString pipe = folder.filePath(QStringLiteral("pipe.txt"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Tovrane书.txt")));
    for (const QString& place :
         {path, pipe, QStringLiteral("/dev/null"), QStringLiteral("/dev/full")}) {
        for (const ReportError& error : {appendReportRow(place, kWorkedRow), createReport(place)}) {
            ASSERT_TRUE(error.has_value()) << place.toStdString();
            EXPECT_TRUE(error->contains(QStringLiteral("不是普通文件"))) << error->toStdString();
        }
    }
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_FALSE(QFileInfo(pipe).isFile());
}

// A report made read-only is neither added to nor created anew, told by its
// mode bits even where they stop no write (as root).
TEST_F(ReportFileTest, ReadOnlyFileIsReportedAndKept)
{
    ASSERT_EQ(createReport(path), std::nullopt);
    ASSERT_EQ(appendReportRow(path, kWorkedRow), std::nullopt);
    const QByteArray saved = contents();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup);
    const QString expected = QStringLiteral("Dear！无法写入计算书“%1”（文件为只读），请您检查！")
                                 .arg(QDir::toNativeSeparators(path));
    EXPECT_EQ(appendReportRow(path, kWorkedRow), expected);
    EXPECT_EQ(createReport(path), expected);
    EXPECT_EQ(contents(), saved);
    EXPECT_EQ(QFileInfo(path).permissions() & QFile::WriteOwner, 0);
}

// Holds the size any file of this process may grow to, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN); // fail with EFBIG, not a signal
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(ReportFileTest, FailedCreateKeepsTheOldReport)
{
    ASSERT_EQ(createReport(path), std::nullopt);
    ASSERT_EQ(appendReportRow(path, kWorkedRow), std::nullopt);
    const QByteArray before = contents();

    ReportError error;
    {
        const FileSizeLimit limit(40); // less than the title block
        error = createReport(path);
    }
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->startsWith(QStringLiteral("Dear！无法写入计算书“"))) << error->toStdString();
    EXPECT_EQ(contents(), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("Tovrane书.txt")});
}

TEST_F(ReportFileTest, FailedAppendLeavesNoPartLine)
{
    ASSERT_EQ(createReport(path), std::nullopt);
    ReportError error;
    {
        const FileSizeLimit limit(kTitleBlock.size() + 10); // room for part of the line only
        error = appendReportRow(path, kWorkedRow);
    }
    EXPECT_TRUE(error.has_value());
    EXPECT_EQ(contents(), kTitleBlock);
}

TEST(ReportFileDefaultPath, LiesInTheDocumentsFolder)
{
#ifdef Q_OS_WIN
    EXPECT_EQ(ReportFile::defaultPath(), QStringLiteral("c:\\My Documents\\Tovrane书.txt"));
#else
    EXPECT_TRUE(ReportFile::defaultPath().endsWith(QStringLiteral("/Tovrane书.txt")));
    EXPECT_NE(ReportFile::defaultPath(), QStringLiteral("/Tovrane书.txt"));
#endif
}

} // namespace
} // namespace tovrane
