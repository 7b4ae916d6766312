/*
 * Runs the start-up collections by recursion over their index and reports the chain's result. Each
 * collection gets handlers that relay its steps' answers as signals and then start the next index
 * or end the chain. Failures are counted across the collections, and that count picks the final
 * result.
 */
#include "framework/startup/AppInitializeController.h"

#include "platform/Log.h"

using namespace Platform;

namespace VONK::Kavo::Utils {

void AppInitializeController::Start()
{
    if (!_initOnStart)
        return;
    if (_appInitializerCollections.isEmpty())
        Log::Warning("No AppInitializerCollections Set");
    RunCollection(0);
}

void AppInitializeController::RunCollection(int index)
{
    // Without collections this holds at once and the result is Success. One failed step that does
    // not break the chain makes it FailAndContinue.
    if (index == _appInitializerCollections.size()) {
        emit initFinished(_initialzersFailedCount > 0 ? InitResult::FailAndContinue : InitResult::Success);
        return;
    }

    AppInitializerCollection* collection = _appInitializerCollections.at(index);
    const auto runNext = [this, index] { RunCollection(index + 1); };
    if (!collection) {
        Log::Error("Attention, a appInitializer list is null / or has no entries!");
        runNext();
        return;
    }

    const auto onStepFinished = [this](AppInitializer* step) {
        if (step)
            emit initializerFinished(step);
    };
    // BreakOnFail() is read only when the failure arrives, because a failing link may set it
    // during the run.
    const auto onFailed = [this, collection, runNext] {
        if (collection->BreakOnFail())
            emit initFinished(InitResult::FailAndBreak);
        else
            runNext();
    };
    collection->InitInitializers(
        {onStepFinished, std::bind_front(&AppInitializeController::OnInitializerFailed, this), runNext, onFailed});
}

void AppInitializeController::OnInitializerFailed(AppInitializer* step, const QString& message)
{
    step->LogFailure();
    emit initializerFailed(step, message);
    ++_initialzersFailedCount;
}

} // namespace VONK::Kavo::Utils
