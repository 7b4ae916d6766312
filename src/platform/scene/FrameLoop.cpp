#include "platform/scene/FrameLoop.h"

#include <QScopedValueRollback>

namespace Platform {

namespace {

constexpr int DEFAULT_FRAME_RATE = 60;

// After a stall, scaled time goes on from where it was: a busy machine is no reason for a time-out.
constexpr double LONGEST_SCALED_FRAME = 1.0 / 3;

} // namespace

FrameLoop::FrameLoop(const Clock& clock) : _clock(clock), _startSeconds(clock.Seconds())
{
    _timer.setTimerType(Qt::PreciseTimer);
    connect(&_timer, &QTimer::timeout, this, &FrameLoop::Step);
    SetTargetFrameRate(DEFAULT_FRAME_RATE);
}

void FrameLoop::SetTargetFrameRate(int framesPerSecond)
{
    _targetFrameRate = framesPerSecond;
    _timer.setInterval(std::max(1, qRound(1000.0 / (framesPerSecond > 0 ? framesPerSecond : DEFAULT_FRAME_RATE))));
}

void FrameLoop::Step()
{
    // A nested event loop lets the timer fire in the middle of a frame.
    if (_inFrame)
        return;
    const QScopedValueRollback inFrame(_inFrame, true);

    ReadClock();
    emit frameStarted();
    _components.RunStarts();
    _components.RunUpdates();
    _waits.Resume(WaitPhase::AfterUpdate);
    _tweens.Advance();
    _components.RunStarts();
    _components.RunLateUpdates();
    _waits.Resume(WaitPhase::EndOfFrame);
    _components.RunDestructions();
    emit frameEnded();
}

void FrameLoop::ReadClock()
{
    const double unscaled = _clock.Seconds() - _startSeconds;
    _times.unscaledDelta = unscaled - _times.unscaled;
    _times.unscaled = unscaled;
    _times.delta = std::min(_times.unscaledDelta, LONGEST_SCALED_FRAME) * _timeScale;
    _times.scaled += _times.delta;
    ++_times.frameCount;
}

} // namespace Platform
