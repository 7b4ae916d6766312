/*
 * Parks suspended coroutines until a condition holds at some phase of the frame loop. Awaiting a
 * FrameWait stores the resume callback in its entry and hands that entry to the current WaitQueue,
 * which tests it when Resume is called for its phase. The queue holds only weak pointers, so an
 * entry lives no longer than the wait that owns it.
 */
#include "platform/scene/Waits.h"

#include "platform/Log.h"
#include "platform/scene/FrameLoop.h"

namespace Platform {

FrameWait::FrameWait(WaitPhase phase, std::function<bool()> isOver)
    : _entry(std::make_shared<Entry>(Entry{phase, std::move(isOver), {}}))
{}

void FrameWait::Then(std::function<void()> resume)
{
    _entry->resume = std::move(resume);

    // A task that outlives the run stays suspended.
    if (FrameLoop::Exists())
        FrameLoop::Current().Waits().Add(_entry);
}

FrameWait WaitUntil(std::function<bool()> condition)
{
    // Remembering the frame stops a condition that already holds from ending the wait at once: a
    // wait made in frame 10 ends in frame 11 at the earliest.
    const qint64 frame = FrameLoop::Exists() ? Time::FrameCount() : 0;
    return {WaitPhase::AfterUpdate,
            [frame, condition = std::move(condition)] { return Time::FrameCount() > frame && condition(); }};
}

FrameWait NextFrame()
{
    return WaitUntil([] { return true; });
}

FrameWait EndOfFrame()
{
    return {WaitPhase::EndOfFrame, [] { return true; }};
}

FrameWait Seconds(double scaledSeconds)
{
    return WaitUntil([end = Time::Scaled() + scaledSeconds] { return Time::Scaled() + Time::TOLERANCE >= end; });
}

FrameWait RealSeconds(double unscaledSeconds)
{
    return WaitUntil([end = Time::Unscaled() + unscaledSeconds] { return Time::Unscaled() + Time::TOLERANCE >= end; });
}

void WaitQueue::Add(const std::shared_ptr<FrameWait::Entry>& entry)
{
    _entriesByPhase[std::size_t(entry->phase)].push_back(entry);
}

void WaitQueue::Resume(WaitPhase phase)
{
    // What begins to wait during this pass belongs to the next one.
    for (const auto& waiting : std::exchange(_entriesByPhase[std::size_t(phase)], {})) {
        // The lock fails once the wait is destroyed. While it holds, it keeps the entry alive
        // through its own callback, which may destroy the FrameWait.
        if (const auto entry = waiting.lock())
            Guarded([&] { entry->isOver() ? entry->resume() : Add(entry); });
    }
}

} // namespace Platform
