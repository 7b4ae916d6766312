/*
 * Declares the link button of a page, whose icon and title are bound from QML. Opening the link
 * makes it the active content, and it stays so until Pause or Stop.
 */
#pragma once

#include "app/scan/content/ArContent.h"
#include "platform/ui/Sprite.h"

namespace OZEL::AR {

/// A button on the page that opens a link in the browser.
class ArContentWebLink : public ArContent {
    Q_OBJECT
    QML_ELEMENT
    /// Sized and placed from the asset.
    Q_PROPERTY(Platform::SceneObject* buttonGO MEMBER _buttonGO)
    Q_PROPERTY(Platform::Sprite contentTypeIcon MEMBER _contentTypeIcon NOTIFY changed)
    Q_PROPERTY(QString title MEMBER _title NOTIFY changed)
    Q_PROPERTY(QString webLink MEMBER _webLink)

public:
    Platform::SceneObject* ButtonGO() const { return _buttonGO; }
    void SetContentTypeIcon(const Platform::Sprite& icon);
    void SetTitle(const QString& title);
    const QString& WebLink() const { return _webLink; }
    void SetWebLink(const QString& webLink) { _webLink = webLink; }

    void OnTargetFound(VONK::AR::TrackableEventHandler* handler) override;
    // Each tap opens the link again; there is no toggle as with a video.
    void OnClick() override { Play(); }
    void Play() override;
    // The link has no playback to halt, so pausing and stopping just release the active state.
    void Pause() override { StopBeingActive(); }
    void Stop() override { StopBeingActive(); }

signals:
    void changed();

private:
    QPointer<Platform::SceneObject> _buttonGO;
    Platform::Sprite _contentTypeIcon;
    QString _title;
    // The property has no NOTIFY, so QML bindings do not follow later changes.
    QString _webLink = "";
};

} // namespace OZEL::AR
