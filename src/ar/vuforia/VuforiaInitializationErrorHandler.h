#pragma once

#include "platform/vision/scene/VisionApplication.h"

namespace VONK::AR::Vuforia {

/// Offers a failed start of the engine as an event that a scene can bind.
class VuforiaInitializationErrorHandler : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT

signals:
    void initializationError(Vision::VisionApplication::InitError error);

protected:
    using Engine = Vision::VisionApplication;

    void Awake() override
    {
        connect(&Engine::Instance(), &Engine::initialized, this, [this](Engine::InitError result) {
            if (result != Engine::InitError::NONE)
                emit initializationError(result);
        });
    }

    void OnDestroy() override { Engine::Instance().disconnect(this); }
};

} // namespace VONK::AR::Vuforia
