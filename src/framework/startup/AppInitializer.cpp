/*
 * Connects callbacks to a step's two signals, with the receiver as context object. Adding a
 * callback first removes the receiver's earlier one of that kind, so that an answer reaches it
 * once. Qt drops the connections when the receiver is destroyed.
 */
#include "framework/startup/AppInitializer.h"

#include "platform/Log.h"

using namespace Platform;

namespace VONK::Kavo::Utils {

void AppInitializer::Initialize(QObject* receiver, InitializedCallback onInitialized, FailedCallback onFailed)
{
    // The callbacks are in place before the step starts, since it may answer within Initialize().
    AddInitializedCallback(receiver, std::move(onInitialized));
    if (onFailed)
        AddFailedCallback(receiver, std::move(onFailed));
    Initialize();
}

void AppInitializer::AddInitializedCallback(QObject* receiver, InitializedCallback callback)
{
    RemoveInitializedCallback(receiver);
    connect(this, &AppInitializer::initialized, receiver,
            [callback = std::move(callback)](AppInitializer* step) { Guarded([&] { callback(step); }); });
}

void AppInitializer::AddFailedCallback(QObject* receiver, FailedCallback callback)
{
    RemoveFailedCallback(receiver);
    connect(this, &AppInitializer::failed, receiver,
            [callback = std::move(callback)](AppInitializer* step, const QString& message) {
                Guarded([&] { callback(step, message); });
            });
}

void AppInitializer::RemoveInitializedCallback(QObject* receiver)
{
    // The null slot matches every connection of this signal to the receiver, lambdas included. A
    // null receiver would match all receivers.
    disconnect(this, &AppInitializer::initialized, receiver, nullptr);
}

void AppInitializer::RemoveFailedCallback(QObject* receiver)
{
    disconnect(this, &AppInitializer::failed, receiver, nullptr);
}

void AppInitializer::LogFailure() const
{
    Log::Error(QString("Something went wrong on AppInitialize : %1 (%2) ! So what to do?")
                   .arg(Name(), metaObject()->className()));
}

} // namespace VONK::Kavo::Utils
