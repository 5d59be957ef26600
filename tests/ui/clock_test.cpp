// The running clock in lbt.

#include "ui/clock.h"
#include "window_fixture.h"

#include <QLabel>
#include <QTest>
#include <QTime>
#include <QTimer>

namespace tovrane::ui::test {
namespace {

TEST(TimeOfDayFormat, KeepsHoursMinutesSecondsAndDropsTheZone)
{
    for (const char* name : {"en_US", "de_DE", "zh_CN", "C"}) {
        const QLocale locale(QString::fromLatin1(name));
        const QString format = timeOfDayFormat(locale);
        EXPECT_FALSE(format.contains(u't')) << name << ": " << format.toStdString();
        EXPECT_TRUE(format.contains(u's')) << name << ": " << format.toStdString();
        const QString shown = locale.toString(QTime(14, 5, 9), format);
        EXPECT_TRUE(shown.contains(QStringLiteral("05")) && shown.contains(QStringLiteral("09")))
            << name << ": " << shown.toStdString();
    }
}

using ClockLabel = WindowTest;

// "11:22:48 PM" does not fit the 57-pixel label: the clock falls back to a
// 24-hour time rather than cut off "PM".
TEST_F(ClockLabel, StaysReadableUnderEveryLocale)
{
    auto* lbt = control<QLabel>("lbt");
    const QFontMetrics metrics = lbt->fontMetrics();
    const int width = lbt->contentsRect().width();
    for (const char* name : {"en_US", "de_DE", "zh_CN", "C", "ko_KR", "ar_EG"}) {
        const QLocale locale(QString::fromLatin1(name));
        const ClockFace face = clockFace(QLocale(QString::fromLatin1(name)), metrics, width);
        for (const QTime time : {QTime(23, 58, 58), QTime(11, 22, 48)}) {
            const QString shown = face.locale.toString(time, face.format);
            EXPECT_LE(metrics.horizontalAdvance(shown), width)
                << name << ": " << shown.toStdString();
            EXPECT_EQ(face.locale.toTime(shown, face.format), time) << name;
        }
    }
    const QLocale english(QStringLiteral("en_US"));
    EXPECT_EQ(clockFace(english, metrics, width).format, QStringLiteral("HH:mm:ss"));
    // Where there is room, the locale's own format stays.
    EXPECT_EQ(clockFace(english, metrics, 1000).format, timeOfDayFormat(english));
}

TEST_F(ClockLabel, IsFilledAfterATickAndRewrittenFiveTimesASecond)
{
    auto* timer = window->findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 200);

    auto* lbt = control<QLabel>("lbt");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !lbt->text().isEmpty(); }, 2000));
    const ClockFace face =
        clockFace(QLocale::system(), lbt->fontMetrics(), lbt->contentsRect().width());
    const QTime shown = face.locale.toTime(lbt->text(), face.format);
    ASSERT_TRUE(shown.isValid()) << lbt->text().toStdString();
    // The time of day wraps at midnight: 23:59:59 and 00:00:00 are a second apart.
    const int apart = qAbs(shown.secsTo(QTime::currentTime()));
    EXPECT_LE(qMin(apart, 24 * 60 * 60 - apart), 2);
}

} // namespace
} // namespace tovrane::ui::test
