/*
 * Turns a picture into a target in separate steps: learning yields a page through a future,
 * creation makes an engine target from that page, and set-up places and names the target and gives
 * it its handlers. Learning and creation both go through the engine's one factory.
 */
#include "ar/vuforia/TargetMaker.h"

#include "ar/vuforia/VuforiaTrackableEventHandler.h"
#include "platform/Log.h"
#include "platform/vision/scene/VisionApplication.h"

using namespace Platform;
using namespace Vision;

namespace VONK::AR::Vuforia {

namespace {

// Null means that there is nothing to report, as for a 24-bit RGB picture.
const char* UnsupportedFormatName(QImage::Format format)
{
    switch (format) {
    case QImage::Format_Alpha8:
        return "Alpha8";
    case QImage::Format_ARGB4444_Premultiplied:
        return "ARGB4444";
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
        return "RGBA32";
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return "ARGB32";
    default:
        return nullptr;
    }
}

ObserverFactory& Factory()
{
    return VisionApplication::Instance().Factory();
}

} // namespace

QFuture<LearnedPage> TargetMaker::Learn(const QString& file)
{
    return Factory().Learn(file);
}

QFuture<LearnedPage> TargetMaker::Learn(const QImage& texture, const QString& targetId) const
{
    if (const char* format = UnsupportedFormatName(texture.format())) {
        const QString message =
            QString("Unsupported texture format used for id: %1 with format %2\nPlease use jpg or 24 bit png.")
                .arg(targetId, format);
        Log::Error(message);
        emit _plugIn.errorEvent(message);
    }
    return Factory().Learn(texture);
}

ImageTarget* TargetMaker::Create(const LearnedPage& page, const ImageTargetData& data, const QString& failure)
{
    try {
        // Only invalid_argument becomes a null target here; other exceptions pass on to the
        // caller.
        return Factory().CreateImageTarget(page, data.width, data.targetId);
    } catch (const std::invalid_argument& error) {
        Log::Error(failure + QString::fromUtf8(error.what()));
        return nullptr;
    }
}

void TargetMaker::PutUnderHolder(ImageTarget& target) const
{
    // A target already under the holder keeps its local pose, and without a holder it stays where
    // it is.
    SceneObject* holder = _plugIn.ImageTargetsHolder();
    if (!holder || target.Object()->Parent() == holder)
        return;
    target.Object()->SetParent(holder, false);
    auto* transform = target.GetComponent<Transform3D>();
    // These are relative to the parent, so they are cleared after the move, which puts the target
    // at the holder's origin.
    transform->SetLocalPosition({});
    transform->SetLocalEulerAngles({});
}

TrackableEventHandler* TargetMaker::SetUp(ImageTarget& target) const
{
    PutUnderHolder(target);
    SceneObject& object = *target.Object();
    object.setObjectName(target.TargetName());
    // It looks for the app's handler when it starts and at each status change, so it can be added
    // first.
    object.RequireComponent<VuforiaTrackableEventHandler>();
    return _plugIn.SetupTrackableEventHandler(target.TargetName(), object, target.GetSize(), false);
}

} // namespace VONK::AR::Vuforia
