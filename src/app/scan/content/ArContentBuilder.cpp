/*
 * Places the AR objects of a recognised page below its target. CheckSetupArContent creates one
 * root per target, fills it from the loaded assets and starts the objects that play on sight. Each
 * asset is matched to a content of the current series, whose type decides between a video and a
 * web link. Position, rotation, scale and size come from the asset.
 */
#include "app/scan/content/ArContentBuilder.h"

#include "app/content/state/AppValues.h"
#include "app/media/content/ContentPlayerController.h"
#include "app/scan/content/ArContentRoot.h"
#include "app/scan/content/ArContentVideo.h"
#include "app/scan/content/ArContentWebLink.h"
#include "framework/helpers/SpritesContainer.h"
#include "platform/scene/Transform3D.h"
#include "platform/vision/scene/ProjectedPlane.h"

using namespace Platform;
namespace AppValues = OZEL::Meta::AppValues;
using VONK::AR::TrackableEventHandler;
using VONK::AR::Meta::Asset;

namespace OZEL::AR {

namespace {

bool HasActiveRoot(const SceneObject& target)
{
    return target.GetComponentInChildren<ArContentRoot>() != nullptr;
}

} // namespace

// May be called each time a page is found; a target that has its root is left as it is.
void ArContentBuilder::CheckSetupArContent(TrackableEventHandler& handler, const QStringList& assetIds,
                                           bool trackingWasFound)
{
    SceneObject& target = *handler.Object();
    if (HasActiveRoot(target))
        return;

    SceneObject* root = SceneObject::Instantiate(_templates.root, &target);
    root->RequireComponent<Transform3D>()->SetLocalScale({1, 1, 1});
    // Gives the scan screen its handle on the objects: it switches this root on and off as the
    // page comes and goes.
    handler.SetContentRoot(root);
    AddArContent(*root, assetIds, handler);

    if (!trackingWasFound)
        return;
    // The objects were connected to the handler only now, after the page was found, so those that
    // play on sight are told directly.
    for (ArContent* content : root->GetComponentsInChildren<ArContent>()) {
        if (content->PlayOnTargetFound())
            content->OnTargetFound(&handler);
    }
}

// Looks for placed objects, not for the root, which exists even if no asset could be placed.
bool ArContentBuilder::DoesTrackableContainArContent(const TrackableEventHandler& handler) const
{
    return handler.Object()->GetComponentInChildren<ArContent>() != nullptr;
}

void ArContentBuilder::AddArContent(SceneObject& root, const QStringList& assetIds, TrackableEventHandler& handler)
{
    for (const Asset& asset : _targets.GetArAssetsForContentIds(assetIds)) {
        // An asset without arObjects counts as an empty list and adds nothing.
        for (const Asset& object : asset.arObjects.value_or(std::vector<Asset>()))
            AddArObject(root, object, handler);
    }
}

ArContent* ArContentBuilder::AddArObject(SceneObject& root, const Asset& asset, TrackableEventHandler& handler)
{
    const Meta::PublicationSeriesPtr series = AppValues::CurrentPublicationSeries();
    // An empty id, a missing series or an id that the series does not know all end in null, and
    // the object is left out while the others are still placed.
    const Meta::ContentPtr content =
        asset.contentId.isEmpty() || !series ? nullptr : series->GetContentById(asset.contentId);
    if (!content)
        return nullptr;

    // Stays null for a content type other than the three below, so such an asset places nothing.
    ArContent* placed = nullptr;
    if (content->type == "Video")
        placed = AddArVideo(root, asset, *content);
    else if (content->type == "WebLink" || content->type == "WebVideo")
        placed = AddArWebLink(root, asset, *content);
    // Connected last, so that events reach an object only once it is fully set up.
    if (placed)
        placed->SetTrackableEventHandler(&handler);
    return placed;
}

ArContent* ArContentBuilder::AddArVideo(SceneObject& root, const Asset& asset, const Meta::Content& content)
{
    auto* video = SceneObject::Instantiate(_templates.video, &root)->GetComponent<ArContentVideo>();
    auto* turn = video->Object()->RequireComponent<Transform3D>();
    // Added to the template's own rotation rather than replacing it: a template at (0, 0, 0) ends
    // at (90, 0, 0).
    turn->SetLocalEulerAngles(turn->LocalEulerAngles() + QVector3D(90, 0, 0));
    PlaceFromAsset(*video->VideoTargetGO(), asset);

    VONK::Library::Media::VideoObject& surface = *video->VideoObject();
    surface.SetMediaInfo(Controllers::ContentPlayerController::GetMediaInfoFromContent(content), true);
    // Shows a still picture in the paused state; playing starts later, through a found event or a
    // tap.
    surface.ShowPreviewTexture();
    surface.SetUiToModePause();
    return video;
}

ArContent* ArContentBuilder::AddArWebLink(SceneObject& root, const Asset& asset, const Meta::Content& content)
{
    auto* link = SceneObject::Instantiate(_templates.webLink, &root)->GetComponent<ArContentWebLink>();
    PlaceFromAsset(*link->ButtonGO(), asset);
    link->SetContentTypeIcon(VONK::Utils::SpritesContainer::GetSpriteFromContainerInstance(content.type));
    link->SetTitle(content.title);
    // For web content the filename field holds the link to open.
    link->SetWebLink(content.filename);
    return link;
}

// Flat objects are planes drawn on the page; the size is theirs.
void ArContentBuilder::PlaceFromAsset(SceneObject& object, const Asset& asset)
{
    // Objects without a plane skip the size and take only position, rotation and scale.
    if (auto* plane = object.GetComponent<Vision::ProjectedPlane>())
        plane->SetSize(QSizeF(asset.size.x, asset.size.y));
    auto* transform = object.RequireComponent<Transform3D>();
    // These are local values, relative to the object's parent, so the object moves along with the
    // page.
    transform->SetLocalPosition(asset.position.ToVector());
    transform->SetLocalEulerAngles(asset.rotation.ToVector());
    transform->SetLocalScale(asset.scale.ToVector());
}

} // namespace OZEL::AR
