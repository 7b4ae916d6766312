#pragma once

#include "platform/ui/Button.h"

namespace VONK::UI {

/// A button whose look can follow the canvas groups above it. While it is inactive it only notes that they have
/// changed, which spares the hidden rows of a long list the work.
class AdvancedButton : public Platform::Button {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool groupsAllowInteraction READ GroupsAllowInteraction NOTIFY groupsAllowInteractionChanged)

public:
    bool GroupsAllowInteraction() const { return _groupsAllowInteraction; }

signals:
    void groupsAllowInteractionChanged();

private:
    void OnEnable() override;
    void OnCanvasGroupChanged();
    void EvaluateGroups();

    bool _canvasGroupChanged = true;
    bool _groupsAllowInteraction = true;
};

} // namespace VONK::UI
