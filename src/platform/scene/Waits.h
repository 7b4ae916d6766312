#pragma once

#include <array>
#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

namespace Platform {

enum class WaitPhase { AfterUpdate, EndOfFrame };

/// What a Routine or a QCoro::Task awaits in order to go on in a later part of the frame loop. Destroying the waiting
/// coroutine withdraws the wait.
class [[nodiscard]] FrameWait {
public:
    struct Entry {
        WaitPhase phase;
        std::function<bool()> isOver;
        std::function<void()> resume;
    };

    FrameWait(WaitPhase phase, std::function<bool()> isOver);

    void Then(std::function<void()> resume);

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) { Then(waiting); }
    void await_resume() const noexcept {}

private:
    std::shared_ptr<Entry> _entry;
};

FrameWait NextFrame();
FrameWait EndOfFrame();
FrameWait Seconds(double scaledSeconds);
FrameWait RealSeconds(double unscaledSeconds);

/// Tests the condition once a frame, from the next frame on.
FrameWait WaitUntil(std::function<bool()> condition);

class WaitQueue {
public:
    void Add(const std::shared_ptr<FrameWait::Entry>& entry);
    void Resume(WaitPhase phase);

private:
    std::array<std::vector<std::weak_ptr<FrameWait::Entry>>, 2> _entriesByPhase;
};

} // namespace Platform
