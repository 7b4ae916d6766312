/*
 * Turns a pointer click into the clicked signal, but only while the control accepts input.
 */
#pragma once

#include "platform/ui/Control.h"

namespace Platform {

class Button : public Control, public IClickHandler {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnPointerClick(const PointerEvent&) override
    {
        if (AcceptsInput())
            emit clicked();
    }

signals:
    void clicked();
};

} // namespace Platform
