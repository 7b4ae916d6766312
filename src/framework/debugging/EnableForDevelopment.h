#pragma once

#include "platform/scene/Component.h"

namespace VONK::Library::DebugUtils {

/// Destroys its object unless the program was compiled for debugging. The build mode has no say in this.
class EnableForDevelopment : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT

public:
#ifdef QT_NO_DEBUG
    static constexpr bool IS_DEVELOPMENT_BUILD = false;
#else
    static constexpr bool IS_DEVELOPMENT_BUILD = true;
#endif

private:
    void Awake() override
    {
        if (!IS_DEVELOPMENT_BUILD)
            Object()->Destroy();
    }
};

} // namespace VONK::Library::DebugUtils
