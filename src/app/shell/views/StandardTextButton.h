#pragma once

#include "platform/scene/Component.h"

namespace OZEL::Helpers {

/// Marks its object as a standard text button.
class StandardTextButton : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace OZEL::Helpers
