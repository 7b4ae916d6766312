#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace VONK::Library::Utils::TimeBasedEvents {

/// A window of time, in seconds, with both ends included.
struct TimeBasedMetaData {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(double startTime MEMBER startTime)
    Q_PROPERTY(double endTime MEMBER endTime)

public:
    QString id;
    double startTime = 0;
    double endTime = 0;

    bool operator==(const TimeBasedMetaData&) const = default;
};

struct TimeBasedEventInfo {
    Q_GADGET
    Q_PROPERTY(VONK::Library::Utils::TimeBasedEvents::TimeBasedMetaData metaData MEMBER metaData)
    Q_PROPERTY(TimeBasedEventType eventType MEMBER eventType)

public:
    enum class TimeBasedEventType { Unknown, Begin, End };
    Q_ENUM(TimeBasedEventType)

    static TimeBasedEventInfo CreateBeginInfo(TimeBasedMetaData window) { return {window, TimeBasedEventType::Begin}; }
    static TimeBasedEventInfo CreateEndInfo(TimeBasedMetaData window) { return {window, TimeBasedEventType::End}; }

    TimeBasedMetaData metaData;
    TimeBasedEventType eventType = TimeBasedEventType::Unknown;
};

/// Told the time, which may jump either way, it reports the windows that this has entered or left, in list order.
class TimeBasedEventCollection : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    /// In a scene: [{ id: "intro", startTime: 0, endTime: 2 }].
    Q_PROPERTY(QVariantList entries READ SceneEntries WRITE SetSceneEntries)

public:
    using Listener = std::function<void(const TimeBasedEventInfo&)>;

    const std::vector<TimeBasedMetaData>& Entries() const { return _entries; }
    /// Windows that have begun are forgotten without an end.
    void SetTimeBasedEvents(std::vector<TimeBasedMetaData> entries);
    void SetTime(double time = 0);

    /// A receiver has at most one listener.
    void AddTimeBasedEventDataChangedListener(QObject* receiver, const Listener& listener);
    void RemoveTimeBasedEventDataChangedListener(QObject* receiver);
    void DiscardAllListeners() { RemoveTimeBasedEventDataChangedListener(nullptr); }

signals:
    void timeBasedEventChanged(const VONK::Library::Utils::TimeBasedEvents::TimeBasedEventInfo& info);

private:
    QVariantList SceneEntries() const;
    void SetSceneEntries(const QVariantList& entries);

    std::vector<TimeBasedMetaData> _entries;
    std::vector<bool> _isActive;
};

} // namespace VONK::Library::Utils::TimeBasedEvents
