/*
 * Records the orientation and the autorotation switches before a media screen changes them, and
 * restores them afterwards. The first SetNewScreenOrientation takes the record and
 * ChangeBackToFormerScreenOrientation uses it up, so changing back twice, or without a record,
 * does nothing.
 */
#include "app/media/fullscreen/ScreenOrientationHelper.h"

using namespace Platform;

namespace VONK::Library::Media {

namespace {

bool MayRotateTo(const DeviceRequests& requests, ScreenOrientation orientation)
{
    switch (orientation) {
    case ScreenOrientation::Portrait:
        return requests.autorotateToPortrait;
    case ScreenOrientation::PortraitUpsideDown:
        return requests.autorotateToPortraitUpsideDown;
    case ScreenOrientation::LandscapeLeft:
        return requests.autorotateToLandscapeLeft;
    case ScreenOrientation::LandscapeRight:
        return requests.autorotateToLandscapeRight;
    case ScreenOrientation::AutoRotation:
        break;
    }
    // Auto-rotation names no particular side, so no switch can forbid it.
    return true;
}

void SetSwitches(const DeviceRequests& switches)
{
    DeviceRequests& requests = Device::Current().Requests();
    requests.autorotateToPortrait = switches.autorotateToPortrait;
    requests.autorotateToPortraitUpsideDown = switches.autorotateToPortraitUpsideDown;
    requests.autorotateToLandscapeLeft = switches.autorotateToLandscapeLeft;
    requests.autorotateToLandscapeRight = switches.autorotateToLandscapeRight;
}

} // namespace

void ScreenOrientationHelper::SetNewScreenOrientation(std::optional<ScreenOrientation> allowedOrientation)
{
    if (!allowedOrientation)
        return _before.reset();

    Device& device = Device::Current();
    // A second call must not take the first one's permissions for the app's own.
    if (!_before)
        _before = Before{device.Orientation(), device.Requests()};
    device.RequestOrientation(*allowedOrientation);
    // A fixed orientation leaves the switches as they are.
    if (allowedOrientation == ScreenOrientation::AutoRotation) {
        SetSwitches({.autorotateToPortrait = true,
                     .autorotateToPortraitUpsideDown = false,
                     .autorotateToLandscapeLeft = true,
                     .autorotateToLandscapeRight = true});
    }
}

void ScreenOrientationHelper::ChangeBackToFormerScreenOrientation()
{
    const auto before = std::exchange(_before, std::nullopt);
    if (!before)
        return;

    Device& device = Device::Current();
    // Say the app allows portrait only and the video was left in LandscapeLeft: the orientations
    // differ and the recorded switch for that side is false, so portrait is requested. Had the app
    // allowed LandscapeLeft, the screen would not be turned back here.
    if (device.Orientation() != before->orientation && !MayRotateTo(before->requests, device.Orientation()))
        device.RequestOrientation(before->orientation);
    // The switches go first, so that the auto-rotation requested next is already bound to the
    // app's own permissions.
    SetSwitches(before->requests);
    device.RequestOrientation(ScreenOrientation::AutoRotation);
}

} // namespace VONK::Library::Media
