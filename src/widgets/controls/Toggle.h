#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

namespace VONK::Library::UI {

class Toggle;

/// Keeps one of its toggles selected. It knows only the last one that was selected through it, so a member that is
/// deselected directly stays its choice.
class ToggleGroup : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void SelectToggle(VONK::Library::UI::Toggle* toggle) { Select(toggle, true); }
    Q_INVOKABLE void SelectToggleWithoutNotify(VONK::Library::UI::Toggle* toggle) { Select(toggle, false); }

signals:
    void toggleSelected(VONK::Library::UI::Toggle* toggle);

private:
    friend class Toggle;

    void Select(Toggle* toggle, bool notify);

    QPointer<Toggle> _selectedToggle;
};

/// A choice that a click selects and only its group deselects. The scene binds a button to OnClick(), and shows the
/// state through one of the highlight modes or by binding to `isSelected`.
class Toggle : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(HighlightMode highlightMode MEMBER _highlightMode)
    Q_PROPERTY(QColor idleColor MEMBER _idleColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor selectedColor MEMBER _selectedColor NOTIFY colorsChanged)
    Q_PROPERTY(Platform::Sprite idleSprite MEMBER _idleSprite)
    Q_PROPERTY(Platform::Sprite selectedSprite MEMBER _selectedSprite)
    Q_PROPERTY(Platform::SceneObject* idleObject MEMBER _idleObject)
    Q_PROPERTY(Platform::SceneObject* selectedObject MEMBER _selectedObject)
    /// Any item with a colour; only a Picture shows sprites.
    Q_PROPERTY(QQuickItem* targetGraphic MEMBER _targetGraphic)
    Q_PROPERTY(VONK::Library::UI::ToggleGroup* toggleGroup MEMBER _toggleGroup)
    /// The scene sets only the initial state.
    Q_PROPERTY(bool isSelected MEMBER _isSelected NOTIFY isSelectedChanged)

public:
    enum class HighlightMode { None, ChangeColor, ChangeTexture, ChangeObject, SelectedObjectOnOff };
    Q_ENUM(HighlightMode)

    bool IsSelected() const { return _isSelected; }
    Q_INVOKABLE void Select(bool triggerChangedEvent);
    Q_INVOKABLE void Deselect(bool triggerChangedEvent) { SetState(false, triggerChangedEvent); }
    Q_INVOKABLE void OnClick();

signals:
    void toggleChanged(VONK::Library::UI::Toggle* toggle);
    void toggleClicked(VONK::Library::UI::Toggle* toggle);
    void isSelectedChanged();
    void colorsChanged();

private:
    void Awake() override;
    void SetState(bool selected, bool triggerChangedEvent);
    void ShowState();

    HighlightMode _highlightMode = HighlightMode::ChangeColor;
    QColor _idleColor = Qt::transparent;
    QColor _selectedColor = Qt::transparent;
    Platform::Sprite _idleSprite;
    Platform::Sprite _selectedSprite;
    QPointer<Platform::SceneObject> _idleObject;
    QPointer<Platform::SceneObject> _selectedObject;
    QPointer<QQuickItem> _targetGraphic;
    QPointer<ToggleGroup> _toggleGroup;
    bool _isSelected = false;
};

} // namespace VONK::Library::UI
