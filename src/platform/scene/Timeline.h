#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// A play head for decoration to bind to. Unlike a QML animation it follows the app's clock, and rests while its
/// object is inactive:
///
///     Timeline { id: intro; duration: 3; playOnEnable: true }
///     Icon { opacity: intro.Ramp(intro.time, 0.5, 1.0) }
class Timeline : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double duration MEMBER _duration NOTIFY timeChanged)
    Q_PROPERTY(bool loop MEMBER _loop)
    Q_PROPERTY(bool playOnEnable MEMBER _playOnEnable)
    Q_PROPERTY(double time READ CurrentTime NOTIFY timeChanged)
    Q_PROPERTY(double progress READ Progress NOTIFY timeChanged)

public:
    /// From the beginning.
    Q_INVOKABLE void Play();
    /// Rewinds too.
    Q_INVOKABLE void Stop();
    bool IsPlaying() const { return _playing; }

    double CurrentTime() const { return _time; }
    double Progress() const { return _duration > 0 ? _time / _duration : 0; }

    /// 0 up to `from`, 1 from `to` on, and eased in between.
    Q_INVOKABLE static double Ramp(double time, double from, double to);

signals:
    void timeChanged();

private:
    void OnEnable() override;
    void Update() override;
    void SetTime(double time);

    double _duration = 1;
    bool _loop = false;
    bool _playOnEnable = false;
    bool _playing = false;
    double _time = 0;
};

} // namespace Platform
