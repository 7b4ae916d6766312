/*
 * Places a grid's children and works out the preferred height of layout elements. A grid rebuilds
 * itself on enabling, on each LateUpdate and on a new cell size; RebuildLayoutNow does it at once
 * for a whole subtree.
 */
#include "platform/ui/Layout.h"

namespace Platform {

qreal LayoutElement::PreferredHeight() const
{
    // A height of 0 counts as set; only a negative one falls through to the label or the implicit
    // height.
    if (_preferredHeight >= 0)
        return _preferredHeight;
    return _label ? _label->HeightForWidth(Object()->width()) : Object()->implicitHeight();
}

void GridLayoutGroup::SetCellSize(QSizeF size)
{
    if (std::exchange(_cellSize, size) == size)
        return;
    // Done before the signal, so that listeners find the cells already in place.
    if (IsActiveAndEnabled())
        Rebuild();
    emit cellSizeChanged();
}

void GridLayoutGroup::Rebuild()
{
    auto cells = Object()->Children();
    std::erase_if(cells, [](const SceneObject* child) {
        const auto* element = child->GetComponent<LayoutElement>();
        return !child->IsActive() || (element && element->IgnoreLayout());
    });

    const int count = int(cells.size());
    // At least 1 even without cells, since the code below divides by it.
    const int columns = std::max(1, _columns > 0 ? std::min(_columns, count) : count);
    const QSizeF pitch = _cellSize + _spacing;
    if (_fitContent) {
        // Rounds up: 7 cells in 3 columns need 3 rows. With cells of 100 and spacing of 10, each
        // side is 3 * 110 - 10 = 320, as the last cell has no gap after it.
        const int rows = (count + columns - 1) / columns;
        const QSizeF size = QSizeF(std::min(columns, count) * pitch.width(), rows * pitch.height()) - _spacing;
        // Without cells, taking off the spacing would leave a negative size, hence the lower bound
        // of 0.
        if (const QSizeF fitted = size.expandedTo({0, 0}); fitted != Object()->size())
            Object()->SetSize(fitted);
    }
    for (int i = 0; i < count; ++i) {
        const auto [row, column] = std::div(i, columns);
        cells[i]->setSize(_cellSize);
        cells[i]->setPosition({column * pitch.width(), row * pitch.height()});
    }
}

void RebuildLayoutNow(QQuickItem& item)
{
    // Widths go down the tree and heights come up, so each item has its turn before and after its children.
    const auto rebuild = [&item] {
        item.ensurePolished();
        const auto* object = qobject_cast<SceneObject*>(&item);
        if (auto* grid = object ? object->GetComponent<GridLayoutGroup>() : nullptr)
            grid->Rebuild();
    };
    // The first pass gives the children their widths; the second takes in the heights they arrived
    // at.
    rebuild();
    for (QQuickItem* child : item.childItems())
        RebuildLayoutNow(*child);
    rebuild();
}

} // namespace Platform
