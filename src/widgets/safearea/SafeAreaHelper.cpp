/*
 * Every frame, Update compares the device's safe area, size and orientation with the snapshot
 * applied last, and calls UpdateSafeArea when they differ. That sets the anchors, measures the
 * unsafe strips if asked to, and emits safeAreaChanged. A rejected snapshot is not stored in
 * _applied, so the next frame tries again. Apart from this, the static methods switch the window's
 * cutout mode by way of the UI thread.
 */
#include "widgets/safearea/SafeAreaHelper.h"

using namespace Platform;

namespace VONK::Library::UI {

namespace {

constexpr int FIRST_API_WITH_STALE_SAFE_AREA = 28;
constexpr int LAST_API_WITH_STALE_SAFE_AREA = 32;
constexpr int FIRST_API_WITH_CUTOUT_ALWAYS = 30;

} // namespace

SafeAreaHelper::Screen SafeAreaHelper::Screen::Now()
{
    const Device& device = Device::Current();
    return {device.SafeArea(), device.ScreenSize(), device.Orientation()};
}

void SafeAreaHelper::UpdateSafeArea()
{
    const Screen screen = Screen::Now();
    const QRectF& area = screen.safeArea;
    // One NaN among the four makes the whole sum NaN. An empty size would lead to a division by
    // zero further down.
    if (std::isnan(area.x() + area.y() + area.width() + area.height()) || screen.size.isEmpty())
        return;

    // Systems other than iOS follow the Android switch. With the switch off the anchors stay
    // untouched, but the strips are still measured and the signal is still sent.
    const bool movesAnchors = Device::Current().Traits().system == OperatingSystem::iOS ? _useOnIOS : _useOnAndroid;
    if (movesAnchors && !Anchor(screen))
        return;
    _applied = screen;
    if (_calculateUnsafePaddings)
        MeasureUnsafeStrips(screen);
    emit safeAreaChanged();
}

Helper::PaddingRect SafeAreaHelper::UnsafeBorders() const
{
    return {-_unsafePaddings.Top, _unsafePaddings.Bottom, _unsafePaddings.Left, -_unsafePaddings.Right};
}

Routine SafeAreaHelper::DoForceUpdateSafeArea()
{
    CallRenderNotOutsideSafeAreaOnUIThread();
    // Keeps the two requests frames apart, so that the second does not replace the first at once.
    co_await EndOfFrame();
    co_await EndOfFrame();
    CallRenderOutsideSafeAreaOnUIThread();
}

void SafeAreaHelper::CallRenderOutsideSafeAreaOnUIThread()
{
    Device::Current().RunOnUiThread(&RenderOutsideSafeArea);
}

void SafeAreaHelper::CallRenderNotOutsideSafeAreaOnUIThread()
{
    Device::Current().RunOnUiThread(&RenderNotOutsideSafeArea);
}

void SafeAreaHelper::RenderOutsideSafeArea()
{
    Device::Current().Requests().cutoutMode =
        AndroidAPILevel() >= FIRST_API_WITH_CUTOUT_ALWAYS ? CutoutMode::Always : CutoutMode::ShortEdges;
}

void SafeAreaHelper::RenderNotOutsideSafeArea()
{
    Device::Current().Requests().cutoutMode = CutoutMode::Never;
}

void SafeAreaHelper::Awake()
{
    if (IsEnabled())
        Update();
}

void SafeAreaHelper::Start()
{
    if (AndroidAPILevel() >= FIRST_API_WITH_STALE_SAFE_AREA && AndroidAPILevel() <= LAST_API_WITH_STALE_SAFE_AREA)
        StartTask(DoForceUpdateSafeArea());
}

void SafeAreaHelper::Update()
{
    if (_applied != Screen::Now())
        UpdateSafeArea();
}

bool SafeAreaHelper::Anchor(const Screen& screen)
{
    const QRectF& area = screen.safeArea;
    const qreal width = screen.size.width();
    const qreal height = screen.size.height();
    const bool landscape = width > height;

    // Heights count from the bottom of the screen. On a screen of 1000 by 2000 with a safe area
    // from 100 to 1900, the anchors run from 0.05 to 0.95, or up to 1 in portrait with top off.
    const QPointF lower = landscape || _bottom ? QPointF(area.x(), area.y()) : QPointF();
    const QPointF upper(area.x() + area.width(), landscape || _top ? area.y() + area.height() : height);
    // An area that reaches past the screen does not belong to this size, and would give anchors
    // above 1.
    if (upper.x() > width || upper.y() > height)
        return false;
    Object()->SetAnchors({lower.x() / width, lower.y() / height}, {upper.x() / width, upper.y() / height});
    return true;
}

void SafeAreaHelper::MeasureUnsafeStrips(const Screen& screen)
{
    // The parent covers the screen however that is turned or resized.
    const qreal unitsPerPixel = Object()->parentItem()->height() / screen.size.height();
    const QRectF& area = screen.safeArea;
    _unsafePaddings = {.Top = (screen.size.height() - area.y() - area.height()) * unitsPerPixel,
                       .Bottom = area.y() * unitsPerPixel,
                       .Left = area.x() * unitsPerPixel,
                       .Right = (screen.size.width() - area.x() - area.width()) * unitsPerPixel};
}

} // namespace VONK::Library::UI
