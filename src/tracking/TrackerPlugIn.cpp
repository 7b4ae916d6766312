#include "tracking/TrackerPlugIn.h"

#include "platform/Log.h"

namespace VONK::Tracking {

void TrackerPlugIn::Inform(const QString& message) const
{
    if (_values.verbose)
        Platform::Log::Info(message);
}

void TrackerPlugIn::Warn(const QString& message) const
{
    if (_values.verbose)
        Platform::Log::Warning(message);
}

QCoro::Task<bool> DummyTracker::TrackImmediately(TrackerPayloadPtr, bool, int)
{
    Inform("Dummy tracker recieved payload for immediate processing.");
    co_return true;
}

} // namespace VONK::Tracking
