/*
 * On waking, asks the scene manager to keep the view's object across scene loads.
 */
#include "widgets/safearea/StatusBar.h"

#include "platform/scene/SceneManager.h"

namespace VONK::Library::StatusBar {

void StatusBarServiceView::Awake()
{
    Platform::SceneManager::Current().KeepAcrossLoads(*Object());
}

} // namespace VONK::Library::StatusBar
