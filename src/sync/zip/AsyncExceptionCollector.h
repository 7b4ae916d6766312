/*
 * Keeps one exception behind a mutex, where a later one replaces the earlier, and hands it out or
 * rethrows it on request.
 */
#pragma once

#include <exception>
#include <mutex>

namespace VONK::FileSync {

/// Carries a failure from a worker thread to the main thread.
class AsyncExceptionCollector {
public:
    std::exception_ptr AsyncProcessException() const
    {
        const std::scoped_lock lock(_mutex);
        return _exception;
    }

    void SetException(std::exception_ptr exception)
    {
        const std::scoped_lock lock(_mutex);
        _exception = std::move(exception);
    }

    void ThrowExceptionIfNotNull() const
    {
        // The getter has released the lock before the throw, so handlers may use the collector.
        if (const auto exception = AsyncProcessException())
            std::rethrow_exception(exception);
    }

private:
    mutable std::mutex _mutex;
    std::exception_ptr _exception;
};

} // namespace VONK::FileSync
