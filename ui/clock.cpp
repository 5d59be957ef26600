#include "ui/clock.h"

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

Clock::Clock(QLabel* label, QObject* parent)
    : QObject(parent)
    , label_(label)
    , timer_(new QTimer(this))
    , locale_(QLocale::system())
    , format_(timeOfDayFormat(locale_))
{
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(kIntervalMs);
    connect(timer_, &QTimer::timeout, this, &Clock::tick);
    timer_->start();
}

void Clock::tick()
{
    label_->setText(locale_.toString(QTime::currentTime(), format_));
}

} // namespace tovrane::ui
