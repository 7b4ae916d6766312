/*
 * Starts the steps of a collection through their links and counts the answers until the collection
 * is complete. Each link listens to its step for one answer, which goes to the collection's
 * handlers and then to CountAnswer(). In sequence that count is also the index of the next link to
 * start; in parallel it only tells when the last answer is in.
 */
#include "framework/startup/AppInitializerCollection.h"

#include "platform/Log.h"

using namespace Platform;

namespace VONK::Kavo::Utils {

void AppInitializerCollectionLink::InitInitializer(IAppInitializer::InitializedCallback onInitialized,
                                                   IAppInitializer::FailedCallback onFailed)
{
    if (!_appInitializer) {
        Log::Warning("No AppInitializer set");
        onInitialized(nullptr);
        return;
    }

    _appInitializer->Initialize(
        this,
        [this, onInitialized](AppInitializer* step) {
            // Done before the answer is passed on, because passing it on may start the next link
            // with the same step.
            StopListening();
            onInitialized(step);
        },
        [this, onFailed](AppInitializer* step, const QString& message) {
            StopListening();
            step->LogFailure();
            onFailed(step, message);
        });
}

// A later link may start the same step again, and that answer is not this link's.
void AppInitializerCollectionLink::StopListening()
{
    _appInitializer->RemoveInitializedCallback(this);
    _appInitializer->RemoveFailedCallback(this);
}

void AppInitializerCollection::InitInitializers(Handlers handlers)
{
    _currentInitializerIndex = 0;
    _initialzersFailedCount = 0;
    // Set, like the counters, before a link starts, since a step may answer at once.
    _handlers = std::move(handlers);

    if (_appInitializers.isEmpty()) {
        Log::Warning("No AppInitializers Set");
        _handlers.onInitialized();
    } else if (_parallelInit) {
        for (AppInitializerCollectionLink* link : std::as_const(_appInitializers))
            StartLink(link);
    } else {
        StartLink(_appInitializers.first());
    }
}

void AppInitializerCollection::StartLink(AppInitializerCollectionLink* link)
{
    if (!link) {
        Log::Error("Attention, an appInitializer is null / not linked in the list!");
        // A null link counts as answered but not as failed, so that the count can still reach the
        // size.
        CountAnswer();
        return;
    }

    link->InitInitializer(
        [this](AppInitializer* step) {
            _handlers.onAppInitializerInitialized(step);
            CountAnswer();
        },
        [this, link](AppInitializer*, const QString& message) { OnLinkFailed(*link, message); });
}

void AppInitializerCollection::OnLinkFailed(const AppInitializerCollectionLink& link, const QString& message)
{
    link.GetAppInitializer()->LogFailure();
    ++_initialzersFailedCount;
    // Reported before the collection ends, so that the controller has counted the failure when it
    // picks the result.
    _handlers.onAppInitializerFailed(link.GetAppInitializer(), message);

    if (link.BreakInitOnFail()) {
        // This answer is not counted, so no later one can complete the collection.
        _breakOnFail = true;
        _handlers.onFailed();
    } else {
        CountAnswer();
    }
}

void AppInitializerCollection::CountAnswer()
{
    // With three links in sequence, the first answer makes the count 1 and starts the link at
    // index 1; the third makes it 3 and ends the collection.
    if (++_currentInitializerIndex == _appInitializers.size())
        _initialzersFailedCount == 0 ? _handlers.onInitialized() : _handlers.onFailed();
    else if (!_parallelInit)
        StartLink(_appInitializers.at(_currentInitializerIndex));
}

} // namespace VONK::Kavo::Utils
