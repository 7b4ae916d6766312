#pragma once

#include "platform/scene/Component.h"

namespace OZEL::Helpers {

/// Asks again for updates of the opened book and its series a while after the app comes back in book mode.
class PublicationUpdateChecker : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double DELAY_AFTER_RESUME = 10;

private:
    void OnApplicationPause(bool paused) override;
    void CheckForUpdateAfterApplicationPause();

    Platform::RoutineHandle _pending;
};

} // namespace OZEL::Helpers
