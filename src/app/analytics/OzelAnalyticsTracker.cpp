/*
 * Sends events by filling in templates. Awake loads the templates and registers the instance; the
 * static TrackEvent then finds a template by its id, copies it, adds the screen path, the current
 * book and the caller's values, and gives the copy to the tracker controller. Start also listens
 * for the app pausing or quitting, to notify the current screen's tracker.
 */
#include "app/analytics/OzelAnalyticsTracker.h"

#include "app/analytics/OzelScreenTracker.h"
#include "app/content/state/AppValues.h"
#include "platform/storage/JsonMapping.h"
#include "platform/storage/Resources.h"

using namespace Platform;
using namespace VONK::Tracking;

namespace OZEL::Analytics {

void OzelAnalyticsTracker::TrackEvent(const QString& eventId, const QStringList& values)
{
    const OzelAnalyticsTracker* instance = PerRun<QPointer<OzelAnalyticsTracker>>();
    // Before an instance has woken, or after it is gone, events are dropped without a log line.
    if (!instance)
        return;
    Log::Info("TrackEvent : " + eventId + " | parameters : " + values.join(", "));

    const auto& templates = instance->_trackingEventTemplates;
    const auto found = std::ranges::find(templates, eventId, [](const auto& payload) { return payload.event.eventId; });
    if (found == templates.end()) {
        Log::Error("Error: Template with eventId: " + eventId + " not found.");
        return;
    }

    // The copy keeps the loaded template unchanged, so values of one event cannot leak into the
    // next.
    const auto payload = found->Clone();
    instance->AssignHeadData(payload->head);
    instance->AssignEventPayload(payload->event, values);
    instance->_trackerController->Track(payload);
}

void OzelAnalyticsTracker::TrackLastScreenViewed()
{
    const auto* screen = _navigationController->CurrentScreen();
    // With no current screen, or one without a tracker, nothing happens.
    if (auto* tracker = screen ? screen->GetComponent<OzelScreenTracker>() : nullptr)
        tracker->Track(true);
}

void OzelAnalyticsTracker::Awake()
{
    // Unlike OzelAnalytics, a later instance replaces the earlier one.
    PerRun<QPointer<OzelAnalyticsTracker>>() = this;
    // A missing resource is parsed as empty text.
    ReadJson(ParseJson(Resources::Read(_jsonTextAsset).value_or("")), _trackingEventTemplates);
}

void OzelAnalyticsTracker::Start()
{
    const TrackerController* host = TrackerController::Instance();
    if (const TrackerPlugIn* plugIn = host ? host->LinkedTracker() : nullptr) {
        connect(plugIn, &TrackerPlugIn::applicationWillPause, this, &OzelAnalyticsTracker::TrackLastScreenViewed);
        connect(plugIn, &TrackerPlugIn::applicationWillQuit, this, &OzelAnalyticsTracker::TrackLastScreenViewed);
    }
}

void OzelAnalyticsTracker::AssignHeadData(Brisko::Head& head) const
{
    const auto book = Meta::AppValues::CURRENT_SELECTED_PUBLICATION();
    head.location = GetScreenPath();
    // Outside a book the field is set to empty, which overwrites whatever the template held.
    head.salesProductId = book && book->Publication() ? book->Publication()->isbn : "";
}

// Values are matched by position. QStringList::value returns an empty string past the end, so
// BookDownload with just "Atlas" gets that title and an empty asset id. An id not named here keeps
// the payload of its template.
void OzelAnalyticsTracker::AssignEventPayload(Brisko::Event& event, const QStringList& values) const
{
    const auto isOneOf = [&event](const QStringList& ids) { return ids.contains(event.eventId); };
    Brisko::EventPayload& payload = event.eventPayload;

    if (event.eventId == UserSettingsUpdateLanguage) {
        payload.profileLanguageSetting = values.value(0);
    } else if (isOneOf({BookDownload, BookDownloadCompleted, BookRemoved})) {
        payload.assetTitle = values.value(0);
        payload.assetId = values.value(1);
    } else if (isOneOf({ChapterDownload, ChapterDownloadCompleted, ChapterRemoved})) {
        payload.assetTitle = values.value(0);
    } else if (event.eventId == AssetRequest) {
        payload.assetFilename = values.value(0);
    } else if (isOneOf({ScreenViewed, LastScreenViewed})) {
        // The title comes from the navigation, and values passed by the caller are ignored.
        payload.screenTitle = GetCurrentScreen();
    }
}

// Joins the names on the navigation stack in its order: "Home" and "Book" give "Home/Book".
QString OzelAnalyticsTracker::GetScreenPath() const
{
    QStringList names;
    for (const auto& screen : _navigationController->CurrentStack())
        names.append(screen->Name());
    return names.isEmpty() ? "" : names.join('/');
}

QString OzelAnalyticsTracker::GetCurrentScreen() const
{
    const auto* screen = _navigationController->CurrentScreen();
    return screen ? screen->Name() : "none";
}

} // namespace OZEL::Analytics
