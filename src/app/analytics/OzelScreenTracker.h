#pragma once

#include "tracking/ScreenTracker.h"

namespace OZEL::Analytics {

/// Reports "Screen", "opened" and its id whenever its panel starts to show.
class OzelScreenTracker : public VONK::Tracking::ScreenTracker {
    Q_OBJECT
    QML_ELEMENT

public:
    void Track(bool wasLastScreenViewed) override;
};

/// Gives each navigation screen below its object an OzelScreenTracker, so that no screen is forgotten and no feature
/// has to know of tracking. A screen that brings its own keeps it.
class ScreenTrackerInstaller : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT

private:
    void Awake() override;
};

} // namespace OZEL::Analytics
