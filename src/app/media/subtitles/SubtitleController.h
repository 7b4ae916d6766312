#pragma once

#include "app/media/subtitles/Subtitles.h"
#include "platform/scene/Component.h"

namespace VONK::Library::Media {

/// The subtitle overlay: it loads a file and offers the text of the play time that a player feeds it. The overlay and
/// its button bind to the properties.
class SubtitleController : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Empty while nothing is said.
    Q_PROPERTY(QString text READ Text NOTIFY textChanged)
    /// The item has subtitles, so the button is offered.
    Q_PROPERTY(bool subtitlesAllowed READ SubtitlesAllowed NOTIFY stateChanged)
    /// The reader wants them shown; the overlay shows while the item has them too.
    Q_PROPERTY(bool subtitlesActive READ SubtitlesActive WRITE SetActive NOTIFY stateChanged)

public:
    /// What a player does for each item: loads and allows the file, or forbids subtitles when there is none.
    void SetupForItem(const QString& filePath);

    /// SRT by its extension, else JSON. A file that yields nothing leaves no subtitles.
    void SetSubtitles(const QString& filePath);
    void SetSubtitles(std::unique_ptr<Subtitles> subtitles);

    void SetTime(double time);
    const QString& Text() const { return _text; }

    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    bool SubtitlesActive() const { return _subtitlesActive; }

    bool SubtitlesAllowed() const { return _subtitlesAllowed; }
    /// Forbidding empties the overlay and hides its button, but keeps the reader's choice for the next item.
    void SetSubtitlesAllowed(bool allowed);

signals:
    void textChanged();
    void stateChanged();

private:
    void SetActive(bool active);
    void OnSubtitleChanged(const QString& text);

    std::unique_ptr<Subtitles> _subtitles;
    QString _text;
    bool _subtitlesAllowed = true;
    bool _subtitlesActive = true;
};

} // namespace VONK::Library::Media
