#pragma once

#include "platform/Log.h"
#include "platform/scene/FrameLoop.h"

namespace Platform {

/// Calls a function at the end of every frame for as long as both it and the owner live. With it a task can look after
/// something once a frame, and still go on the moment that what it awaits is done.
class EachFrame {
public:
    EachFrame(const QObject* owner, std::function<void()> call)
    {
        if (FrameLoop::Exists())
            _connection = QObject::connect(&FrameLoop::Current(), &FrameLoop::frameEnded, owner,
                                           [call = std::move(call)] { Guarded(call); });
    }
    EachFrame(const EachFrame&) = delete;
    EachFrame& operator=(const EachFrame&) = delete;
    ~EachFrame() { QObject::disconnect(_connection); }

private:
    QMetaObject::Connection _connection;
};

} // namespace Platform
