#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Tween.h"
#include "platform/ui/PointerEvent.h"
#include "widgets/carousel/SwipeTracker.h"

namespace VONK::Library::UI {

/// A carousel that is its own drag target: every child of `content` is one page as wide as the grid, and the content
/// snaps to the page itself, wherever a loop has put it. With `loopable` it runs on endlessly either way.
///
/// A drag decides by its speed, then by the threshold (within one page), then by where the content stands.
class ScrollRectGrid : public Platform::Component, public Platform::IDragHandler {
    Q_OBJECT
    QML_NAMED_ELEMENT(LibraryScrollRectGrid)
    Q_PROPERTY(Platform::SceneObject* content MEMBER _content)
    Q_PROPERTY(int visiblePagesLeft MEMBER _visiblePagesLeft)
    Q_PROPERTY(int visiblePagesRight MEMBER _visiblePagesRight)
    Q_PROPERTY(bool loopable MEMBER _loopable)
    /// MoveToNext() on the last page goes to the first, and MoveToPrevious() on the first to the last.
    Q_PROPERTY(bool autoRewind MEMBER _autoRewind)
    Q_PROPERTY(double snapSpeed MEMBER _snapSpeed)
    Q_PROPERTY(bool interactable MEMBER _interactable)
    /// The way a fast swipe goes, in reference pixels.
    Q_PROPERTY(QPointF dragSpeed MEMBER _dragSpeed)
    Q_PROPERTY(double maxTimeForFastSwipePageSwitch MEMBER _maxTimeForFastSwipePageSwitch)
    Q_PROPERTY(int currentPageIndex READ CurrentPageIndex NOTIFY switchToPage)
    Q_PROPERTY(int pageCount READ PageCount)

public:
    int CurrentPageIndex() const { return _currentPageIndex; }
    int PageCount() const;
    QSizeF PageSize() const { return _pageSize; }
    void SetPageSize(QSizeF size) { _pageSize = size; }
    void SetPageSwitchThreshold(QPointF threshold);

    Q_INVOKABLE void MoveTo(int newPageIndex, bool animated = true);
    Q_INVOKABLE void MoveToImmediately(int newPageIndex) { MoveTo(newPageIndex, false); }
    Q_INVOKABLE int MoveToNext(bool animated = true);
    Q_INVOKABLE int MoveToPrevious(bool animated = true);
    Q_INVOKABLE void MoveToNextImmediately() { MoveToNext(false); }
    Q_INVOKABLE void MoveToPreviousImmediately() { MoveToPrevious(false); }

    QList<int> GetVisiblePageIndexes() const;
    double ScrollValue() const;
    void UpdateContentPosition(QPointF position);
    void KillTweener() { _tweener.Kill(); }
    /// Forgets which pages were visible, and goes to the first page at once.
    Q_INVOKABLE void Reset();

    void OnBeginDrag(const Platform::PointerEvent& event) override;
    void OnDrag(const Platform::PointerEvent& event) override;
    void OnEndDrag(const Platform::PointerEvent& event) override;

signals:
    void beginDrag(int index);
    void switchToPage(int index);
    void switchToNextPage(int index);
    void switchToPreviousPage(int index);
    void snapped(int index);
    void pageBecameVisible(int index);
    void pageBecameInvisible(int index);
    void draggedFurtherLastPage();

private:
    void Start() override;
    void Update() override;

    double ContentX() const;
    int PageAfterDrag() const;
    void CheckVisibility();
    void FinishSnap();

    QPointer<Platform::SceneObject> _content;
    int _visiblePagesLeft = 0;
    int _visiblePagesRight = 0;
    bool _loopable = false;
    bool _autoRewind = true;
    double _snapSpeed = 0.2;
    bool _interactable = true;
    QPointF _dragSpeed{20, 20};
    SwipeTracker _deltaDrag;
    QPointF _pageSwitchThreshold;
    double _maxTimeForFastSwipePageSwitch = 0.2;
    int _currentPageIndex = 0;
    QSizeF _pageSize{0, 0};
    QPointF _lastContentPosition;
    QList<int> _visiblePageIndexes;
    QList<QPointer<Platform::SceneObject>> _visiblePageTransforms;
    Platform::Tween _tweener;
};

} // namespace VONK::Library::UI
