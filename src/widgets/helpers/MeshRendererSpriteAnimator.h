#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace VONK::Library::Animation {

/// A flip-book: shows the frames of a sprite sheet one after another on a picture, in game time. The frames lie left to
/// right, then top to bottom; the configured grid is an upper bound of what the sheet holds.
class MeshRendererSpriteAnimator : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Of one frame, in pixels; rounded up to whole ones.
    Q_PROPERTY(QSizeF singleSpriteResolution READ SingleSpriteResolution WRITE SetSingleSpriteResolution)
    Q_PROPERTY(QPointF numberOfColumnsAndRows READ NumberOfColumnsAndRows WRITE SetNumberOfColumnsAndRows)
    Q_PROPERTY(Platform::Sprite spriteSheetTexture READ SpriteSheetTexture WRITE SetSpriteSheetTexture)
    /// The picture that shows the current frame.
    Q_PROPERTY(Platform::Image* meshRenderer MEMBER _meshRenderer)
    Q_PROPERTY(int framesPerSecond READ FramesPerSecond WRITE SetFramesPerSecond)
    Q_PROPERTY(bool isPlaying READ IsPlaying)
    Q_PROPERTY(int currentFrame READ CurrentFrame)

public:
    QSizeF SingleSpriteResolution() const { return _singleSpriteResolution; }
    void SetSingleSpriteResolution(QSizeF resolution);
    QPointF NumberOfColumnsAndRows() const { return _numberOfColumnsAndRows; }
    void SetNumberOfColumnsAndRows(QPointF grid);
    const Platform::Sprite& SpriteSheetTexture() const { return _spriteSheetTexture; }
    void SetSpriteSheetTexture(const Platform::Sprite& sheet);
    int FramesPerSecond() const { return _framesPerSecond; }
    void SetFramesPerSecond(int framesPerSecond);
    /// Seconds for each frame; never, at no frames per second.
    double FrameRate();

    int NumberOfFrames() const { return _numberOfFrames; }
    bool IsPlaying() const { return _isPlaying; }
    int CurrentFrame() const { return _currentFrame; }
    /// Where the current frame lies in the sheet, in shares of it, from the lower left corner.
    QPointF TextureOffset() const { return _textureOffset; }
    QPointF TextureScale() const;

    Q_INVOKABLE void Play();
    Q_INVOKABLE void Pause() { _isPlaying = false; }
    Q_INVOKABLE void Reset();
    Q_INVOKABLE void NextFrame();
    Q_INVOKABLE void PrevFrame();
    Q_INVOKABLE void SetFrame(int index);

private:
    void Start() override;
    void Update() override;

    int Columns() const { return int(_numberOfColumnsAndRows.x()); }
    int Rows() const { return int(_numberOfColumnsAndRows.y()); }
    void RecomputeGrid();
    void RecomputeFrameCount();

    QSizeF _singleSpriteResolution{0, 0};
    QPointF _numberOfColumnsAndRows{0, 0};
    Platform::Sprite _spriteSheetTexture;
    QPointer<Platform::Image> _meshRenderer;
    int _framesPerSecond = 12;
    double _frameRate = 0;
    int _numberOfFrames = 0;
    bool _isPlaying = false;
    int _currentFrame = 0;
    QPointF _textureOffset;
    double _nextFrameTime = 0;
};

} // namespace VONK::Library::Animation
