#pragma once

#include <QString>

#include <memory>

namespace VONK::Library::Media {

enum class MediaType { Audio, Video };

/// One playable item. Its identity matters: a player that is handed the very object that it has loaded plays on, and
/// loads anew for any other, even of the same file.
struct MediaInfo {
    MediaType mediaType = MediaType::Audio;
    QString title;
    QString filename;
    /// A full path or an address.
    QString filepath;
    QString previewImageFilename;
    QString previewImageFilepath;
    QString subtitlesFilename;
    QString subtitlesFilepath;
};

struct VideoInfo : MediaInfo {};

using MediaInfoPtr = std::shared_ptr<MediaInfo>;

} // namespace VONK::Library::Media
