/*
 * Declares the event ids and the component that sends them. A caller passes an id and its values
 * to the static TrackEvent, which works through the instance registered for the run. The
 * navigation controller supplies the screen names, and the tracker controller takes the finished
 * events and holds the tracking setting.
 */
#pragma once

#include "framework/navigation/NavigationController.h"
#include "tracking/TrackerController.h"
#include "tracking/brisko/BriskoTrackerPayload.h"

namespace OZEL::Analytics {

/// Builds the events of the JSON tracking from packaged templates, and hands them to its host.
class OzelAnalyticsTracker : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::Library::Navigation::NavigationController* navigationController MEMBER _navigationController)
    Q_PROPERTY(VONK::Tracking::TrackerController* trackerController MEMBER _trackerController)
    /// The name of the resource that holds the templates.
    Q_PROPERTY(QString jsonTextAsset MEMBER _jsonTextAsset)

public:
    // Each id must equal an eventId in the templates, or TrackEvent logs an error and sends
    // nothing. This one takes the language as its first value.
    static constexpr auto UserSettingsUpdateLanguage = "49e498e5-dd79-4a2c-b392-77a641c021d3";
    // The book events take the title first and the asset id second.
    static constexpr auto BookDownload = "fdec2c78-65c1-4012-9a3b-ff2358b6ceb6";
    static constexpr auto BookDownloadCompleted = "897a54fd-02ea-42fe-9246-aa7994d3f33a";
    static constexpr auto BookRemoved = "d38e648b-c38c-48d5-9996-d150895bfd04";
    // The chapter events take the title alone; further values are ignored.
    static constexpr auto ChapterDownload = "e0401def-abfc-4b1f-a90e-9251fce8bfe0";
    static constexpr auto ChapterDownloadCompleted = "be381fa2-f70c-4a51-a5e0-6abd418729e8";
    static constexpr auto ChapterRemoved = "1f8f3e08-276e-4e03-8516-248e727cc6ab";
    // Takes the file name as its first value.
    static constexpr auto AssetRequest = "2deda245-331a-43ff-9ad1-1f0c78f5d25b";
    // The two screen events need no values, as the title is that of the current screen.
    static constexpr auto ScreenViewed = "11de33b1-eabf-4fde-bcc6-b7e7fc1e4d22";
    static constexpr auto LastScreenViewed = "e30a2ab4-f08f-4442-bd18-9d35e6c3d6b8";

    /// A value that the event reads and that is not given is left out.
    static void TrackEvent(const QString& eventId, const QStringList& values = {});

    // The setting lives in the tracker controller, which must be assigned before this or the
    // setter is called.
    bool TrackingEnabled() const { return _trackerController->TrackingEnabled(); }
    void SetTrackingEnabled(bool enabled) { _trackerController->SetTrackingEnabled(enabled); }

    void TrackLastScreenViewed();

private:
    void Awake() override;
    void Start() override;

    // Const, like the other helpers, because TrackEvent reaches the instance through a pointer to
    // const and changes only the copied payload.
    void AssignHeadData(VONK::Tracking::Brisko::Head& head) const;
    void AssignEventPayload(VONK::Tracking::Brisko::Event& event, const QStringList& values) const;
    QString GetScreenPath() const;
    QString GetCurrentScreen() const;

    QPointer<VONK::Library::Navigation::NavigationController> _navigationController;
    QPointer<VONK::Tracking::TrackerController> _trackerController;
    QString _jsonTextAsset;
    // Filled in Awake and only read afterwards.
    std::vector<VONK::Tracking::Brisko::BriskoTrackerPayload> _trackingEventTemplates;
};

} // namespace OZEL::Analytics
