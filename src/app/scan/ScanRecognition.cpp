/*
 * Shows the pages and activates the data sets, and lists the targets in view without duplicates.
 */
#include "app/scan/ScanRecognition.h"

namespace OZEL::Controllers {

void ScanRecognition::Open()
{
    SetPagesShown(true);
    _blocked = false;
    _arController->ActivateAllDataSets();
}

void ScanRecognition::SetPagesShown(bool shown) const
{
    if (Platform::SceneObject* holder = _arController->ImageTargetsHolder())
        holder->SetActive(shown);
}

void ScanRecognition::Reset()
{
    _tracked.clear();
    // Afterwards even the page found last counts as another one.
    _lastFound.clear();
}

bool ScanRecognition::Track(const QString& targetId)
{
    if (_tracked.contains(targetId))
        return false;
    _tracked.append(targetId);
    return true;
}

} // namespace OZEL::Controllers
