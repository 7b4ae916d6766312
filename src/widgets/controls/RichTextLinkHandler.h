#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEvent.h"

/// Takes the clicks on its object, and reports the id of the label's link that one has hit. It needs no button. Its
/// label draws links as links; any other draws them as its text.
class RichTextLinkHandler : public Platform::Component, public Platform::IClickHandler {
    Q_OBJECT
    QML_ELEMENT
    /// The first label inside the object, unless set.
    Q_PROPERTY(Platform::Label* richTextLabel MEMBER _richTextLabel)

public:
    void OnPointerClick(const Platform::PointerEvent& event) override { OnClick(event.position); }

    void OnClick(QPointF screenPoint)
    {
        if (const auto id = _richTextLabel ? _richTextLabel->LinkAt(screenPoint) : std::nullopt)
            emit linkClickedEvent(*id);
    }

signals:
    void linkClickedEvent(const QString& id);

private:
    void Start() override
    {
        if (!_richTextLabel)
            _richTextLabel = Object()->findChild<Platform::Label*>();
        if (_richTextLabel)
            _richTextLabel->SetLinksFollowed(true);
    }

    QPointer<Platform::Label> _richTextLabel;
};
