#pragma once

#include "platform/scene/Component.h"

namespace VONK::Library::UI {

/// A component beside a SafeAreaHelperExtended that wants to know when that has set the anchors.
class ISafeAreaChangedHandler {
public:
    virtual ~ISafeAreaChangedHandler() = default;
    virtual void OnSafeAreaChanged() = 0;
};

/// Anchors its object to the whole safe area, at first and after each rotation, and switches on the overlays that paint
/// the unsafe strips on this system.
class SafeAreaHelperExtended : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool useTopOverlayAndroid MEMBER _useTopOverlayAndroid)
    Q_PROPERTY(bool useBottomOverlayAndroid MEMBER _useBottomOverlayAndroid)
    Q_PROPERTY(bool useLeftOverlayAndroid MEMBER _useLeftOverlayAndroid)
    Q_PROPERTY(bool useRightOverlayAndroid MEMBER _useRightOverlayAndroid)
    /// These four hold on every system but Android.
    Q_PROPERTY(bool useTopOverlayIOS MEMBER _useTopOverlayIOS)
    Q_PROPERTY(bool useBottomOverlayIOS MEMBER _useBottomOverlayIOS)
    Q_PROPERTY(bool useLeftOverlayIOS MEMBER _useLeftOverlayIOS)
    Q_PROPERTY(bool useRightOverlayIOS MEMBER _useRightOverlayIOS)
    Q_PROPERTY(Platform::SceneObject* topOverlayGO MEMBER _topOverlayGO)
    Q_PROPERTY(Platform::SceneObject* bottomOverlayGO MEMBER _bottomOverlayGO)
    Q_PROPERTY(Platform::SceneObject* leftOverlayGO MEMBER _leftOverlayGO)
    Q_PROPERTY(Platform::SceneObject* rightOverlayGO MEMBER _rightOverlayGO)

signals:
    void safeAreaChanged();

private:
    void Awake() override;
    void Update() override;

    bool _useTopOverlayAndroid = true;
    bool _useBottomOverlayAndroid = true;
    bool _useLeftOverlayAndroid = true;
    bool _useRightOverlayAndroid = true;
    bool _useTopOverlayIOS = true;
    bool _useBottomOverlayIOS = true;
    bool _useLeftOverlayIOS = true;
    bool _useRightOverlayIOS = true;
    QPointer<Platform::SceneObject> _topOverlayGO;
    QPointer<Platform::SceneObject> _bottomOverlayGO;
    QPointer<Platform::SceneObject> _leftOverlayGO;
    QPointer<Platform::SceneObject> _rightOverlayGO;
    QRectF _lastSafeArea;
    int _lastWidth = 0;
};

/// From Android 15 on the safe area may leave out the system's bottom bar: this lifts the object's bottom above it.
class SafeAreaHelperBottomFix : public Platform::Component, public ISafeAreaChangedHandler {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnSafeAreaChanged() override { _needsToApplyFixAtFrameEnd = true; }

private:
    void LateUpdate() override;
    void ApplyFix();

    bool _needsToApplyFixAtFrameEnd = true;
};

} // namespace VONK::Library::UI
