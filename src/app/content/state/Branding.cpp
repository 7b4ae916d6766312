/*
 * Gives C++ and QML one palette per run, owned by C++, so that the QML engine never deletes it.
 */
#include "app/content/state/Branding.h"

#include "platform/RunState.h"

namespace OZEL::UI {

Branding& Branding::Current()
{
    // A struct local to a member function may use the private constructor, which PerRun could not.
    struct Holder {
        Branding branding;
    };
    return Platform::PerRun<Holder>().branding;
}

Branding* Branding::create(QQmlEngine*, QJSEngine*)
{
    QJSEngine::setObjectOwnership(&Current(), QJSEngine::CppOwnership);
    return &Current();
}

} // namespace OZEL::UI
