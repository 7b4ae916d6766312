#pragma once

#include <QCoreApplication>
#include <QCoroTask>
#include <QPointer>
#include <QThreadPool>

#include <future>

namespace Platform {

/// Unwinds a task whose owner was destroyed while it waited. It is no std::exception, so that the task's own handlers,
/// which would touch the owner, let it pass.
struct OwnerGone {};

/// For a QCoro::Task that is a member function: `co_await WhileAlive(this, Fetch())` never resumes into a destroyed
/// object. A Routine needs no such care.
template <class T>
QCoro::Task<T> WhileAlive(QPointer<const QObject> owner, QCoro::Task<T> task)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            if (owner)
                co_return;
        } else {
            T result = co_await task;
            if (owner)
                co_return result;
        }
    } catch (...) {
        if (owner)
            throw;
    }
    throw OwnerGone{};
}

namespace Detail {

template <class Job>
struct WorkerAwaiter {
    Job& job;
    QThreadPool& pool;

    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}

    void await_suspend(std::coroutine_handle<> waiting)
    {
        pool.start([&job = job, waiting] {
            job();
            QMetaObject::invokeMethod(
                qApp, [waiting] { waiting.resume(); }, Qt::QueuedConnection);
        });
    }
};

} // namespace Detail

/// Runs a function on a worker thread; its result, or what it threw, arrives on the main thread. An owner that must
/// outlive its jobs gives a pool of its own, and waits for that.
template <class Function, class Result = std::invoke_result_t<Function>>
QCoro::Task<Result> RunOnWorker(Function function, QThreadPool& pool = *QThreadPool::globalInstance())
{
    std::packaged_task<Result()> job(std::move(function));
    std::future<Result> result = job.get_future();
    Detail::WorkerAwaiter<decltype(job)> done{job, pool};
    co_await done;
    co_return result.get();
}

} // namespace Platform
