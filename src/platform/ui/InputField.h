#pragma once

#include "platform/ui/Control.h"

namespace Platform {

/// Editable text. Its `editor`, a TextInput or a plain-text TextEdit, holds the text and takes the keys.
class InputField : public Control, public IClickHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* editor READ Editor WRITE SetEditor)

public:
    QQuickItem* Editor() const { return _editor; }
    void SetEditor(QQuickItem* editor);

    QString Text() const;
    Q_INVOKABLE void SetText(const QString& text);
    void SetTextWithoutNotify(const QString& text);

    bool HasFocus() const { return _editor && _editor->hasFocus(); }
    Q_INVOKABLE void Activate();
    Q_INVOKABLE void Deactivate();

    /// A wish to a system that repeats the text in a line above its on-screen keyboard.
    bool HideMobileInput() const { return _hideMobileInput; }
    void SetHideMobileInput(bool hide) { _hideMobileInput = hide; }

    void OnPointerClick(const PointerEvent& event) override;

signals:
    /// Whoever changed the text, unless without notifying.
    void valueChanged(const QString& text);

private slots:
    void OnEditorTextChanged();

private:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    QPointer<QQuickItem> _editor;
    QString _reportedText;
    bool _hideMobileInput = false;
};

} // namespace Platform
