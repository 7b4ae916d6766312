#pragma once

#include "platform/scene/Routine.h"

namespace Platform {

/// Starts a routine that belongs to no component: it outlives every scene, and ends at the latest when the app quits.
RoutineHandle StartUnownedRoutine(Routine routine);

} // namespace Platform
