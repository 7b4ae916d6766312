#pragma once

#include "widgets/carousel/loopable/LoopableGrid.h"

namespace VONK::OldScripts {

/// The earlier endless carousel. Its cells take the size of another rectangle, it counts the content's children, and
/// its snap keeps going smoothly when the content jumps by a whole width on the way.
class ScrollRectGridLoopable : public LoopableGrid {
    Q_OBJECT
    QML_NAMED_ELEMENT(OldScrollRectGridLoopable)
    /// Gives the cells their size.
    Q_PROPERTY(Platform::SceneObject* contentElementSizer MEMBER _contentElementSizer)
    Q_PROPERTY(double snapToElementAnimTime MEMBER _animTime)

public:
    static constexpr double FLOAT_ZERO_COMPARE_VALUE = 0.0001;

    ScrollRectGridLoopable() { _floatZeroCompareValue = FLOAT_ZERO_COMPARE_VALUE; }

    int GetCellCount() const override { return Content() ? Content()->ChildCount() : 0; }
    Q_INVOKABLE void MoveAnimatedTo(int index) { MoveTo(index, true); }
    Q_INVOKABLE void MoveImmedaitelyTo(int index) { MoveTo(index, false); }

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;

    QSizeF CellSizeSource() const override;
    double ScreenToContentFactor() const override;
    bool IsUnset(qreal threshold, qreal cellSize) const override;
    int ComparedAfterDrag(int unwrapped, int target) const override;
    void StartSnap(double targetX) override;
    void PlaceAtTweenValue();

    QPointer<Platform::SceneObject> _contentElementSizer;
    double _deltaXTweenValue = 0;
    double _deltaXTweenOffset = 0;
    bool _initialized = false;
};

} // namespace VONK::OldScripts
