#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Input.h"

namespace VONK::Library::Utils {

/// Tells a plain click from one that ends a touch with several fingers. The scene binds a button to EvaluateClick().
class MultiTouchClickEvaluator : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void EvaluateClick() { emit _multiTouch ? onClickWithMultitouch() : onClickWithoutMultitouch(); }

signals:
    void onClickWithMultitouch();
    void onClickWithoutMultitouch();

private:
    void Update() override
    {
        const auto& touches = Platform::Input::Current().Touches();
        if (touches.size() >= 2)
            _multiTouch = true;
        else if (touches.size() == 1 && touches.front().phase == Platform::TouchPhase::Began)
            _multiTouch = false;
    }

    bool _multiTouch = false;
};

} // namespace VONK::Library::Utils
