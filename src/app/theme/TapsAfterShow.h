#pragma once

#include "platform/scene/Component.h"

#include <QtQml/qqmlregistration.h>

namespace OZEL::UI {

/// For a screen that a tap opens: its controls take taps only once its panel has finished showing, so that the second
/// tap of a double tap cannot choose something on a screen that is still fading in.
///
/// Put it beside a panel that raises its show's completion.
class TapsAfterShow : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;

private:
    void SetInteractable(bool interactable);
};

} // namespace OZEL::UI
