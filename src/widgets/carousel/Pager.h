#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

/// One icon of a Pager.
class PagerIcon : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Any item with a colour; only a Picture shows sprites.
    Q_PROPERTY(QQuickItem* selectorImage MEMBER _selectorImage)

public:
    Q_INVOKABLE void OnClick() { emit iconClicked(pageIndex); }
    void SetSelectorColor(const QColor& color);
    void SetSelectorImage(const Platform::Sprite& sprite);
    bool HasSelectorImage() const { return _selectorImage; }

    int pageIndex = 0;

signals:
    void iconClicked(int pageIndex);

private:
    QPointer<QQuickItem> _selectorImage;
};

/// Marks the current page of a carousel among the children of its object, each of which carries a PagerIcon. Icons are
/// reused, and made from the template only when there are too few.
class Pager : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int pageCount MEMBER _pageCount)
    Q_PROPERTY(QQmlComponent* pageIconTemplate MEMBER _pageIconTemplate)
    Q_PROPERTY(QColor idleColor MEMBER _idleColor)
    Q_PROPERTY(QColor selectedColor MEMBER _selectedColor)
    /// Without these an icon keeps its picture.
    Q_PROPERTY(Platform::Sprite idleSprite MEMBER _idleSprite)
    Q_PROPERTY(Platform::Sprite selectedSprite MEMBER _selectedSprite)

public:
    int PageCount() const { return _pageCount; }
    /// Leaves all icons in the idle colour.
    Q_INVOKABLE void SetPageCount(int count);

    int CurrentPage() const { return _currentPageIndex; }
    /// An index without an icon is ignored.
    Q_INVOKABLE void SetPage(int pageIndex);

    void OnUserClickPagerIcon(int index) { emit pagerIconClicked(index); }

signals:
    /// The pager itself stays on its page.
    void pagerIconClicked(int index);

private:
    void Awake() override { SetPageCount(_pageCount); }
    Platform::SceneObject* CreateIcon(int index);

    int _pageCount = 0;
    int _currentPageIndex = 0;
    QPointer<PagerIcon> _currentIcon;
    QQmlComponent* _pageIconTemplate = nullptr;
    QColor _idleColor;
    QColor _selectedColor;
    Platform::Sprite _idleSprite;
    Platform::Sprite _selectedSprite;
};
