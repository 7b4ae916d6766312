#pragma once

#include "platform/scene/Component.h"

namespace OZEL::AR {

/// Marks the object under which a target's AR objects were built: below a target, it means that they exist.
class ArContentRoot : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace OZEL::AR
