import QtQuick
import Ozel.Analytics
import Ozel.Framework
import Ozel.Platform
import Ozel.Tracking

// Both tracking stacks. Each takes its server from the settings file, and does nothing without one.
SceneObject {
    id: root

    required property NavigationController navigation
    readonly property alias analytics: analytics

    OzelAnalytics { id: analytics; tracker: tracker }
    TrackerSettingsManipulator { trackerController: tracker; trackerRelease: piwik }

    SceneObject {
        objectName: "Tracker"

        Tracker { id: tracker; trackerService: piwik; persistKey: "PiwikTrackingEnabled" }

        SceneObject {
            active: false
            PiwikTrackerService { id: piwik; settingsSection: "piwik"; sendOnApplicationPause: true; sendOnApplicationQuit: true }
        }
    }

    // Off until its own switch is set, which the app leaves alone.
    SceneObject {
        objectName: "JsonTracker"

        OzelJsonTracker { id: plugIn; appId: "ozel"; appStage: "production" }
        TrackerController { id: host; linkedTracker: plugIn; settingsSection: "jsonTracker"; initializeOnCreate: true }
        OzelAnalyticsTracker { navigationController: root.navigation; trackerController: host; jsonTextAsset: "TrackingEventTemplates" }
    }
}
