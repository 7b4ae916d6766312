#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Tween.h"
#include "platform/ui/PointerEvent.h"
#include "widgets/carousel/SwipeTracker.h"

/// What both endless carousel grids share: each is the drag target of its carousel, takes every child of `content` as
/// one cell, lets the cells circulate so that the carousel never runs out of them, snaps to whole cells, and reports
/// the most visible cell and the cells that scroll into view. The two differ in a few details, which they override.
///
/// A drag decides by its speed when it was quick, else by the threshold within one cell, else by where the content
/// stands.
class LoopableGrid : public Platform::Component, public Platform::IDragHandler {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Platform::SceneObject* content MEMBER _content)
    /// Only counts for the check when the grid wakes: the first frame takes the size from the scene.
    Q_PROPERTY(QSizeF cellSize MEMBER _cellSize)
    Q_PROPERTY(bool loopable MEMBER _loopable)
    Q_PROPERTY(int visibleCellsLeft MEMBER _visibleCellsLeft)
    Q_PROPERTY(int visibleCellsRight MEMBER _visibleCellsRight)
    /// Without it, the content stays where a drag leaves it.
    Q_PROPERTY(bool snapToGrid MEMBER _snapToGrid)
    Q_PROPERTY(bool interactable MEMBER _interactable)
    /// The way a fast swipe goes, in reference pixels.
    Q_PROPERTY(QPointF dragSpeedForPageSwitch MEMBER _dragSpeedForPageSwitch)
    Q_PROPERTY(double maxTimeForFastSwipePageSwitch MEMBER _maxTimeForFastSwipePageSwitch)
    Q_PROPERTY(int currentIndex READ CurrentIndex NOTIFY currentElementChanged)

public:
    virtual int GetCellCount() const = 0;
    double GetCurrentScrollValue() const;
    QList<int> GetVisibleChildIndexes() const;
    int GetCurrentMostVisibleElementIndex() const;
    /// The most visible cell, checked anew.
    int CurrentIndex();
    QSizeF CellSize() const { return _cellSize; }
    bool IsLoopable() const { return _loopable; }

    void SetCellSize(QSizeF size) { _cellSize = size; }
    void SetPageSwitchThreshold(QPointF threshold);
    void UpdateContentPosition(QPointF position);

    Q_INVOKABLE void MoveTo(int index, bool animated = true);
    Q_INVOKABLE int MoveToNext(bool animated = true);
    Q_INVOKABLE int MoveToPrevious(bool animated = true);
    Q_INVOKABLE void MoveToNextImmediately() { MoveToNext(false); }
    Q_INVOKABLE void MoveToPreviousImmediately() { MoveToPrevious(false); }
    Q_INVOKABLE void MoveToNextAnimated() { MoveToNext(true); }
    Q_INVOKABLE void MoveToPreviousAnimated() { MoveToPrevious(true); }
    Q_INVOKABLE void KillTweenings();

    void OnBeginDrag(const Platform::PointerEvent& event) override;
    void OnDrag(const Platform::PointerEvent& event) override;
    void OnEndDrag(const Platform::PointerEvent& event) override;

signals:
    void beginDrag(int index);
    void switchToNextElement(int index);
    void switchToPreviousElement(int index);
    void currentElementChanged(int index);
    void snapToElementFinished(int index);
    void childScrollsIn(int index);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

    /// The rectangle whose size the cells take on the first frame.
    virtual QSizeF CellSizeSource() const = 0;
    /// Content units for each screen pixel.
    virtual double ScreenToContentFactor() const = 0;
    /// Whether the threshold of an axis is unset, so that it takes half the cell.
    virtual bool IsUnset(qreal threshold, qreal cellSize) const = 0;
    /// The index that a drag's switch signal is chosen by, before or after it is wrapped into the cells.
    virtual int ComparedAfterDrag(int unwrapped, int target) const = 0;
    virtual void StartSnap(double targetX);

    Platform::SceneObject* Content() const { return _content; }
    double ContentX() const { return _content->AnchoredPosition().x(); }
    void FinishSnap();

    double _floatZeroCompareValue = 0.0001;
    double _animTime = 0.2;
    Platform::Tween _tweener;

private:
    int PageAfterDrag() const;
    void CheckVisibility();
    void CheckCurrentCell();

    QPointF _pageSwitchThreshold;
    QPointF _dragSpeedForPageSwitch{20, 20};
    double _maxTimeForFastSwipePageSwitch = 0.2;
    double _scaleFactorScreenToReferenceScreen = 1;
    VONK::Library::UI::SwipeTracker _deltaDrag;
    int _currentIndexByCenterCrossing = -1;
    int _currentIndex = -1;
    QPointer<Platform::SceneObject> _content;
    QSizeF _cellSize{0, 0};
    bool _loopable = true;
    int _visibleCellsLeft = 0;
    int _visibleCellsRight = 0;
    bool _snapToGrid = true;
    bool _interactable = true;
    QPointF _lastContentPosition;
    QList<QPointer<Platform::SceneObject>> _visibleChildrenTransforms;
};
