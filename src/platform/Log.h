#pragma once

#include <QObject>
#include <QString>

#include <exception>
#include <utility>

namespace Platform::Log {
Q_NAMESPACE

/// A filter lets through every exception, and every type that is not greater than itself.
enum class Type { Error, Assert, Warning, Log, Exception };
Q_ENUM_NS(Type)

/// The Qt logging category of all messages written here.
inline constexpr auto CATEGORY = "ozel";

void SetFilter(Type filter);
Type Filter();

void Info(const QString& message);
void Warning(const QString& message);
void Error(const QString& message);
void Exception(const std::exception_ptr& exception);

} // namespace Platform::Log

namespace Platform {

/// Runs a function and logs what it throws. It stands wherever Qt calls code that may throw: no exception may cross Qt.
template <class Function>
void Guarded(Function&& function) noexcept
{
    try {
        std::forward<Function>(function)();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

} // namespace Platform
