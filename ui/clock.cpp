#include "ui/clock.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTime>
#include <QTimer>

namespace tovrane::ui {

QString timeOfDayFormat(const QLocale& locale)
{
    // Drop every unquoted "t" (the zone) and the blanks it leaves behind.
    const QString longFormat = locale.timeFormat(QLocale::LongFormat);
    QString format;
    bool quoted = false;
    for (const QChar ch : longFormat) {
        if (ch == u'\'')
            quoted = !quoted;
        if (!quoted && ch == u't')
            continue;
        format += ch;
    }
    return format.simplified();
}

ClockFace clockFace(const QLocale& locale, const QFontMetrics& metrics, int width)
{
    const auto fits = [&](const ClockFace& face) {
        for (const QTime widest : {QTime(23, 58, 58), QTime(11, 58, 58), QTime(20, 0, 0)}) {
            if (metrics.horizontalAdvance(face.locale.toString(widest, face.format)) > width)
                return false;
        }
        return true;
    };
    const QString clockTime = QStringLiteral("HH:mm:ss");
    for (ClockFace face :
         {ClockFace{locale, timeOfDayFormat(locale)}, ClockFace{locale, clockTime}}) {
        if (fits(face))
            return face;
    }
    return {QLocale::c(), clockTime};
}

Clock::Clock(QLabel* label, QObject* parent)
    : QObject(parent)
    , label_(label)
    , timer_(new QTimer(this))
    , face_(clockFace(QLocale::system(), label->fontMetrics(), label->contentsRect().width()))
{
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(kIntervalMs);
    connect(timer_, &QTimer::timeout, this, &Clock::tick);
    timer_->start();
}

void Clock::tick()
{
    label_->setText(face_.locale.toString(QTime::currentTime(), face_.format));
}

} // namespace tovrane::ui
