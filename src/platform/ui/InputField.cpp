/*
 * Connects a control to the Qt Quick item that edits its text. The editor alone holds the text,
 * and is reached by property and method names, so different item types will do. The text last
 * reported is remembered, so that valueChanged is sent only for a real change. Focus ends with a
 * press elsewhere, on disabling, or once input is no longer accepted.
 */
#include "platform/ui/InputField.h"

#include "platform/Log.h"
#include "platform/ui/Input.h"

#include <QQmlProperty>

namespace Platform {

void InputField::SetEditor(QQuickItem* editor)
{
    _editor = editor;
    QQmlProperty(editor, "text").connectNotifySignal(this, SLOT(OnEditorTextChanged()));
}

QString InputField::Text() const
{
    return _editor ? _editor->property("text").toString() : QString();
}

void InputField::SetText(const QString& text)
{
    if (_editor)
        _editor->setProperty("text", text);
}

void InputField::SetTextWithoutNotify(const QString& text)
{
    // Set beforehand, so that the editor's notification finds nothing new. The blocker covers the
    // case where the editor ends up with a different text.
    _reportedText = text;
    const QSignalBlocker silence(this);
    SetText(text);
}

void InputField::Activate()
{
    if (_editor)
        _editor->forceActiveFocus();
}

void InputField::Deactivate()
{
    if (HasFocus())
        _editor->setFocus(false);
}

void InputField::OnPointerClick(const PointerEvent& event)
{
    if (!_editor || !AcceptsInput())
        return;
    Activate();

    // An editor answers an input method's question for the character at a point.
    QVariant position;
    // Pointer positions have y pointing up, Qt Quick items have it pointing down.
    const QVariant point = _editor->mapFromScene(FlipScreenY(event.position));
    QMetaObject::invokeMethod(_editor, "inputMethodQuery", Q_RETURN_ARG(QVariant, position),
                              Q_ARG(Qt::InputMethodQuery, Qt::ImCursorPosition), Q_ARG(QVariant, point));
    _editor->setProperty("cursorPosition", position);
    // Two clicks select a word, three or more the whole text.
    if (event.clickCount > 1)
        QMetaObject::invokeMethod(_editor, event.clickCount == 2 ? "selectWord" : "selectAll");
}

void InputField::OnEditorTextChanged()
{
    const QString text = Text();
    if (std::exchange(_reportedText, text) != text)
        Guarded([&] { emit valueChanged(text); });
}

void InputField::Awake()
{
    connect(&Input::Current(), &Input::pointerPressed, this, [this](const SceneObject* target) {
        // A press on something inside the field's object keeps the focus; a press on nothing ends
        // it.
        if (!target || !target->IsInside(Object()))
            Deactivate();
    });
}

void InputField::Update()
{
    // Checked on each update because a canvas group further up can switch off without telling the
    // control.
    if (HasFocus() && !AcceptsInput())
        Deactivate();
}

void InputField::OnDisable()
{
    Control::OnDisable();
    Deactivate();
}

} // namespace Platform
