#pragma once

#include "platform/scene/Component.h"

namespace VONK::Library::Utils::Debugging {

/// One entry of the log console.
class LogMessage : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The object with the label: a rich-text one if it has that, else a plain one.
    Q_PROPERTY(Platform::SceneObject* textfieldGO MEMBER _textfieldGO)

public:
    void SetMessage(const QString& message);
    void SetColor(const QColor& color);
    /// Black without a label.
    QColor GetTextColor() const;

    Q_INVOKABLE void OnClickDelete() { emit clickDelete(Object()); }

signals:
    void clickDelete(Platform::SceneObject* entry);

private:
    QQuickItem* FindLabel() const;

    QPointer<Platform::SceneObject> _textfieldGO;
};

} // namespace VONK::Library::Utils::Debugging
