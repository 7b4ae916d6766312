#pragma once

#include "platform/scene/Component.h"

namespace VONK::Localization {

/// Keeps the first Text or RichLabel directly inside its object at the text of an id, which code may change. For a
/// fixed id, binding to Texts is shorter.
class MultiLanguageTextObject : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString textId MEMBER _id)

public:
    MultiLanguageTextObject();

    const QString& Id() const { return _id; }
    void SetId(const QString& newId, bool updateText = true);

    /// A null text is ignored.
    void SetText(const QString& text, bool triggerTextUpdatedEvent = true);

signals:
    void textUpdated(const QString& text);

protected:
    void Awake() override;

private:
    void Refresh();

    QString _id;
    bool _initialized = false;
};

} // namespace VONK::Localization
