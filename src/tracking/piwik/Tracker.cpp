/*
 * Passes static tracking calls on to the service of the one registered Tracker and keeps the
 * tracking switch in the preferences. Awake() makes the first Tracker the instance and restores
 * the switch; a further one removes its own object. Static calls look the service up anew through
 * Service() and do nothing without it.
 */
#include "tracking/piwik/Tracker.h"

#include "framework/util/FormatError.h"
#include "platform/Log.h"
#include "platform/RunState.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Preferences.h"

using namespace Platform;

namespace VONK::Tracking::Piwik {

namespace {

QPointer<Tracker>& Instance()
{
    // Becomes null by itself when the tracker is destroyed, so a later one can take its place.
    return PerRun<QPointer<Tracker>>();
}

} // namespace

void Tracker::SetTrackingEnabled(bool enabled)
{
    if (_trackerService)
        _trackerService->SetTrackingEnabled(enabled);
    // Saved even without a service, so the choice is not lost.
    if (_persistState) {
        Preferences::Current().SetInt(_persistKey, enabled ? 1 : 0);
        Preferences::Current().Save();
    }
}

void Tracker::RestoreState()
{
    // The flag is set before the other test, so the first call counts even when nothing is
    // persisted.
    if (std::exchange(_restored, true) || !_persistState)
        return;
    const Preferences& preferences = Preferences::Current();
    // Without a stored value the service's present state is used, and SetTrackingEnabled() then
    // stores it. A stored number other than 1 means off.
    SetTrackingEnabled(preferences.HasKey(_persistKey) ? preferences.GetInt(_persistKey) == 1 : TrackingEnabled());
}

void Tracker::TrackEvent(const QString& category, const QString& action, const QString& name, float value,
                         bool neverKill)
{
    if (auto* service = Service())
        service->TrackEvent(category, action, name, value, neverKill);
}

void Tracker::TrackPageView(const QString& pageID, bool neverKill)
{
    if (auto* service = Service())
        service->TrackPageView(pageID, neverKill);
}

void Tracker::TrackContentInteraction(const QString& interaction, const QString& contentName,
                                      const QString& contentPiece, const QString& contentTarget, bool neverKill)
{
    if (auto* service = Service())
        service->TrackContentInteraction(interaction, contentName, contentPiece, contentTarget, neverKill);
}

void Tracker::TrackContentImpression(const QString& contentName, const QString& contentPiece,
                                     const QString& contentTarget, bool neverKill)
{
    if (auto* service = Service())
        service->TrackContentImpression(contentName, contentPiece, contentTarget, neverKill);
}

void Tracker::SetSiteId(const QString& id)
{
    // Comes before the parsing, so a bad text throws only when there is a service.
    if (!Service())
        return;
    bool parsed = false;
    const int number = id.toInt(&parsed);
    if (!parsed)
        throw Library::FormatError("The site id is not an integer");
    Service()->siteID = number;
}

void Tracker::RegisterCallBackOnOnApplicationWillPause(std::function<void()> callback)
{
    Register(&PiwikTrackerService::applicationWillPause, &Tracker::_applicationWillPauseCallBack, std::move(callback));
}

void Tracker::RegisterCallBackOnOnApplicationWillQuit(std::function<void()> callback)
{
    Register(&PiwikTrackerService::applicationWillQuit, &Tracker::_applicationWillQuitCallBack, std::move(callback));
}

void Tracker::Awake()
{
    // The return keeps a duplicate from registering itself or touching the switch.
    if (Instance()) {
        Object()->DestroyImmediate();
        return;
    }
    Instance() = this;
    SceneManager::Current().KeepAcrossLoads(*Object());
    RestoreState();
}

PiwikTrackerService* Tracker::Service()
{
    return Instance() ? Instance()->TrackerService() : nullptr;
}

void Tracker::Register(void (PiwikTrackerService::*signal)(), QMetaObject::Connection Tracker::*connection,
                       std::function<void()> callback)
{
    if (!Service())
        return;
    Tracker* tracker = Instance();
    // Comes before the new connection, so at most one callback is connected per signal. An empty
    // callback just removes the old one.
    disconnect(tracker->*connection);
    if (callback)
        tracker->*connection =
            connect(Service(), signal, tracker, [callback = std::move(callback)] { Guarded(callback); });
}

} // namespace VONK::Tracking::Piwik
