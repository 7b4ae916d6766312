/*
 * Reads a book's mapping from JSON and answers which content ids and assets belong to a target.
 * Lookups go in two steps: a target id leads to mapped ids, and asset ids lead to the assets
 * themselves. PrefixTargetIds rewrites the target ids in place, after which lookups need the
 * prefixed form.
 */
#include "app/scan/mapping/ImageTargetMappings.h"

#include "platform/Log.h"
#include "platform/storage/JsonMapping.h"

using namespace Platform;

namespace VONK::AR::Meta {

namespace {

std::optional<QStringList> MappedIdsFor(const std::optional<std::vector<ImageTargetMapping>>& mappings,
                                        const QString& targetId)
{
    if (!mappings)
        return {};
    for (const ImageTargetMapping& mapping : *mappings) {
        // The first mapping that names the target ends the search, even if it has no mappedIds;
        // the answer is then nothing.
        if (mapping.targetIds && mapping.targetIds->contains(targetId))
            return mapping.mappedIds;
    }
    return {};
}

// Changes target ids but not mapped ids. It does not detect an earlier run, so a second one would
// prefix twice.
void Prefix(std::optional<std::vector<ImageTargetMapping>>& mappings,
            const std::function<QString(const QString&)>& seriesId)
{
    if (!mappings)
        return;
    for (ImageTargetMapping& mapping : *mappings) {
        if (mapping.targetIds)
            std::ranges::transform(*mapping.targetIds, mapping.targetIds->begin(), seriesId);
    }
}

} // namespace

std::optional<ImageTargetMappings> ImageTargetMappings::CreateFromJson(const QByteArray& text)
{
    if (text.trimmed().isEmpty())
        return {};
    // Broken syntax and values that do not fit the fields both arrive as exceptions and end as no
    // mapping.
    try {
        return FromJson<ImageTargetMappings>(ParseJson(text));
    } catch (const std::exception& error) {
        Log::Error("ImageTargetMappings Json could not be deserialized : " + QString::fromUtf8(error.what()));
        return {};
    }
}

std::optional<QStringList> ImageTargetMappings::GetTriggerContentIdsForTarget(const QString& targetId) const
{
    return MappedIdsFor(triggerTargets, targetId);
}

std::optional<QStringList> ImageTargetMappings::GetArTrackingAssetIdsForTarget(const QString& targetId) const
{
    return MappedIdsFor(trackingTargets, targetId);
}

std::vector<Asset> ImageTargetMappings::GetArTrackingAssetsByIds(const QStringList& assetIds) const
{
    std::vector<Asset> found;
    // Searches top-level assets, not the ids inside their arObjects. Unknown ids are ignored, and
    // an id listed twice still yields its asset once.
    if (arContents)
        std::ranges::copy_if(*arContents, std::back_inserter(found),
                             [&](const Asset& asset) { return assetIds.contains(asset.id); });
    return found;
}

void ImageTargetMappings::PrefixTargetIds(const std::function<QString(const QString&)>& seriesId)
{
    Prefix(trackingTargets, seriesId);
    Prefix(triggerTargets, seriesId);
}

} // namespace VONK::AR::Meta
