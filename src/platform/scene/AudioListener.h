#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// Marks the place from which a scene is heard. Playback is not spatial, so nothing sounds different for it.
class AudioListener : public Component {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace Platform
