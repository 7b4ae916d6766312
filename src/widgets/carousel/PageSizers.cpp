/*
 * Each update passes a measured size on, to another item's width or to a grid's cells, and writes
 * only when the sizes differ.
 */
#include "widgets/carousel/PageSizers.h"

void ScrollRectGridPageSizeSetter::Update()
{
    if (_rtToGetSize && _rtToSetSize && _rtToGetSize->width() != _rtToSetSize->width())
        _rtToSetSize->SetWidth(_rtToGetSize->width());
}

void VONK::UI::ScrollRectGridGridLayoutResizer::Update()
{
    if (!_sizeSetterRT || !_gridLayoutGroup || !_scrollRectGrid || _sizeSetterRT->size() == _lastSetterSize)
        return;
    _lastSetterSize = _sizeSetterRT->size();
    _gridLayoutGroup->SetCellSize(_lastSetterSize);
    _scrollRectGrid->SetCellSize(_gridLayoutGroup->CellSize());
    // Comes last, when the grid has its new cell size.
    _scrollRectGrid->Realign();
}
