#include "ar/vuforia/ArDataSet.h"

#include "ar/vuforia/VuforiaLogger.h"

namespace VONK::AR::Vuforia {

// Both go through a copy of the list: a target in view reports itself lost, and its listeners may do anything.

void ArDataSet::SetEnabled(bool enabled) const
{
    for (const auto& target : QList(observers)) {
        if (target)
            target->SetEnabled(enabled);
    }
}

void ArDataSet::Unload()
{
    unloaded = true;
    loader.Stop();
    VuforiaLogger::Log("UnloadDataSet id : " + id);
    VuforiaLogger::Log("UnloadDataSet path : " + path);
    for (const auto& target : QList(observers)) {
        if (!target)
            continue;
        VuforiaLogger::Log("UnloadTrackable observer : " + target->Name());
        target->Object()->DestroyImmediate();
    }
}

} // namespace VONK::AR::Vuforia
