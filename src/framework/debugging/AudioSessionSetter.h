#pragma once

#include "platform/scene/Component.h"

namespace VONK::Plugins {

/// Where a system with audio sessions would be told what kind of sound the app plays. Ours have none.
class AudioSessionSetter : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static void SetAudioSession() {}
};

} // namespace VONK::Plugins
