/*
 * Decides by content type where a tapped entry plays, and keeps the entries' playing flags in
 * step. A tap first settles the entry tapped before, then pauses or starts the new one, and last
 * remembers entry and media for the next tap. Audio goes to the shared audio player, video to the
 * full screen player, and links to the device. Both players report their end to OnPlaybackOver,
 * which clears the flag of the remembered entry.
 */
#include "app/media/content/ContentPlayerController.h"

#include "app/content/io/IOConfig.h"
#include "app/media/audio/AudioPlayerController.h"
#include "app/media/fullscreen/FullScreenVideoPlayerController.h"
#include "app/media/video/VideoPlayerController.h"
#include "platform/Log.h"
#include "platform/device/Device.h"

using namespace Platform;
using namespace VONK::Library::Media;

namespace OZEL::Controllers {

namespace {

// The entry must have a view with a view model, as both are dereferenced unchecked.
ViewModels::ContentButtonViewModel& ModelOf(const ContentButtonController& entry)
{
    return *entry.View()->ViewModel();
}

} // namespace

MediaInfoPtr ContentPlayerController::GetMediaInfoFromContent(const Meta::Content& content)
{
    // An empty name stays an empty path, so a missing preview or subtitle is not looked up in the
    // book's folder.
    const auto pathOf = [&](const QString& filename) {
        return filename.isEmpty() ? QString() : GetContentFilePath(content.publication->directory, filename);
    };
    // Any type but "Video" becomes Audio, web links included, since ContentButtonClicked builds
    // this object before it looks at the type.
    return std::make_shared<MediaInfo>(MediaInfo{
        .mediaType = content.type == "Video" ? MediaType::Video : MediaType::Audio,
        .title = content.title,
        .filename = content.filename,
        .filepath = pathOf(content.filename),
        .previewImageFilename = content.previewImage,
        .previewImageFilepath = pathOf(content.previewImage),
        .subtitlesFilename = content.subtitlesFilename,
        .subtitlesFilepath = pathOf(content.subtitlesFilename),
    });
}

QString ContentPlayerController::GetContentFilePath(const QString& publicationDirectoryName, const QString& filename)
{
    return IO::IOConfig::FindMediaFile(publicationDirectoryName, filename).value_or(QString());
}

void ContentPlayerController::ContentButtonClicked(ContentButtonController* entry)
{
    const MediaInfoPtr mediaInfo = entry ? GetMediaInfoFromContent(*ModelOf(*entry).Content()) : nullptr;

    // A pooled entry may show another item by now.
    if (_lastSelectedEntry
        && (entry != _lastSelectedEntry || mediaInfo->filepath != _lastSelectedMediaInfo->filepath)) {
        // Has to come before the flag is cleared, because Pause() does nothing for an entry that
        // is not marked as playing.
        Pause();
        // Pause() leaves a video entry's flag set, so it is cleared here for both kinds.
        _lastSelectedEntry->SetContentIsPlaying(false);
        ModelOf(*_lastSelectedEntry).SetContentIsSelectedForPlaying(false);
    }

    // An entry reused for another item lost its flag above. If it played a.mp3 and now shows
    // b.mp3, the tap starts b.mp3 instead of pausing.
    if (entry && entry->ContentIsPlaying())
        Pause(entry);
    else
        PlayOrOpenContent(entry);

    // Replaced last, since the comparison above needs the former pair. A null entry empties both,
    // so the next tap finds nothing to settle.
    _lastSelectedEntry = entry;
    _lastSelectedMediaInfo = mediaInfo;
}

void ContentPlayerController::PlayOrOpenContent(ContentButtonController* entry)
{
    if (!entry)
        return;
    const Meta::Content& content = *ModelOf(*entry).Content();

    switch (ModelOf(*entry).ContentType()) {
    case ContentType::WebLink:
    case ContentType::WebVideo:
        // Links are not passed to Select, so their entry does not count as playing and a second
        // tap opens the link again.
        Device::Current().OpenUrl(content.filename);
        break;
    case ContentType::Video:
        Select(*entry);
        PlayVideoFullScreen(GetMediaInfoFromContent(content));
        break;
    case ContentType::Audio:
        Select(*entry);
        // The same player serves many taps; the unique connection keeps them from adding up to
        // several calls per finished clip.
        connect(AudioPlayerController::Player(), &AudioPlayer::playFinished, this,
                &ContentPlayerController::OnPlaybackOver, Qt::UniqueConnection);
        AudioPlayerController::Player()->Play(GetMediaInfoFromContent(content), entry->View()->MediaPlayerUIView());
        break;
    default:
        Log::Error("Content could not be played or opened, because the type is unknown : " + content.filename);
    }
}

void ContentPlayerController::Resume(ContentButtonController* entry)
{
    AudioPlayer* player = AudioPlayerController::Player();
    // With nothing loaded there is no position to continue from, so the entry starts like a fresh
    // one.
    if (!player->HasClip())
        return PlayOrOpenContent(entry);
    entry->SetContentIsPlaying(true);
    player->PlayMedia();
}

void ContentPlayerController::Pause()
{
    if (_lastSelectedEntry && _lastSelectedEntry->ContentIsPlaying())
        Pause(_lastSelectedEntry);
}

void ContentPlayerController::Pause(ContentButtonController* entry)
{
    if (ModelOf(*entry).ContentType() != ContentType::Audio)
        return;
    entry->SetContentIsPlaying(false);
    AudioPlayerController::Player()->Pause();
}

void ContentPlayerController::PlayVideoFullScreen(MediaInfoPtr mediaInfo)
{
    auto* player = FullScreenVideoPlayerController::Instance();
    // Connected before opening and dropped after the first close, so each opening listens for its
    // own end.
    connect(player, &FullScreenVideoPlayerController::closeBegin, this, &ContentPlayerController::OnPlaybackOver,
            Qt::ConnectionType(Qt::UniqueConnection | Qt::SingleShotConnection));
    player->OpenAndPlay(std::move(mediaInfo));
}

void ContentPlayerController::PlayVideoFullScreen(VideoObject* videoObject)
{
    PlayVideoFullScreen(videoObject->MediaInfo());
}

void ContentPlayerController::PlayVideo(VideoObject* videoObject)
{
    VideoPlayerController::Instance()->Play(videoObject);
}

void ContentPlayerController::PauseVideo(VideoObject* videoObject)
{
    if (auto* player = VideoPlayerController::Instance(); player && player->VideoObject() == videoObject)
        player->Pause();
}

void ContentPlayerController::StopVideo(VideoObject* videoObject)
{
    if (auto* player = VideoPlayerController::Instance(); player && player->VideoObject() == videoObject)
        player->Stop();
}

void ContentPlayerController::OpenArContentWebLink(const QString& webLink)
{
    Device::Current().OpenUrl(webLink);
}

void ContentPlayerController::Select(ContentButtonController& entry)
{
    entry.SetContentIsPlaying(true);
    ModelOf(entry).SetContentIsSelectedForPlaying(true);
}

void ContentPlayerController::OnPlaybackOver()
{
    // The view model stays selected; that mark goes when a different entry or item is tapped.
    if (_lastSelectedEntry)
        _lastSelectedEntry->SetContentIsPlaying(false);
}

} // namespace OZEL::Controllers
