/*
 * Adds each frame's time to a clock while it is running, hands the sum to the collection, and
 * repeats the collection's changes as its own signal. Start makes the connection between the two,
 * so no change reaches that signal before it has run.
 */
#pragma once

#include "framework/states/TimeBasedEventCollection.h"
#include "platform/scene/Component.h"
#include "platform/scene/Time.h"

namespace VONK::Library::Utils::TimeBasedEvents {

/// Runs a collection of windows on the scaled frame time. A window shorter than a frame may be missed.
class SimpleTimeBasedEventController : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::Library::Utils::TimeBasedEvents::TimeBasedEventCollection* timeBasedEvents READ Events CONSTANT)
    Q_PROPERTY(double currentTime MEMBER _currentTime)
    Q_PROPERTY(bool timeIsRunning MEMBER _timeIsRunning)

public:
    TimeBasedEventCollection* Events() { return &_timeBasedEvents; }

signals:
    void timeBasedEventChanged(const VONK::Library::Utils::TimeBasedEvents::TimeBasedEventInfo& info);

private:
    void Start() override
    {
        _timeBasedEvents.AddTimeBasedEventDataChangedListener(
            this, [this](const TimeBasedEventInfo& info) { emit timeBasedEventChanged(info); });
    }

    void Update() override
    {
        // While stopped, the collection is not told the time, so a value written to currentTime
        // takes effect at the next running frame: 5 written, then a frame of 0.02, gives 5.02.
        if (_timeIsRunning)
            _timeBasedEvents.SetTime(_currentTime += Platform::Time::Delta());
    }

    TimeBasedEventCollection _timeBasedEvents;
    double _currentTime = 0;
    bool _timeIsRunning = false;
};

} // namespace VONK::Library::Utils::TimeBasedEvents
