/*
 * Does the target handling that does not depend on the engine. On start it initializes the plug-in
 * if asked to, then sets up the handlers already in the scene through SetupTrackableEventHandler,
 * which fills in a handler and ends by registering it. From then on, events run from the handler's
 * signals through the virtual ARTracking methods to the plug-in's own signals. In the other
 * direction, the handler listens to the plug-in's tracking enabled and disabled signals. The last
 * two methods decide whether a path means a file on disk or a packaged one.
 */
#include "ar/ARControllerPlugIn.h"

#include "platform/Log.h"

using namespace Platform;

namespace VONK::AR {

namespace {

// The leading colon marks a path in Qt's resource system, not on disk.
constexpr auto PACKAGED_FOLDER = ":/qt/qml/Ozel/AR/assets";

} // namespace

void ARControllerPlugIn::Start()
{
    // The facade may have started first and handed over its callback, which must not be forgotten.
    if (InitializeOnStart())
        Initialize(IsInitialized() ? nullptr : OnInitialized);
    // Runs whether or not initializeOnStart is set, and after Initialize has been called, though
    // an engine may not be ready yet.
    InitPredefinedTrackableEventHandlers();
}

void ARControllerPlugIn::InitPredefinedTrackableEventHandlers()
{
    Log::Warning("Trackable Setup should be done not in BaseClass for PlugIn, because the size could not be set up "
                 "correctly!");
    for (TrackableEventHandler* handler : GetAllTrackableEventHandlers())
        SetupTrackableEventHandler(handler->TargetID(), *handler->Object(), {}, false);
}

TrackableEventHandler* ARControllerPlugIn::SetupTrackableEventHandler(const QString& targetId, SceneObject& target,
                                                                      QVector2D targetSize, bool isPredefined)
{
    auto* handler = target.RequireComponent<TrackableEventHandler>();
    handler->SetTargetSize(targetSize);
    if (!isPredefined && ContentRootTemplate()) {
        handler->SetContentRoot(SceneObject::Instantiate(ContentRootTemplate(), &target));
        if (UsePrescaledScaleNormalizer())
            SetupPrescaledContentRootScale(*handler, *handler->ContentRoot());
    }
    handler->SetTargetID(targetId);
    // Comes last, so that size, content root and id are in place before the first event can be
    // passed on.
    RegisterTrackableEventHandler(*handler);
    return handler;
}

void ARControllerPlugIn::RegisterTrackableEventHandler(TrackableEventHandler& handler)
{
    // Makes repeated registration harmless. Qt keeps duplicate connections, so without this a
    // handler registered twice would report each find twice.
    UnregisterTrackableEventHandler(handler);
    connect(&handler, &TrackableEventHandler::arTrackableFoundEvent, this, &ARControllerPlugIn::ARTrackingFound);
    connect(&handler, &TrackableEventHandler::arTrackableLostEvent, this, &ARControllerPlugIn::ARTrackingLost);
    connect(&handler, &TrackableEventHandler::arTrackableQualityChanged, this,
            &ARControllerPlugIn::ARTrackingTrackingQualityChanged);
    handler.RegisterTrackingEnabledCallbacks(*this);
}

void ARControllerPlugIn::UnregisterTrackableEventHandler(TrackableEventHandler& handler)
{
    // Cuts all connections from this handler's signals to this plug-in, and leaves those to other
    // listeners alone.
    handler.disconnect(this);
    handler.UnregisterTrackingEnabledCallbacks(*this);
}

// Virtual, so an engine can add work of its own. An override that neither calls this nor emits the
// signal silences arTargetFound.
void ARControllerPlugIn::ARTrackingFound(TrackableEventHandler* handler)
{
    emit arTargetFound(handler);
}

void ARControllerPlugIn::ARTrackingLost(TrackableEventHandler* handler)
{
    emit arTargetLost(handler);
}

void ARControllerPlugIn::ARTrackingTrackingQualityChanged(TrackableEventHandler* handler,
                                                          const TrackingQualityInfo& qualityInfo)
{
    emit arTargetTrackingQualityChanged(handler, qualityInfo);
}

QString ARControllerPlugIn::UpdatePathIfInStreamingAssets(const QString& path) const
{
    // With no such file on disk, "a/list.json" becomes ":/qt/qml/Ozel/AR/assets/a/list.json". A
    // path that exists or already names the packaged folder comes back unchanged, so a second call
    // does no harm.
    return QFileInfo::exists(path) || path.contains(PACKAGED_FOLDER) ? path : QDir(PACKAGED_FOLDER).filePath(path);
}

bool ARControllerPlugIn::IsPathInStreamingAssets(const QString& path) const
{
    // True as well for a path that exists nowhere, in line with the method above. A relative path
    // therefore gets the same answer before and after it is completed.
    return path.contains(PACKAGED_FOLDER) || !QFileInfo::exists(path);
}

} // namespace VONK::AR
