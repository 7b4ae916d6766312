#include "tracking/piwik/PiwikTrackerService.h"

#include "platform/Enums.h"
#include "platform/scene/Time.h"
#include "platform/storage/Preferences.h"

using namespace Platform;

// What goes into the queue, and what stays there.
namespace VONK::Tracking::Piwik {

namespace {

constexpr auto QUEUE_KEY = "TrackerRequests";

// Without a token, Piwik refuses older actions.
constexpr quint32 LONGEST_AGE = 86400;

quint32 Now()
{
    return quint32(Time::Now().toSecsSinceEpoch());
}

QString ValueText(float value)
{
    return QString::number(value, 'g', 7);
}

} // namespace

void PiwikTrackerService::TrackPageView(const QString& pageID, bool neverKill)
{
    Enqueue(Type::PageView, {pageID}, neverKill);
}

void PiwikTrackerService::TrackEvent(const QString& category, const QString& action, const QString& name, float value,
                                     bool neverKill, const QString& screenPath)
{
    Enqueue(Type::Event, {category, action, name, ValueText(value)}, neverKill, screenPath);
}

void PiwikTrackerService::TrackContentInteraction(const QString& interaction, const QString& contentName,
                                                  const QString& contentPiece, const QString& contentTarget,
                                                  bool neverKill)
{
    Enqueue(Type::ContentInteraction, {interaction, contentName, contentPiece, contentTarget}, neverKill);
}

void PiwikTrackerService::TrackContentImpression(const QString& contentName, const QString& contentPiece,
                                                 const QString& contentTarget, bool neverKill)
{
    Enqueue(Type::ContentImpression, {contentName, contentPiece, contentTarget}, neverKill);
}

void PiwikTrackerService::TrackSearch(const QString& keyword, int countResults, const QString& category, bool neverKill)
{
    Enqueue(Type::Search, {keyword, category, QString::number(countResults)}, neverKill);
}

QCoro::Task<bool> PiwikTrackerService::TrackPageViewImmediately(const QString& pageID, Retries retries)
{
    return TryProcessRequest({Type::PageView, {pageID}}, retries);
}

QCoro::Task<bool> PiwikTrackerService::TrackEventImmediately(const QString& category, const QString& action,
                                                             const QString& name, float value, Retries retries)
{
    return TryProcessRequest({Type::Event, {category, action, name, ValueText(value)}}, retries);
}

QCoro::Task<bool> PiwikTrackerService::TrackContentInteractionImmediately(const QString& interaction,
                                                                          const QString& contentName,
                                                                          const QString& contentPiece,
                                                                          const QString& contentTarget, Retries retries)
{
    return TryProcessRequest({Type::ContentInteraction, {interaction, contentName, contentPiece, contentTarget}},
                             retries);
}

QCoro::Task<bool> PiwikTrackerService::TrackContentImpressionImmediately(const QString& contentName,
                                                                         const QString& contentPiece,
                                                                         const QString& contentTarget, Retries retries)
{
    return TryProcessRequest({Type::ContentImpression, {contentName, contentPiece, contentTarget}}, retries);
}

QCoro::Task<bool> PiwikTrackerService::TrackSearchImmediately(const QString& keyword, int countResults,
                                                              const QString& category, Retries retries)
{
    return TryProcessRequest({Type::Search, {keyword, category, QString::number(countResults)}}, retries);
}

void PiwikTrackerService::InitializeTracker()
{
    if (!_initialized)
        return Init();

    // From then on the queue in memory is the stored one, and knows which of its requests are on their way.
    if (_tracker && !std::exchange(_queueRestored, true))
        _storedRequests = ParseTrackerRequests(Preferences::Current().GetString(QUEUE_KEY));
    NewSession();
}

void PiwikTrackerService::CheckQueue()
{
    if (!_tracker)
        return;

    auto size = std::ssize(_storedRequests);
    for (auto& request : std::exchange(_storedRequests, {})) {
        if (TrackerHelpers::IsBlank(_tokenAuth) && HasRequestExpired(*request)) {
            LogWarning(": Request " + EnumName(request->type)
                       + " has expired and will be discarded. Please set a valid "
                         "tokenAuth if you want to process requests older than 24 hours");
            --size;
        } else if (size > maximumQueueSize && request->killable) {
            LogWarning(": Queue size exceeds maximum Queue Size. Deleting oldest killable request from Queue "
                       "(VONK.Tracking.Piwik.TrackerRequest)...");
            --size;
        } else {
            _storedRequests.push_back(std::move(request));
        }
    }
    StoreQueue();
    Log(QString("is storing %1 unprocessed requests.").arg(size));
}

bool PiwikTrackerService::HasRequestExpired(const TrackerRequest& request)
{
    return request.timestamp + LONGEST_AGE < Now();
}

void PiwikTrackerService::Enqueue(Type type, const QStringList& args, bool neverKill, const QString& screenPath)
{
    if (!IsTracking())
        return;
    _storedRequests.push_back(std::make_shared<TrackerRequest>(TrackerRequest{
        type, args, Now(), _tracker->GetCustomDimensions(), !neverKill, screenPath.isNull() ? "" : screenPath}));
    CheckQueue();
    if (sendImmediately)
        ProcessTrackerQueueAsync();
}

void PiwikTrackerService::StoreQueue() const
{
    Preferences::Current().SetString(QUEUE_KEY, PrintTrackerRequests(_storedRequests));
}

} // namespace VONK::Tracking::Piwik
