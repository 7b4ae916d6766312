/*
 * Turns a frame index into a cropped picture and moves that index on in scaled time. The setters
 * and Start first fit the grid to the sheet where needed, then derive the number of frames from
 * it, and SetFrame relies on both. Every change of frame goes through SetFrame, which clamps the
 * index, works out the offset and hands the crop to the picture. Update calls it once the due time
 * has passed.
 */
#include "widgets/helpers/MeshRendererSpriteAnimator.h"

#include "platform/scene/Time.h"
#include "widgets/Rounding.h"

#include <cmath>

using namespace Platform;
using VONK::Library::UI::RoundToInt;

namespace VONK::Library::Animation {

void MeshRendererSpriteAnimator::SetSingleSpriteResolution(QSizeF resolution)
{
    // At least one pixel each way, so RecomputeGrid has a real divisor: 31.2 becomes 32, and 0
    // becomes 1.
    _singleSpriteResolution = {std::max(1.0, std::ceil(resolution.width())),
                               std::max(1.0, std::ceil(resolution.height()))};
    RecomputeGrid();
    RecomputeFrameCount();
}

void MeshRendererSpriteAnimator::SetNumberOfColumnsAndRows(QPointF grid)
{
    _numberOfColumnsAndRows = {double(RoundToInt(grid.x())), double(RoundToInt(grid.y()))};
    RecomputeFrameCount();
}

void MeshRendererSpriteAnimator::SetSpriteSheetTexture(const Sprite& sheet)
{
    _spriteSheetTexture = sheet;
    RecomputeGrid();
    RecomputeFrameCount();
    // Clamps the current frame to the new sheet's count and shows it from the new sheet.
    SetFrame(_currentFrame);
}

void MeshRendererSpriteAnimator::SetFramesPerSecond(int framesPerSecond)
{
    _framesPerSecond = framesPerSecond;
    // An infinite frame time puts the next due time out of reach, so Update does not advance.
    _frameRate = framesPerSecond > 0 ? 1.0 / framesPerSecond : std::numeric_limits<double>::infinity();
}

double MeshRendererSpriteAnimator::FrameRate()
{
    // Zero means not worked out yet; the default of 12 frames per second then gives 1/12 s.
    if (_frameRate == 0)
        SetFramesPerSecond(_framesPerSecond);
    return _frameRate;
}

QPointF MeshRendererSpriteAnimator::TextureScale() const
{
    return {Columns() > 0 ? 1.0 / Columns() : 1, Rows() > 0 ? 1.0 / Rows() : 1};
}

void MeshRendererSpriteAnimator::RecomputeGrid()
{
    const QImage& sheet = _spriteSheetTexture.texture;
    if (sheet.isNull()) {
        _numberOfColumnsAndRows = {0, 0};
        return;
    }
    const auto fitting = [](int pixels, qreal framePixels, qreal configured) {
        // A sheet 130 pixels wide holds four whole frames of 32: a configured 8 becomes 4, while a
        // configured 3 stays.
        return framePixels > 0 ? std::min(std::floor(pixels / framePixels), configured) : configured;
    };
    _numberOfColumnsAndRows = {fitting(sheet.width(), _singleSpriteResolution.width(), _numberOfColumnsAndRows.x()),
                               fitting(sheet.height(), _singleSpriteResolution.height(), _numberOfColumnsAndRows.y())};
}

void MeshRendererSpriteAnimator::RecomputeFrameCount()
{
    _numberOfFrames = _spriteSheetTexture.IsNull() ? 0 : std::max(0, Columns() * Rows());
}

void MeshRendererSpriteAnimator::SetFrame(int index)
{
    // The inner max keeps the upper bound at 0 without frames, as std::clamp needs bounds in
    // order. The return below then avoids dividing by zero columns.
    _currentFrame = std::clamp(index, 0, std::max(_numberOfFrames - 1, 0));
    if (_numberOfFrames == 0)
        return;
    // Index 5 in a grid of 4 by 2 is row 1, column 1, with the offset (0.25, 0).
    const int row = _currentFrame / Columns(), column = _currentFrame - Columns() * row;
    _textureOffset = {double(column) / Columns(), 1 - double(row + 1) / Rows()};

    if (_meshRenderer) {
        const QImage& sheet = _spriteSheetTexture.texture;
        const QSize frame(sheet.width() / Columns(), sheet.height() / Rows());
        Sprite shown = _spriteSheetTexture;
        shown.texture = sheet.copy(QRect({column * frame.width(), row * frame.height()}, frame));
        _meshRenderer->SetSprite(shown);
    }
}

void MeshRendererSpriteAnimator::Start()
{
    RecomputeGrid();
    RecomputeFrameCount();
    SetFrame(0);
    _nextFrameTime = Time::Scaled() + FrameRate();
}

void MeshRendererSpriteAnimator::Update()
{
    if (!_isPlaying || _numberOfFrames == 0 || Time::Scaled() <= _nextFrameTime)
        return;
    // A frame due at 1.00 s and shown at 1.03 s is followed by one due at 1.10 s, at 0.1 s each.
    // After a stall until 1.50 s the next is due at 1.50 s, so the backlog is dropped.
    SetFrame((_currentFrame + 1) % _numberOfFrames);
    // From when the frame was due, so that the frame loop's own rate does not slow the book down.
    _nextFrameTime = std::max(_nextFrameTime + FrameRate(), Time::Scaled());
}

void MeshRendererSpriteAnimator::Play()
{
    _isPlaying = true;
    // Counts a full frame time from now, so that time spent paused does not use it up.
    _nextFrameTime = Time::Scaled() + FrameRate();
}

void MeshRendererSpriteAnimator::Reset()
{
    SetFrame(0);
}

void MeshRendererSpriteAnimator::NextFrame()
{
    if (_numberOfFrames > 0)
        SetFrame((_currentFrame + 1) % _numberOfFrames);
}

void MeshRendererSpriteAnimator::PrevFrame()
{
    // Without frames this passes -1, which SetFrame clamps to 0.
    SetFrame(_currentFrame - 1 < 0 ? _numberOfFrames - 1 : _currentFrame - 1);
}

} // namespace VONK::Library::Animation
