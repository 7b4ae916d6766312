#pragma once

#include "platform/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/Component.h"

/// Asks for the phone-state permission when it wakes, and does not wait for the answer.
class Android12API31Helper : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT

    void Awake() override
    {
        Platform::Log::Info(staticMetaObject.className());
        Platform::Device::Current().RequestPermission("android.permission.READ_PHONE_STATE");
    }
};
