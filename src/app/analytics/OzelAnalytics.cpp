/*
 * Brings book and screen events into one form, three strings, which is logged and passed to the
 * Piwik tracker. Sending is static and needs no instance at hand; the instance restores the
 * tracking setting and activates the tracker service when it wakes.
 */
#include "app/analytics/OzelAnalytics.h"

#include "platform/Enums.h"
#include "platform/Log.h"
#include "platform/RunState.h"

using namespace Platform;

namespace OZEL::Analytics {

void OzelAnalytics::TrackScreenOpened(const QString& screen)
{
    TrackEvent(EnumName(Category::Screen), EnumName(Action::opened), screen);
}

void OzelAnalytics::TrackEvent(Category category, Action action, const Book& book)
{
    TrackEvent(EnumName(category), EnumName(action), GetBookTrackingIdFromPublicationViewModel(book));
}

void OzelAnalytics::TrackEvent(const QString& category, const QString& action, const QString& name)
{
    // Logged before sending, so the line appears whether or not the event goes out.
    Log::Info("OzelAnalytics TrackEvent : " + category + ", " + action + ", " + name);
    Guarded([&] { VONK::Tracking::Piwik::Tracker::TrackEvent(category, action, name); });
}

QString OzelAnalytics::GetBookTrackingIdFromPublicationViewModel(const Book& book)
{
    // A missing book or publication falls through to "undefined". An empty tracking id with the
    // ISBN "978" gives "978".
    if (const auto publication = book ? book->Publication() : nullptr) {
        for (const QString& id : {publication->trackingId, publication->isbn}) {
            if (!id.isEmpty())
                return id;
        }
    }
    return "undefined";
}

void OzelAnalytics::Awake()
{
    auto& instance = PerRun<QPointer<OzelAnalytics>>();
    // The first instance of a run stays and a later one destroys itself. The QPointer clears when
    // the first is deleted, so another can then take its place.
    if (instance) {
        Destroy();
        return;
    }
    instance = this;
    if (!_tracker || !_tracker->TrackerService()) {
        Log::Error(QString("OzelAnalytics has no ") + (_tracker ? "tracker service" : "tracker")
                   + ", so no usage is reported.");
        return;
    }

    // Whichever of the two wakes first, the reader's switch is in force before the service can send.
    _tracker->RestoreState();
    _tracker->TrackerService()->Object()->SetActive(true);
}

bool OzelAnalytics::TrackingEnabled() const
{
    return _tracker && _tracker->TrackingEnabled();
}

void OzelAnalytics::SetTrackingEnabled(bool enabled)
{
    // Without a tracker the choice is dropped, and TrackingEnabled goes on returning false.
    if (_tracker)
        _tracker->SetTrackingEnabled(enabled);
}

} // namespace OZEL::Analytics
