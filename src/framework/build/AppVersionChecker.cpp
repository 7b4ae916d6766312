/*
 * Asks a server for the newest version on the app's branch and shows a dialog if it is higher than
 * the running one. Losing the focus starts it: the branch is chosen by build mode, CheckVersion
 * fetches the answer, and CompareWith decides whether to open the dialog. Closing the dialog
 * stores the day's date, which holds back further checks on that day. The branch last found also
 * shapes the download link.
 */
#include "framework/build/AppVersionChecker.h"

#include "framework/build/AppVersionCheckerBranches.h"
#include "framework/util/Uri.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/storage/JsonMapping.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "platform/web/Http.h"

#include <QVersionNumber>

using namespace Platform;
using namespace std::chrono_literals;

namespace VONK::Library::AppVersionChecker {

using Build::AppSettings;

namespace {

constexpr auto REJECTED_DATE_KEY = "LatestVersionRejectedDate";

struct VersionInfo {
    QString latestVersion;

    void MapJson(auto& map) { map("latestVersion", latestVersion); }
};

QString ServerAddress()
{
    return Settings::Current().Text("versionServer.url");
}

// Compared only for equality, so the locale's short form will do; if the locale changes, the
// stored date may no longer match and the check runs again.
QString Today()
{
    return Device::Current().Traits().locale.toString(Time::Now().date(), QLocale::ShortFormat);
}

std::optional<QVersionNumber> ParseVersion(const QString& text)
{
    const QString trimmed = text.trimmed();
    qsizetype end = 0;
    const auto version = QVersionNumber::fromString(trimmed, &end);
    const bool isValid = end == trimmed.size() && version.segmentCount() >= 2 && version.segmentCount() <= 4;
    return isValid ? std::optional(version) : std::nullopt;
}

} // namespace

void AppVersionChecker::OpenDialog()
{
    if (_dialogPanel)
        _dialogPanel->Show(true);
}

void AppVersionChecker::CloseDialog()
{
    if (_dialogPanel)
        _dialogPanel->Hide(true);
    Preferences::Current().SetString(REJECTED_DATE_KEY, Today());
    Preferences::Current().Save();
}

void AppVersionChecker::DownloadNewVersion()
{
    Device::Current().OpenUrl(LatestLink("apps"));
}

void AppVersionChecker::Awake()
{
    // AppSettings must have woken before this, since the mode reads as RELEASE until then and the
    // object would be destroyed.
    if (AppSettings::RuntimeBuildMode() == AppSettings::BuildMode::RELEASE)
        Object()->Destroy();
    else
        SceneManager::Current().KeepAcrossLoads(*Object());
}

void AppVersionChecker::OnApplicationFocus(bool focused)
{
    if (focused || ServerAddress().isEmpty() || AppSettings::RuntimeBuildMode() == AppSettings::BuildMode::RELEASE
        || Preferences::Current().GetString(REJECTED_DATE_KEY) == Today())
        return;

    if (const auto branch = FindBranch()) {
        _appBranch = *branch;
        StartTask(CheckVersion());
    } else {
        Log::Warning("No branch for current build mode set.");
    }
}

std::optional<QString> AppVersionChecker::FindBranch() const
{
    // Without the branches component the list is empty, and no branch is found.
    const auto* branches = GetComponent<AppVersionCheckerBranches>();
    QList<BranchInfo*> matches = branches ? branches->BranchInfos() : QList<BranchInfo*>();
    matches.removeIf([mode = AppSettings::RuntimeBuildMode()](auto* info) { return info->BuildMode() != mode; });
    // Two entries for one mode leave no rule for choosing, so this throws rather than picks one.
    if (matches.size() > 1)
        throw std::logic_error("More than one branch is set for the current build mode.");
    return matches.isEmpty() ? std::nullopt : std::optional(matches.first()->Branch());
}

Routine AppVersionChecker::CheckVersion()
{
    const QString address = LatestLink("api");
    const HttpRequest request{.url = QUrl(address), .timeout = 30s};
    const HttpResponse response = co_await Fetch(request, this);

    VersionInfo info;
    if (response.Succeeded())
        ReadJson(ParseJson(response.body), info);
    else
        Log::Error("Error loading version '" + response.error + "' from " + address);
    // After a failed request the version is still empty, so the comparison only logs its warning
    // and the stored date stays.
    CompareWith(info.latestVersion);
}

void AppVersionChecker::CompareWith(const QString& latestVersion)
{
    const auto latest = ParseVersion(latestVersion);
    const auto own = ParseVersion(Settings::Current().AppVersion());
    if (!latest || !own) {
        Log::Warning("App version could not be parsed!");
    } else if (*latest > *own) {
        // Parts compare as numbers, so 1.10.0 is newer than 1.9.3.
        _versionText = "New app version " + latest->toString() + " is available!";
        emit versionTextChanged();
        OpenDialog();
    } else {
        // Equal versions come here too. With nothing newer to offer, the old rejection no longer
        // matters.
        Preferences::Current().DeleteKey(REJECTED_DATE_KEY);
        Preferences::Current().Save();
    }
}

QString AppVersionChecker::LatestLink(const QString& service) const
{
    return Web::Uri::Combine({ServerAddress(), service, _appName, _appBranch, "latest"});
}

} // namespace VONK::Library::AppVersionChecker
