#pragma once

#include "framework/build/AppSettings.h"
#include "tracking/piwik/Tracker.h"

/// Keeps together, for whoever edits the scene, what decides where usage is reported to. It does nothing at run time.
class TrackerSettingsManipulator : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::Library::Build::AppSettings* appSettingsInstance MEMBER _appSettingsInstance)
    Q_PROPERTY(VONK::Tracking::Piwik::Tracker* trackerController MEMBER _trackerController)
    Q_PROPERTY(VONK::Tracking::Piwik::PiwikTrackerService* trackerTest MEMBER _trackerTest)
    Q_PROPERTY(VONK::Tracking::Piwik::PiwikTrackerService* trackerRelease MEMBER _trackerRelease)

private:
    QPointer<VONK::Library::Build::AppSettings> _appSettingsInstance;
    QPointer<VONK::Tracking::Piwik::Tracker> _trackerController;
    QPointer<VONK::Tracking::Piwik::PiwikTrackerService> _trackerTest;
    QPointer<VONK::Tracking::Piwik::PiwikTrackerService> _trackerRelease;
};
