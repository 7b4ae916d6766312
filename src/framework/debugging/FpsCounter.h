/*
 * Counts the frames and the unscaled time since the last display, and writes the count to the
 * label about once a second.
 */
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"

/// Shows how many frames the last second had.
class FpsCounter : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Platform::Label* textfield MEMBER _textfield)

    void Start() override { Show({}); }

    void Update() override
    {
        ++_fps;
        _timer += Platform::Time::UnscaledDelta();
        // The tolerance accepts a sum that rounding left just under 1, so 50 frames of 0.02 s are
        // not counted as 51.
        if (_timer >= 1 - Platform::Time::TOLERANCE) {
            Show(QString::number(_fps));
            _timer = 0;
            _fps = 0;
        }
    }

    void Show(const QString& text)
    {
        if (_textfield)
            _textfield->SetText(text);
    }

    QPointer<Platform::Label> _textfield;
    double _timer = 0;
    int _fps = 0;
};
