#pragma once

#include "app/media/SceneInstance.h"
#include "app/media/content/ContentButtonController.h"
#include "app/media/video/VideoObject.h"

namespace OZEL::Controllers {

/// The one place that turns a book's content into playback: audio inside its entry, video full screen or on a page,
/// and links in the system's browser.
class ContentPlayerController : public VONK::Library::Media::SceneInstance<ContentPlayerController> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// A new object on each call, with the paths in the content's own book.
    static VONK::Library::Media::MediaInfoPtr GetMediaInfoFromContent(const Meta::Content& content);
    /// Whether the file exists or not. Empty for a name that leads out of the book's media folders.
    static QString GetContentFilePath(const QString& publicationDirectoryName, const QString& filename);

    /// Pauses an entry that plays, and starts any other from its beginning.
    void ContentButtonClicked(ContentButtonController* entry);
    void PlayOrOpenContent(ContentButtonController* entry);
    /// Continues the selected audio entry where it stands.
    void Resume(ContentButtonController* entry);
    /// The entry that was tapped last, if it plays.
    void Pause();
    /// Only audio. The entry keeps its controls.
    void Pause(ContentButtonController* entry);

    void PlayVideoFullScreen(VONK::Library::Media::MediaInfoPtr mediaInfo);
    /// The surface's video goes on full screen, without loading again.
    void PlayVideoFullScreen(VONK::Library::Media::VideoObject* videoObject);

    void PlayVideo(VONK::Library::Media::VideoObject* videoObject);
    /// These two do nothing for a surface that the video player is not driving.
    void PauseVideo(VONK::Library::Media::VideoObject* videoObject);
    void StopVideo(VONK::Library::Media::VideoObject* videoObject);

    void OpenArContentWebLink(const QString& webLink);

private:
    void Select(ContentButtonController& entry);
    void OnPlaybackOver();

    QPointer<ContentButtonController> _lastSelectedEntry;
    VONK::Library::Media::MediaInfoPtr _lastSelectedMediaInfo;
};

} // namespace OZEL::Controllers
