/*
 * Drives coroutines and decides when their frames are destroyed. A run owns the outermost routine,
 * and each awaited routine is owned by an awaiter inside the frame that waits for it, so
 * destroying the outer frame ends the whole chain. Handles and continuations refer to the run
 * weakly.
 */
#include "platform/scene/Routine.h"

#include "platform/Log.h"

namespace Platform {

Routine& Routine::operator=(Routine&& other) noexcept
{
    const Routine old(std::exchange(_handle, std::exchange(other._handle, {})));
    return *this;
}

Routine::~Routine()
{
    if (_handle)
        _handle.destroy();
}

Routine::Handle Routine::promise_type::RoutineAwaiter::await_suspend(Handle waiting) const
{
    // Passing on the run lets waits inside the inner routine resume through it; returning the
    // handle starts that routine at once.
    inner._handle.promise().run = waiting.promise().run;
    inner._handle.promise().caller = waiting;
    return inner._handle;
}

void Routine::promise_type::RoutineAwaiter::await_resume() const
{
    if (const auto& failure = inner._handle.promise().failure)
        std::rethrow_exception(failure);
}

void RoutineRun::Start()
{
    _routine._handle.promise().run = this;
    Resume(_routine._handle);
}

void RoutineRun::Stop()
{
    _ended = true;

    // A routine that stops itself goes on to its next wait, and is destroyed there.
    if (!_executing)
        _routine = {};
}

std::function<void()> RoutineRun::Continuation(std::coroutine_handle<> point)
{
    return [weak = weak_from_this(), point] {
        // Stopping destroys the frame behind `point`, so a late call must not touch it.
        if (const auto run = weak.lock(); run && run->IsRunning())
            run->Resume(point);
    };
}

void RoutineRun::Resume(std::coroutine_handle<> point)
{
    // The routine may cause its last owner to let go of this run while it executes.
    const auto keepAlive = shared_from_this();
    _executing = true;
    point.resume();
    _executing = false;

    // A failure in an inner routine gets here only if no awaiting routine caught it.
    if (const auto& failure = _routine._handle.promise().failure)
        Log::Exception(failure);
    if (_ended || _routine._handle.done())
        Stop();
}

void RoutineHandle::Stop()
{
    if (const auto run = _run.lock())
        run->Stop();
}

bool RoutineHandle::IsRunning() const
{
    const auto run = _run.lock();
    return run && run->IsRunning();
}

} // namespace Platform
