#pragma once

#include "widgets/controls/Toggle.h"

namespace OZEL::Helpers {

/// A row that can be chosen, with a text and an id. Its label binds to `text`, and the template binds the toggle's
/// change to OnSelectionChanged.
class TextToggle : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::Library::UI::Toggle* toggle MEMBER _toggle)
    Q_PROPERTY(Platform::SceneObject* selectionIconGroup MEMBER _selectionIconGroupGO)
    Q_PROPERTY(QString text READ GetText WRITE SetText NOTIFY textChanged)

public:
    const QString& GetId() const { return _id; }
    void SetId(const QString& id) { _id = id; }

    const QString& GetText() const { return _text; }
    void SetText(const QString& text)
    {
        _text = text;
        emit textChanged();
    }

    VONK::Library::UI::Toggle* Toggle() const { return _toggle; }
    Platform::SceneObject* SelectionIconGroupGO() const { return _selectionIconGroupGO; }

    void SetToggleGroup(VONK::Library::UI::ToggleGroup* group)
    {
        _toggle->setProperty("toggleGroup", QVariant::fromValue(group));
    }

    /// A change is told like one that the reader made.
    void SetSelected(bool selected)
    {
        if (selected != _toggle->IsSelected())
            selected ? _toggle->Select(true) : _toggle->Deselect(true);
    }

    Q_INVOKABLE void OnSelectionChanged(bool enabled)
    {
        if (enabled)
            emit toggleSelected(Object());
    }

signals:
    void toggleSelected(Platform::SceneObject* object);
    void textChanged();

private:
    QString _id;
    QString _text;
    QPointer<VONK::Library::UI::Toggle> _toggle;
    QPointer<Platform::SceneObject> _selectionIconGroupGO;
};

} // namespace OZEL::Helpers
