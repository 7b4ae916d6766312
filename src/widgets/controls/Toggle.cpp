/*
 * Keeps a toggle and its group in step, whichever of the two a selection starts from. Each calls
 * the other, and the group's record and the toggle's own state end the recursion. Setting a state
 * also refreshes the highlight.
 */
#include "widgets/controls/Toggle.h"

#include "widgets/Graphic.h"

namespace VONK::Library::UI {

void ToggleGroup::Select(Toggle* toggle, bool notify)
{
    if (!toggle || toggle == _selectedToggle)
        return;
    if (_selectedToggle)
        _selectedToggle->Deselect(notify);
    // Recorded before the toggle is told, because its Select() calls back here and must find
    // itself already chosen.
    _selectedToggle = toggle;
    if (!toggle->IsSelected())
        toggle->Select(notify);
    if (notify)
        emit toggleSelected(toggle);
}

void Toggle::Select(bool triggerChangedEvent)
{
    SetState(true, triggerChangedEvent);
    if (_toggleGroup)
        _toggleGroup->Select(this, triggerChangedEvent);
}

void Toggle::OnClick()
{
    if (!_isSelected)
        Select(true);
    emit toggleClicked(this);
}

void Toggle::Awake()
{
    // The colours may be bound to those of the open book.
    connect(this, &Toggle::colorsChanged, this, &Toggle::ShowState);
    _isSelected ? Select(false) : Deselect(false);
}

void Toggle::SetState(bool selected, bool triggerChangedEvent)
{
    // This signal follows real changes even in silent calls, while toggleChanged comes with each
    // call that asks for it.
    if (std::exchange(_isSelected, selected) != selected)
        emit isSelectedChanged();
    ShowState();
    if (triggerChangedEvent)
        emit toggleChanged(this);
}

void Toggle::ShowState()
{
    switch (_highlightMode) {
    case HighlightMode::None:
        break;
    case HighlightMode::ChangeColor:
        Graphic::SetColor(_targetGraphic, _isSelected ? _selectedColor : _idleColor);
        break;
    case HighlightMode::ChangeTexture:
        Graphic::SetSprite(_targetGraphic, _isSelected ? _selectedSprite : _idleSprite);
        break;
    case HighlightMode::ChangeObject:
        if (_idleObject)
            _idleObject->SetActive(!_isSelected);
        // The selected object is switched the same way in both modes.
        [[fallthrough]];
    case HighlightMode::SelectedObjectOnOff:
        if (_selectedObject)
            _selectedObject->SetActive(_isSelected);
        break;
    }
}

} // namespace VONK::Library::UI
