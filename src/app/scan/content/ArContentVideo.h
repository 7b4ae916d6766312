#pragma once

#include "app/media/video/VideoObject.h"
#include "app/scan/content/ArContent.h"

namespace OZEL::AR {

/// A video that plays on the page. A tap plays or pauses it, a double tap opens it full screen, where it goes on.
class ArContentVideo : public ArContent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::Library::Media::VideoObject* videoObject MEMBER _videoObject)
    /// Sized and placed from the asset.
    Q_PROPERTY(Platform::SceneObject* videoTargetGO MEMBER _videoTargetGO)
    Q_PROPERTY(double doubleTapTime MEMBER _doubleTapTime)

public:
    VONK::Library::Media::VideoObject* VideoObject() const { return _videoObject; }
    Platform::SceneObject* VideoTargetGO() const { return _videoTargetGO; }

    void OnTargetFound(VONK::AR::TrackableEventHandler* handler) override;
    void OnTargetLost(VONK::AR::TrackableEventHandler* handler) override;
    void OnClick() override;
    void Play() override;
    void Pause() override;
    void Stop() override;

    bool IsDoubleTap() const;
    void OnFinished(VONK::Library::Media::VideoObject* videoObject);

private:
    void Awake() override;
    void OnDestroy() override;
    void OnSingleTap();
    QString FilePath() const;

    QPointer<VONK::Library::Media::VideoObject> _videoObject;
    QPointer<Platform::SceneObject> _videoTargetGO;
    double _doubleTapTime = 0.5;
    double _timeFirstTap = -1e9;
    Platform::RoutineHandle _pendingSingleTap;
};

} // namespace OZEL::AR
