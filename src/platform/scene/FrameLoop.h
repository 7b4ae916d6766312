#pragma once

#include "platform/Service.h"
#include "platform/scene/Clock.h"
#include "platform/scene/ComponentScheduler.h"
#include "platform/scene/Time.h"
#include "platform/scene/Tween.h"
#include "platform/scene/Waits.h"

#include <QTimer>

namespace Platform {

/// The heartbeat of the app. A frame is: scene changes and input (frameStarted), first frames, updates, routines and
/// tweens, late updates, end of frame, deferred destruction.
///
/// A timer drives it, not the renderer, so frames go on while nothing is drawn. Tests call Step() instead.
class FrameLoop : public QObject, public Service<FrameLoop> {
    Q_OBJECT

public:
    explicit FrameLoop(const Clock& clock);

    void Start() { _timer.start(); }
    void Stop() { _timer.stop(); }
    void Step();

    int TargetFrameRate() const { return _targetFrameRate; }
    /// A rate of 0 or less stands for the default of 60.
    void SetTargetFrameRate(int framesPerSecond);

    double TimeScale() const { return _timeScale; }
    void SetTimeScale(double scale) { _timeScale = scale; }

    struct Times {
        double scaled = 0;
        double unscaled = 0;
        double delta = 0;
        double unscaledDelta = 0;
        qint64 frameCount = 0;
    };
    const Times& CurrentTimes() const { return _times; }
    QDateTime Now() const { return _clock.Now(); }

    ComponentScheduler& Components() { return _components; }
    WaitQueue& Waits() { return _waits; }
    TweenPlayer& Tweens() { return _tweens; }

signals:
    void frameStarted();
    void frameEnded();

private:
    void ReadClock();

    const Clock& _clock;
    const double _startSeconds;
    QTimer _timer;
    int _targetFrameRate = 0;
    double _timeScale = 1;
    bool _inFrame = false;
    Times _times;
    ComponentScheduler _components;
    WaitQueue _waits;
    TweenPlayer _tweens;
};

} // namespace Platform
