#pragma once

#include "platform/scene/Component.h"

namespace VONK::Library::Utils {

/// Counts the taps on a button that does not look like one.
class SecretMenuButton : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(InteractionMode mode MEMBER _mode)
    Q_PROPERTY(double maxTime MEMBER _maxTime)
    Q_PROPERTY(int clickCountToMake READ ClickCountToMake WRITE SetClickCountToMake)

public:
    /// With ClicksAtTimeSpan, all taps must come within `maxTime` seconds of the first.
    enum class InteractionMode { ClicksAtTimeSpan, ClickCount };
    Q_ENUM(InteractionMode)

    int ClickCountToMake() const { return _clickCountToMake; }
    void SetClickCountToMake(int count) { _clickCountToMake = count; }

    Q_INVOKABLE void OnClick();
    Q_INVOKABLE void UnlockSecret();
    Q_INVOKABLE void ResetClickCount();

signals:
    void secretUnlocked();

private:
    void Update() override;

    InteractionMode _mode = InteractionMode::ClicksAtTimeSpan;
    double _maxTime = 1;
    int _clickCountToMake = 1;
    int _clickCount = 0;
    double _timeout = 0;
};

} // namespace VONK::Library::Utils
