/*
 * Declares how a found page gets its AR objects: the builder asks a ScanTargetLoader about assets
 * and instantiates the QML templates handed over through SetTemplates. Videos and web links have
 * their own creation steps, and each takes the content as well as the asset.
 */
#pragma once

#include "app/content/model/BookContentData.h"
#include "app/scan/content/ArContent.h"
#include "app/scan/loading/ScanTargetLoader.h"

namespace OZEL::AR {

/// Builds the AR objects of a page the first time it is found, from the templates that the scene gives.
class ArContentBuilder {
public:
    // QPointers do not own the components: each one turns null when its component is destroyed.
    struct Templates {
        QPointer<QQmlComponent> root;
        QPointer<QQmlComponent> video;
        QPointer<QQmlComponent> webLink;
    };

    explicit ArContentBuilder(const Controllers::ScanTargetLoader& targets) : _targets(targets) {}

    void SetTemplates(const Templates& templates) { _templates = templates; }

    void CheckSetupArContent(VONK::AR::TrackableEventHandler& handler, const QStringList& assetIds,
                             bool trackingWasFound);
    bool DoesTrackableContainArContent(const VONK::AR::TrackableEventHandler& handler) const;
    void AddArContent(Platform::SceneObject& root, const QStringList& assetIds,
                      VONK::AR::TrackableEventHandler& handler);
    ArContent* AddArObject(Platform::SceneObject& root, const VONK::AR::Meta::Asset& asset,
                           VONK::AR::TrackableEventHandler& handler);

private:
    // Static, so placement depends on nothing but the object and its asset.
    static void PlaceFromAsset(Platform::SceneObject& object, const VONK::AR::Meta::Asset& asset);
    ArContent* AddArVideo(Platform::SceneObject& root, const VONK::AR::Meta::Asset& asset,
                          const Meta::Content& content);
    ArContent* AddArWebLink(Platform::SceneObject& root, const VONK::AR::Meta::Asset& asset,
                            const Meta::Content& content);

    // Held by reference, so the loader must outlive the builder, and const, so the builder can
    // query it but not start a load.
    const Controllers::ScanTargetLoader& _targets;
    Templates _templates;
};

} // namespace OZEL::AR
