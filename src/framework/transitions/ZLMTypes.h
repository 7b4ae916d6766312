#pragma once

#include "framework/navigation/NavigationTypes.h"

namespace VONK::Library::Navigation {

/// One tween of a transition.
struct TweenParameters {
    TweenType type = TweenType::None;
    /// The duration, in seconds.
    double speed = 0.4;
    double delay = 0;
    bool animateShow = true;
    bool animateHide = true;
    /// Mirrors the slide of a forward navigation.
    bool reverseDirection = false;
};

/// Something that happens to the panel at one of four points of a transition.
struct ExtensionParameters {
    ExtensionType type = ExtensionType::None;
    ExtensionTrigger trigger = ExtensionTrigger::AfterHide;
    int index = 0;
};

// The two records as a scene writes them.

class TweenParametersObject : public QObject, public TweenParameters {
    Q_OBJECT
    QML_NAMED_ELEMENT(TweenParameters)
    Q_PROPERTY(VONK::Library::Navigation::TweenType type MEMBER type)
    Q_PROPERTY(double speed MEMBER speed)
    Q_PROPERTY(double delay MEMBER delay)
    Q_PROPERTY(bool animateShow MEMBER animateShow)
    Q_PROPERTY(bool animateHide MEMBER animateHide)
    Q_PROPERTY(bool reverseDirection MEMBER reverseDirection)
};

class ExtensionParametersObject : public QObject, public ExtensionParameters {
    Q_OBJECT
    QML_NAMED_ELEMENT(ExtensionParameters)
    Q_PROPERTY(VONK::Library::Navigation::ExtensionType type MEMBER type)
    Q_PROPERTY(VONK::Library::Navigation::ExtensionTrigger trigger MEMBER trigger)
    Q_PROPERTY(int index MEMBER index)
};

} // namespace VONK::Library::Navigation
