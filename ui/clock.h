#pragma once

#include <QLocale>
#include <QObject>
#include <QString>

class QLabel;
class QTimer;

namespace tovrane::ui {

// The locale's long time format without its time-zone name: hours, minutes
// and seconds as the desktop's regional settings show them.
QString timeOfDayFormat(const QLocale& locale);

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
    QLocale locale_;
    QString format_;
};

} // namespace tovrane::ui
