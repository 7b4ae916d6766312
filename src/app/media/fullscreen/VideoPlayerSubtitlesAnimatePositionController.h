#pragma once

#include "platform/scene/Component.h"

namespace VONK::Library::Media {

/// Moves the subtitles up and down with the controls.
class VideoPlayerSubtitlesAnimatePositionController : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Platform::SceneObject* subtitles MEMBER _subtitles)
    Q_PROPERTY(Platform::SceneObject* reference MEMBER _reference)
    Q_PROPERTY(qreal offset MEMBER _offset)

private:
    // After the tweens, which move the controls.
    void LateUpdate() override { _subtitles->SetAnchoredY(_reference->AnchoredPosition().y() + _offset); }

    QPointer<Platform::SceneObject> _subtitles;
    QPointer<Platform::SceneObject> _reference;
    qreal _offset = 0;
};

} // namespace VONK::Library::Media
