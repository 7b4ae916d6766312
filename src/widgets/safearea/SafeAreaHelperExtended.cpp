/*
 * Fits an object's anchors to the part of the screen the device leaves free, then corrects the
 * bottom edge on newer Android. Each update compares the area and the screen width with the stored
 * ones, sets the anchors and only then tells the handlers on the same object. The bottom fix is
 * such a handler: it merely raises a flag there and works in LateUpdate, on top of anchors already
 * set.
 */
#include "widgets/safearea/SafeAreaHelperExtended.h"

#include "platform/Log.h"
#include "platform/device/Device.h"
#include "widgets/safearea/StatusBar.h"

using namespace Platform;

namespace VONK::Library::UI {

namespace {

constexpr int FIRST_EDGE_TO_EDGE_API = 35;

int BottomInset(const WindowInsets& insets)
{
    // A stable inset of 0 counts as not given: 0 and 126 yield 126, while 132 and 126 yield 132.
    return insets.stableBottom > 0 ? insets.stableBottom : insets.systemWindowBottom;
}

} // namespace

void SafeAreaHelperExtended::Awake()
{
    const bool android = Device::Current().Traits().system == OperatingSystem::Android;
    const auto use = [android](SceneObject* overlay, bool onAndroid, bool elsewhere) {
        if (overlay)
            overlay->SetActive(android ? onAndroid : elsewhere);
    };
    use(_topOverlayGO, _useTopOverlayAndroid, _useTopOverlayIOS);
    use(_bottomOverlayGO, _useBottomOverlayAndroid, _useBottomOverlayIOS);
    use(_leftOverlayGO, _useLeftOverlayAndroid, _useLeftOverlayIOS);
    use(_rightOverlayGO, _useRightOverlayAndroid, _useRightOverlayIOS);
}

void SafeAreaHelperExtended::Update()
{
    QRectF area = Device::Current().SafeArea();
    const QSize screen = Device::Current().ScreenSize();
    // Both area and width must differ from the stored ones before the anchors are redone. An empty
    // screen has to stop here, as the scaling below divides by its sides.
    if (area == _lastSafeArea || screen.width() == _lastWidth || screen.isEmpty())
        return;

    Log::Info("safeArea : " + QDebug::toString(area));
    if (area.height() == screen.height()) {
        Log::Info("safeArea ist gleich screenSize, es muss also ein rechteckiger Screen sein --> berechnung für "
                  "statusBar iOS");
        const qreal statusBarHeight = StatusBar::StatusBarPluginManager::GetStatusBarHeight();
        Log::Info(QString("statusBarHeight : %1").arg(statusBarHeight));
        area = {area.x(), statusBarHeight, area.width(), area.height() - statusBarHeight};
    }

    // On a 1080 by 2400 screen, an area from y 63 with height 2211 gives vertical anchors of
    // 0.02625 and 0.9475.
    const QRectF anchors = QTransform::fromScale(1.0 / screen.width(), 1.0 / screen.height()).mapRect(area);
    Object()->SetAnchors({anchors.x(), anchors.y()}, {anchors.x() + anchors.width(), anchors.y() + anchors.height()});
    _lastSafeArea = area;
    _lastWidth = screen.width();

    for (ISafeAreaChangedHandler* handler : Object()->GetComponents<ISafeAreaChangedHandler>())
        handler->OnSafeAreaChanged();
    emit safeAreaChanged();
}

void SafeAreaHelperBottomFix::LateUpdate()
{
    // The flag falls before the work is tried, so a failed query is not repeated until the next
    // safe area change.
    if (!std::exchange(_needsToApplyFixAtFrameEnd, false)
        || Device::Current().Traits().sdkLevel < FIRST_EDGE_TO_EDGE_API)
        return;
    try {
        ApplyFix();
    } catch (const std::exception& failure) {
        Log::Warning(QString("SafeAreaHelperBottomFix: Could not query WindowInsets. ") + failure.what());
    }
}

void SafeAreaHelperBottomFix::ApplyFix()
{
    Log::Info("SafeAreaHelperBottomFix.ApplyFix");
    const Device& device = Device::Current();
    const std::optional<WindowInsets> insets = device.QueryWindowInsets();
    const qreal bottom = insets ? BottomInset(*insets) : 0;
    // An area that already starts at or above the bar needs no lift. Otherwise 126 of 2400 pixels
    // give an anchor of 0.0525.
    if (bottom < 1 || bottom <= device.SafeArea().y())
        return;

    Log::Info("### old bottom anchor: " + QDebug::toString(Object()->AnchorMin()));
    Object()->SetAnchorMin({Object()->AnchorMin().x(), bottom / device.ScreenSize().height()});
    Log::Info("### new bottom anchor: " + QDebug::toString(Object()->AnchorMin()));
}

} // namespace VONK::Library::UI
