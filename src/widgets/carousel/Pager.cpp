/*
 * Keeps a row of page icons in step with a page count and a current page. SetPageCount() hides the
 * children, then reuses or creates as many as are needed, and SetPage() moves the selected look
 * from the old icon to the new one.
 */
#include "widgets/carousel/Pager.h"

#include "platform/Log.h"
#include "widgets/Graphic.h"

using namespace Platform;
namespace Graphic = VONK::Library::UI::Graphic;

namespace {

void Show(PagerIcon* icon, const QColor& color, const Sprite& sprite)
{
    if (!icon)
        return;
    icon->SetSelectorColor(color);
    if (!sprite.IsNull())
        icon->SetSelectorImage(sprite);
}

} // namespace

void PagerIcon::SetSelectorColor(const QColor& color)
{
    Graphic::SetColor(_selectorImage, color);
}

void PagerIcon::SetSelectorImage(const Sprite& sprite)
{
    Graphic::SetSprite(_selectorImage, sprite);
}

void Pager::SetPageCount(int count)
{
    _pageCount = count;
    // The list is taken before icons are made, so an index past its end means a new icon. With
    // three children, a count of five reuses 0 to 2 and creates 3 and 4.
    const auto children = Object()->Children();
    for (SceneObject* child : children)
        child->SetActive(false);

    for (int i = 0; i < count; ++i) {
        SceneObject* object = i < std::ssize(children) ? children[i] : CreateIcon(i);
        if (!object)
            return;
        if (auto* icon = object->GetComponent<PagerIcon>()) {
            // Reused icons come through here again; without UniqueConnection one click would be
            // reported several times.
            connect(icon, &PagerIcon::iconClicked, this, &Pager::OnUserClickPagerIcon, Qt::UniqueConnection);
            icon->pageIndex = i;
            icon->SetSelectorColor(_idleColor);
        }
        object->SetActive(true);
    }
}

void Pager::SetPage(int pageIndex)
{
    const auto children = Object()->Children();
    if (pageIndex < 0 || pageIndex >= _pageCount || pageIndex >= std::ssize(children))
        return;

    _currentPageIndex = pageIndex;
    // Idle comes first, so that selecting the same page again still ends in the selected look.
    Show(_currentIcon, _idleColor, _idleSprite);
    _currentIcon = children[pageIndex]->GetComponent<PagerIcon>();
    Show(_currentIcon, _selectedColor, _selectedSprite);
}

SceneObject* Pager::CreateIcon(int index)
{
    if (!_pageIconTemplate) {
        Log::Error("The pager " + Name() + " has no icon template for page " + QString::number(index + 1));
        return nullptr;
    }
    SceneObject* icon = SceneObject::Instantiate(_pageIconTemplate, Object());
    icon->setObjectName(QString("PagerIcon_%1").arg(index + 1));
    return icon;
}
