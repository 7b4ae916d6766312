#pragma once

#include "platform/device/Device.h"
#include "platform/scene/Component.h"

namespace VONK::Helper {

/// In canvas units.
struct PaddingRect {
    Q_GADGET
    Q_PROPERTY(qreal top MEMBER Top)
    Q_PROPERTY(qreal bottom MEMBER Bottom)
    Q_PROPERTY(qreal left MEMBER Left)
    Q_PROPERTY(qreal right MEMBER Right)

public:
    qreal Top = 0;
    qreal Bottom = 0;
    qreal Left = 0;
    qreal Right = 0;
};

} // namespace VONK::Helper

namespace VONK::Library::UI {

/// Anchors its object, which fills a full-screen parent (`placement: SceneObject.Fill`), to the part of the screen that
/// no notch or system bar covers, and follows that from then on.
class SafeAreaHelper : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool calculateUnsafePaddings MEMBER _calculateUnsafePaddings)
    /// Off, the object reaches to that edge of the screen in portrait.
    Q_PROPERTY(bool top MEMBER _top)
    Q_PROPERTY(bool bottom MEMBER _bottom)
    Q_PROPERTY(bool useOnAndroid MEMBER _useOnAndroid)
    Q_PROPERTY(bool useOnIOS MEMBER _useOnIOS)
    Q_PROPERTY(VONK::Helper::PaddingRect unsafePaddings READ UnsafePaddings NOTIFY safeAreaChanged)

public:
    /// When the safe area makes no sense, nothing happens until it does.
    Q_INVOKABLE void UpdateSafeArea();

    /// The width of each unsafe strip. All 0 without `calculateUnsafePaddings`.
    Helper::PaddingRect UnsafePaddings() const { return _unsafePaddings; }
    /// The same as offsets from the screen's edges: the top and the right one are negative.
    Helper::PaddingRect UnsafeBorders() const;

    static int AndroidAPILevel() { return Platform::Device::Current().Traits().sdkLevel; }
    /// Some versions of Android report a fresh safe area only after the window's cutout mode has changed.
    static Platform::Routine DoForceUpdateSafeArea();
    static void CallRenderOutsideSafeAreaOnUIThread();
    static void CallRenderNotOutsideSafeAreaOnUIThread();
    static void RenderOutsideSafeArea();
    static void RenderNotOutsideSafeArea();

signals:
    void safeAreaChanged();

private:
    struct Screen {
        QRectF safeArea;
        QSize size;
        Platform::ScreenOrientation orientation;

        static Screen Now();
        bool operator==(const Screen&) const = default;
    };

    void Awake() override;
    void Start() override;
    void Update() override;

    bool Anchor(const Screen& screen);
    void MeasureUnsafeStrips(const Screen& screen);

    bool _calculateUnsafePaddings = false;
    bool _top = true;
    bool _bottom = true;
    bool _useOnAndroid = true;
    bool _useOnIOS = true;
    std::optional<Screen> _applied;
    Helper::PaddingRect _unsafePaddings;
};

} // namespace VONK::Library::UI
