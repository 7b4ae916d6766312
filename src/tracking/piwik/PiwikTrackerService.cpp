#include "tracking/piwik/PiwikTrackerService.h"

#include "platform/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/Time.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"

using namespace Platform;

namespace VONK::Tracking::Piwik {

namespace {

constexpr auto USER_ID_KEY = "OzelAnalyticsTrackingUserId";

} // namespace

void PiwikTrackerService::Init()
{
    if (std::exchange(_initialized, true))
        return;

    const Settings& settings = Settings::Current();
    if (!_settingsSection.isEmpty()) {
        trackerURL = settings.Text(_settingsSection + ".url");
        siteID = settings.Text(_settingsSection + ".siteId").toInt();
        _tokenAuth = settings.Text(_settingsSection + ".tokenAuth");
    }
    if (QUrl(trackerURL).host().isEmpty())
        return;

    _tracker = std::make_unique<PiwikTracker>(siteID, trackerURL);
    _tracker->SetTokenAuth(_tokenAuth);
    _tracker->DisableSendImageResponse();
    _tracker->SetUserId(UniqueDeviceId());
    _tracker->SetCustomVariable(1, "app-version", settings.AppVersion());
    _tracker->SetCustomVariable(2, "screen-size", GetScreenSize());
    _tracker->SetUserAgent(TrackerHelpers::GetUserAgent());
    if (_trackingEnabled)
        InitializeTracker();
}

void PiwikTrackerService::NewSession()
{
    if (!IsTracking())
        return;
    ProcessTrackerQueueAsync();
    _tracker->SetUserAgent(TrackerHelpers::GetUserAgent());
    if (!_forceLanguageCode.isEmpty())
        _tracker->SetBrowserLanguage(_forceLanguageCode);
    _tracker->DoEndSession();
}

void PiwikTrackerService::SetTrackingEnabled(bool enabled)
{
    _trackerCR.Stop();
    if (!enabled)
        ProcessTrackerQueueAsync();
    _trackingEnabled = enabled;
    if (enabled) {
        InitializeTracker();
        OnEnable();
    }
}

void PiwikTrackerService::SetTokenAuth(const QString& token)
{
    _tokenAuth = token;
    if (_tracker)
        _tracker->SetTokenAuth(token);
}

void PiwikTrackerService::SetForceLanguageCode(const QString& code)
{
    _forceLanguageCode = code;
    if (_tracker)
        _tracker->SetBrowserLanguage(code);
}

void PiwikTrackerService::SetCustomVariable(int id, const QString& name, const QString& value, Scopes scope)
{
    if (IsTracking())
        _tracker->SetCustomVariable(id, name, value, scope);
}

void PiwikTrackerService::SetCustomParameter(const QString& name, const QString& value)
{
    if (_tracker)
        _tracker->SetCustomTrackingParameter(name, value);
}

void PiwikTrackerService::SetTrackerUrl(const QString& screenPath)
{
    if (_urlDomain.isEmpty())
        _urlDomain = QCoreApplication::applicationName();
    if (_tracker)
        _tracker->SetUrl("https://" + _urlDomain + '/' + screenPath);
}

QString PiwikTrackerService::UniqueDeviceId()
{
    Preferences& preferences = Preferences::Current();
    if (preferences.GetString(USER_ID_KEY).isEmpty()) {
        preferences.SetString(USER_ID_KEY, TrackerHelpers::GetGuid());
        preferences.Save();
    }
    return preferences.GetString(USER_ID_KEY);
}

QString PiwikTrackerService::GetScreenSize()
{
    const QSize pixels = Device::Current().ScreenSize();
    const double dpi = Device::Current().Traits().dpi;
    return QString::number(dpi > 0 ? std::hypot(pixels.width(), pixels.height()) / dpi : 0, 'f', 2);
}

void PiwikTrackerService::OnEnable()
{
    if (_tracker && !_trackerCR.IsRunning())
        _trackerCR = StartRoutine(WaitForProcessTrackerQueue());
}

void PiwikTrackerService::OnApplicationPause(bool paused)
{
    if (paused) {
        _lastSuspendDateTime = Time::Now();
        if (sendOnApplicationPause) {
            emit applicationWillPause();
            ProcessTrackerQueue();
        }
    } else if (forceNewSessionOnPause
               && _lastSuspendDateTime.addSecs(minimumInactiveSecondsForNewSession) < Time::Now()) {
        NewSession();
    }
}

void PiwikTrackerService::OnApplicationQuit()
{
    _trackerCR.Stop();
    if (sendOnApplicationQuit) {
        emit applicationWillQuit();
        ProcessTrackerQueue();
    } else if (!_storedRequests.empty()) {
        StoreQueue();
        Log(QString("stored %1 unprocessed requests.").arg(_storedRequests.size()));
    }
}

void PiwikTrackerService::Log(const QString& text) const
{
    if (verbose)
        Platform::Log::Info("Piwik Tracker " + text);
}

void PiwikTrackerService::LogWarning(const QString& text) const
{
    if (verbose)
        Platform::Log::Warning("Piwik Tracker " + text);
}

void PiwikTrackerService::LogFailure(const std::exception& error) const
{
    LogWarning(QString("has failed to communicate with the server with exception message:") + error.what());
}

} // namespace VONK::Tracking::Piwik
