#pragma once

#include <QStringList>
#include <QVector2D>
#include <QVector3D>

#include <optional>
#include <vector>

namespace VONK::AR::Meta {

struct Vector2 {
    float x = 0;
    float y = 0;

    QVector2D ToVector() const { return {x, y}; }
    void MapJson(auto& map)
    {
        map("x", x);
        map("y", y);
    }
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    QVector3D ToVector() const { return {x, y, z}; }
    void MapJson(auto& map)
    {
        map("x", x);
        map("y", y);
        map("z", z);
    }
};

/// Something placed on a page, in the page's units: the page is as wide as its target's width, and measured from its
/// centre with x to its right and y to its top, z pointing into it. Only the objects of a top-level asset are placed.
struct Asset {
    QString id;
    std::optional<std::vector<Asset>> arObjects;
    QString contentId;
    QString objectType;
    Vector2 size{1, 1};
    Vector3 position;
    /// Euler angles in degrees.
    Vector3 rotation;
    Vector3 scale{1, 1, 1};
    QString color;

    void MapJson(auto& map)
    {
        map("id", id);
        map("arObjects", arObjects);
        map("contentId", contentId);
        map("objectType", objectType);
        map("size", size);
        map("position", position);
        map("rotation", rotation);
        map("scale", scale);
        map("color", color);
    }
};

/// The same shape as a top-level asset.
using ArContent = Asset;

struct ImageTargetMapping {
    std::optional<QStringList> targetIds;
    std::optional<QStringList> mappedIds;

    void MapJson(auto& map)
    {
        map("targetIds", targetIds);
        map("mappedIds", mappedIds);
    }
};

/// A book's "targetMapping.json": which content ids make up a page's media list, and which assets lie on it.
struct ImageTargetMappings {
    std::optional<std::vector<ImageTargetMapping>> triggerTargets;
    std::optional<std::vector<ImageTargetMapping>> trackingTargets;
    std::optional<std::vector<Asset>> arContents;

    /// Nothing for an empty text, and for a broken one, which is logged.
    static std::optional<ImageTargetMappings> CreateFromJson(const QByteArray& text);

    /// Both answer the mapped ids of the first mapping that names the target, or nothing.
    std::optional<QStringList> GetTriggerContentIdsForTarget(const QString& targetId) const;
    std::optional<QStringList> GetArTrackingAssetIdsForTarget(const QString& targetId) const;
    /// In the file's order.
    std::vector<Asset> GetArTrackingAssetsByIds(const QStringList& assetIds) const;

    /// Turns the targets' ids into those of the whole series.
    void PrefixTargetIds(const std::function<QString(const QString&)>& seriesId);

    void MapJson(auto& map)
    {
        map("triggerTargets", triggerTargets);
        map("trackingTargets", trackingTargets);
        map("arContents", arContents);
    }
};

} // namespace VONK::AR::Meta
