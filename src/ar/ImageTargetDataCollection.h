#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace VONK::AR {

struct ImageTargetData {
    /// Relative to the collection's folder.
    QString filename;
    QString targetId;
    /// Of the printed page, in scene units. The height follows from the picture.
    float width = 1;
    float height = 1;

    void MapJson(auto& map)
    {
        map("filename", filename);
        map("targetId", targetId);
        map("width", width);
        map("height", height);
    }
};

/// The pictures of a data set, as "imageTargets.json" lists them.
struct ImageTargetDataCollection {
    QString id;
    QString path;
    std::vector<ImageTargetData> targets;

    /// Both give nothing for an empty text, and for a broken one, which is logged.
    static std::optional<ImageTargetDataCollection> CreateFromJsonString(const QByteArray& text);
    static std::optional<ImageTargetDataCollection> CreateFromJsonFile(const QString& filepath);

    static ImageTargetDataCollection CreateFromImageFiles(const QString& folderpath);
    static bool FileIsImage(const QString& path);

    void CreateIdIfEmpty();

    /// Nothing if the picture does not exist. A name that leads out of the folder counts as that.
    std::optional<QString> FileOf(const ImageTargetData& target) const;

    void MapJson(auto& map)
    {
        map("id", id);
        map("path", path);
        map("targets", targets);
    }
};

} // namespace VONK::AR
