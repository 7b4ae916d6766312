#pragma once

#include "platform/scene/Waits.h"

#include <QCoroTask>

#include <utility>

namespace Platform {

class RoutineRun;

/// A coroutine that a component owns (Component::StartRoutine). Stopping it destroys its frame where it waits, so it
/// never goes on in an object that is gone.
///
/// It may await a FrameWait, another Routine, or a QCoro::Task. A task runs to its own end even when the routine is
/// stopped, so hand it values, not references to the routine's variables.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

private:
    friend class RoutineRun;

    Handle _handle;
};

/// A started routine, with all the routines it is awaiting.
class RoutineRun : public std::enable_shared_from_this<RoutineRun> {
public:
    explicit RoutineRun(Routine routine) : _routine(std::move(routine)) {}

    void Start();
    void Stop();
    bool IsRunning() const { return !_ended; }

    /// A function that continues the routine at this point, unless it has been stopped by then.
    std::function<void()> Continuation(std::coroutine_handle<> point);

private:
    void Resume(std::coroutine_handle<> point);

    Routine _routine;
    bool _executing = false;
    bool _ended = false;
};

/// Lets a routine be stopped. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(const std::shared_ptr<RoutineRun>& run) : _run(run) {}

    void Stop();
    bool IsRunning() const;

private:
    std::weak_ptr<RoutineRun> _run;
};

struct Routine::promise_type {
    RoutineRun* run = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle ended) const noexcept { return ended.promise().caller; }
    };

    struct WaitAwaiter : std::suspend_always {
        explicit WaitAwaiter(FrameWait wait) : wait(std::move(wait)) {}
        void await_suspend(Handle waiting) { wait.Then(waiting.promise().run->Continuation(waiting)); }

        FrameWait wait;
    };

    struct RoutineAwaiter : std::suspend_always {
        explicit RoutineAwaiter(Routine inner) : inner(std::move(inner)) {}
        Handle await_suspend(Handle waiting) const;
        void await_resume() const;

        Routine inner;
    };

    template <class T>
    struct TaskAwaiter {
        explicit TaskAwaiter(QCoro::Task<T> task) : task(std::move(task)) {}
        bool await_ready() const { return task.isReady(); }
        void await_suspend(Handle waiting) { Watch(task, waiting.promise().run->Continuation(waiting)); }
        T await_resume() { return task.operator co_await().await_resume(); }

        // Leaves the result alone: once the routine is stopped, nobody wants it.
        static QCoro::Task<> Watch(QCoro::Task<T>& task, std::function<void()> resume)
        {
            struct Ended : std::suspend_always {
                QCoro::Task<T>* task;
                void await_suspend(std::coroutine_handle<> watcher)
                {
                    task->operator co_await().await_suspend(watcher);
                }
            } ended{{}, &task};
            co_await ended;
            resume();
        }

        QCoro::Task<T> task;
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { failure = std::current_exception(); }

    WaitAwaiter await_transform(FrameWait wait) const { return WaitAwaiter(std::move(wait)); }
    RoutineAwaiter await_transform(Routine inner) const { return RoutineAwaiter(std::move(inner)); }

    template <class T>
    TaskAwaiter<T> await_transform(QCoro::Task<T>&& task) const
    {
        return TaskAwaiter<T>(std::move(task));
    }
};

} // namespace Platform
