#pragma once

#include <QLocale>
#include <QObject>
#include <QString>

class QFontMetrics;
class QLabel;
class QTimer;

namespace tovrane::ui {

// The locale's long time format without its time-zone name: hours, minutes
// and seconds as the desktop's regional settings show them.
QString timeOfDayFormat(const QLocale& locale);

// How the clock writes the time in a label of the given width and font: as
// the locale gives it, where its widest times fit ("11:58:58 PM" under a
// 12-hour locale does not fit 57 pixels); else as HH:mm:ss in the locale's
// digits; else as HH:mm:ss in ASCII digits, which always reads in full.
struct ClockFace {
    QLocale locale;
    QString format;
};
ClockFace clockFace(const QLocale& locale, const QFontMetrics& metrics, int width);

// Writes the time of day into a label five times a second, from creation
// on; until the first tick the label stays as it is.
class Clock : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 200;

    Clock(QLabel* label, QObject* parent);

private:
    void tick();

    QLabel* label_;
    QTimer* timer_;
    ClockFace face_;
};

} // namespace tovrane::ui
