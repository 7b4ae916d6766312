#pragma once

#include "platform/device/Device.h"
#include "platform/ui/InputField.h"

namespace VONK::UI {

/// Chooses, for each system, whether the input field on its object has an input line above the on-screen keyboard.
class InputFieldAndroidIOSSetter : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hideMobileInputOnAndroid MEMBER _hideMobileInputOnAndroid)
    Q_PROPERTY(bool hideMobileInputOnIOS MEMBER _hideMobileInputOnIOS)

private:
    void Start() override
    {
        const bool isIOS = Platform::Device::Current().Traits().system == Platform::OperatingSystem::iOS;
        if (auto* field = GetComponent<Platform::InputField>())
            field->SetHideMobileInput(isIOS ? _hideMobileInputOnIOS : _hideMobileInputOnAndroid);
    }

    bool _hideMobileInputOnAndroid = false;
    bool _hideMobileInputOnIOS = true;
};

} // namespace VONK::UI
