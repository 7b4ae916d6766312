#pragma once

#include <QDateTime>
#include <QElapsedTimer>

namespace Platform {

/// The only source of time for the app's logic.
class Clock {
public:
    virtual ~Clock() = default;

    /// Never decreases; its origin means nothing.
    virtual double Seconds() const = 0;
    virtual QDateTime Now() const = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock() { _timer.start(); }

    double Seconds() const override { return double(_timer.nsecsElapsed()) / 1e9; }
    QDateTime Now() const override { return QDateTime::currentDateTime(); }

private:
    QElapsedTimer _timer;
};

/// Stands still until it is told to move.
class SteppedClock final : public Clock {
public:
    void Advance(double seconds) { _seconds += seconds; }

    double Seconds() const override { return _seconds; }
    QDateTime Now() const override { return _start.addMSecs(qRound64(_seconds * 1000)); }

private:
    QDateTime _start = QDateTime(QDate::currentDate(), QTime(12, 0));
    double _seconds = 0;
};

} // namespace Platform
