/*
 * Writes messages to one Qt logging category, behind a filter kept in an atomic, so that threads
 * may read and set it at once.
 */
#include "platform/Log.h"

#include "platform/scene/Tasks.h"

#include <QLoggingCategory>

#include <atomic>

namespace Platform::Log {

namespace {

Q_LOGGING_CATEGORY(category, CATEGORY)

std::atomic<Type> currentFilter = Type::Log;

} // namespace

void SetFilter(Type filter)
{
    currentFilter = filter;
}

Type Filter()
{
    return currentFilter;
}

void Info(const QString& message)
{
    // Lower types are graver: with the filter at Warning, Log is greater and gets dropped.
    if (Type::Log <= Filter())
        qCInfo(category).noquote() << message;
}

void Warning(const QString& message)
{
    if (Type::Warning <= Filter())
        qCWarning(category).noquote() << message;
}

void Error(const QString& message)
{
    // Needs no test, since Error is the lowest type and passes every filter.
    qCCritical(category).noquote() << message;
}

void Exception(const std::exception_ptr& exception)
{
    // Rethrowing is how the type behind the pointer is found; the pointer must not be null.
    try {
        std::rethrow_exception(exception);
    } catch (const OwnerGone&) {
        // The orderly end of a task that nobody waits for any more.
    } catch (const std::exception& failure) {
        Error("Exception: " + QString::fromUtf8(failure.what()));
    } catch (...) {
        Error("Exception: of an unknown type");
    }
}

} // namespace Platform::Log
