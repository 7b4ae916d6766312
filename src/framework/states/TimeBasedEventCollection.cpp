/*
 * Compares a given time with each window and signals those whose inside state differs from the
 * last call. The activity flags run parallel to the list, so both are replaced together, and the
 * scene's entries go through the same setter for that reason. Listeners are connections to the
 * signal, kept per receiver.
 */
#include "framework/states/TimeBasedEventCollection.h"

#include "platform/Log.h"

namespace VONK::Library::Utils::TimeBasedEvents {

void TimeBasedEventCollection::SetTimeBasedEvents(std::vector<TimeBasedMetaData> entries)
{
    _entries = std::move(entries);
    _isActive.assign(_entries.size(), false);
}

void TimeBasedEventCollection::SetTime(double time)
{
    // By index, since a listener may replace the list.
    for (size_t i = 0; i < _entries.size(); ++i) {
        const TimeBasedMetaData& window = _entries[i];
        const bool isInside = window.startTime <= time && time <= window.endTime;
        if (isInside == _isActive[i])
            continue;
        // Set before the signal, since a listener may replace the list and leave the index out of
        // range. With a window from 0 to 2, the times 1, 2 and 2.5 give a begin, nothing and an
        // end; a jump from -1 to 3 gives nothing.
        _isActive[i] = isInside;
        emit timeBasedEventChanged(isInside ? TimeBasedEventInfo::CreateBeginInfo(window)
                                            : TimeBasedEventInfo::CreateEndInfo(window));
    }
}

void TimeBasedEventCollection::AddTimeBasedEventDataChangedListener(QObject* receiver, const Listener& listener)
{
    RemoveTimeBasedEventDataChangedListener(receiver);
    connect(this, &TimeBasedEventCollection::timeBasedEventChanged, receiver,
            [listener](const TimeBasedEventInfo& info) { Platform::Guarded([&] { listener(info); }); });
}

void TimeBasedEventCollection::RemoveTimeBasedEventDataChangedListener(QObject* receiver)
{
    // A null receiver matches every receiver, which DiscardAllListeners relies on.
    disconnect(this, &TimeBasedEventCollection::timeBasedEventChanged, receiver, nullptr);
}

QVariantList TimeBasedEventCollection::SceneEntries() const
{
    QVariantList entries;
    for (const auto& [id, startTime, endTime] : _entries)
        entries.append(QVariantMap{{"id", id}, {"startTime", startTime}, {"endTime", endTime}});
    return entries;
}

void TimeBasedEventCollection::SetSceneEntries(const QVariantList& entries)
{
    std::vector<TimeBasedMetaData> windows;
    for (const QVariant& entry : entries) {
        const QVariantMap values = entry.toMap();
        // A missing key reads as an empty text or 0, so an entry with just an id becomes a window
        // from 0 to 0, inside only at time 0.
        windows.push_back({values["id"].toString(), values["startTime"].toDouble(), values["endTime"].toDouble()});
    }
    SetTimeBasedEvents(std::move(windows));
}

} // namespace VONK::Library::Utils::TimeBasedEvents
