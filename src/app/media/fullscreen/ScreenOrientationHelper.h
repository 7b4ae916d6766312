#pragma once

#include "platform/device/Device.h"

#include <optional>

namespace VONK::Library::Media {

/// Lets a media screen turn, and afterwards brings the screen back to what the app allows.
class ScreenOrientationHelper {
public:
    /// Auto-rotation allows every way but upside down. With nothing, the next change back does nothing.
    void SetNewScreenOrientation(std::optional<Platform::ScreenOrientation> allowedOrientation);
    void ChangeBackToFormerScreenOrientation();

private:
    struct Before {
        Platform::ScreenOrientation orientation;
        Platform::DeviceRequests requests;
    };

    std::optional<Before> _before;
};

} // namespace VONK::Library::Media
