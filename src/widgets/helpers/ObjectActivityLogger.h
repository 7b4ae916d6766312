#pragma once

#include "platform/scene/Component.h"

/// Scenes carry it from earlier builds; it does nothing.
class ObjectActivityLogger : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
};
