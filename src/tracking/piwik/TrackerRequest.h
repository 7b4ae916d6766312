#pragma once

#include "tracking/piwik/PiwikTypes.h"

#include <QObject>

namespace VONK::Tracking::Piwik {

/// One action in the queue.
struct TrackerRequest {
    Q_GADGET

public:
    enum class TrackingType { PageView, Event, ContentInteraction, ContentImpression, Search, NewSession };
    Q_ENUM(TrackingType)

    TrackingType type = TrackingType::PageView;
    QStringList args;
    /// Seconds since 1970; 0 for a request that is sent at once.
    quint32 timestamp = 0;
    std::optional<Dimensions> dimensions;
    /// May be dropped from a full queue.
    bool killable = true;
    QString pageUrl;
};

/// Shared, so that a send can tell its own requests from equal ones that came later.
using TrackerRequests = std::vector<std::shared_ptr<const TrackerRequest>>;

/// The stored form of a queue. A text that is not one reads as the empty queue.
QString PrintTrackerRequests(const TrackerRequests& requests);
TrackerRequests ParseTrackerRequests(const QString& text);

} // namespace VONK::Tracking::Piwik
