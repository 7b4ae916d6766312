#pragma once

#include "platform/scene/Component.h"

namespace Vision {
Q_NAMESPACE

enum class Status { NO_POSE = 0, LIMITED = 1, TRACKED = 3, EXTENDED_TRACKED = 4 };
Q_ENUM_NS(Status)

enum class StatusInfo {
    NORMAL = 0,
    NOT_OBSERVED = 1,
    INITIALIZING = 3,
    RELOCALIZING = 4,
    EXCESSIVE_MOTION = 5,
    INSUFFICIENT_FEATURES = 6,
    INSUFFICIENT_LIGHT = 7,
};
Q_ENUM_NS(StatusInfo)

struct TargetStatus {
    Status status = Status::NO_POSE;
    StatusInfo statusInfo = StatusInfo::NOT_OBSERVED;

    bool operator==(const TargetStatus&) const = default;
};

/// Something whose place the engine works out: a page, or the device itself. Only while it is active and enabled.
class Observer : public Platform::Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    TargetStatus CurrentStatus() const { return _status; }

    void SetStatus(TargetStatus status)
    {
        if (std::exchange(_status, status) != status)
            emit targetStatusChanged(this, status);
    }

signals:
    void targetStatusChanged(Vision::Observer* observer, Vision::TargetStatus status);

protected:
    void OnDisable() override { SetStatus({}); }

private:
    TargetStatus _status;
};

} // namespace Vision
