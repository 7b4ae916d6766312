/*
 * Ties the streaming of the base class to one MediaInfo at a time. Load stores the item and starts
 * it, the base asks back for its address, and the base's start and end hooks become signals that
 * carry the item.
 */
#pragma once

#include "app/media/MediaAddress.h"
#include "app/media/audio/AudioPlayerBase.h"

namespace VONK::Library::Media {

/// An audio player that is handed a MediaInfo, and tells when that starts and ends.
class MediaInfoPlayer : public AudioPlayerBase {
    Q_OBJECT
    QML_ANONYMOUS

signals:
    void playStarted(const VONK::Library::Media::MediaInfoPtr& mediaInfo);
    void playFinished(const VONK::Library::Media::MediaInfoPtr& mediaInfo);

protected:
    const MediaInfoPtr& CurrentMedia() const { return _mediaInfo; }

    void Load(MediaInfoPtr mediaInfo)
    {
        // Stored first, because Address() reads it once PreparePlayer loads. A null item gives an
        // empty subtitle path and an empty address.
        _mediaInfo = std::move(mediaInfo);
        SetupSubtitles(_mediaInfo ? _mediaInfo->subtitlesFilepath : QString());
        PreparePlayer();
    }

    void OnEnded() override { emit playFinished(_mediaInfo); }

private:
    QUrl Address() const override { return _mediaInfo ? MediaAddress(_mediaInfo->filepath) : QUrl(); }
    void OnPlayStarted() override { emit playStarted(_mediaInfo); }

    MediaInfoPtr _mediaInfo;
};

} // namespace VONK::Library::Media
