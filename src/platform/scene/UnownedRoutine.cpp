/*
 * Keeps started routines alive in a per-run list, from which each new start first drops those that
 * no longer run.
 */
#include "platform/scene/UnownedRoutine.h"

#include "platform/RunState.h"

namespace Platform {

RoutineHandle StartUnownedRoutine(Routine routine)
{
    auto& runs = PerRun<std::vector<std::shared_ptr<RoutineRun>>>();
    std::erase_if(runs, std::not_fn(&RoutineRun::IsRunning));
    // This is a copy, not a reference into the list, so it stays valid even if the list grows
    // while the routine starts.
    const auto run = runs.emplace_back(std::make_shared<RoutineRun>(std::move(routine)));
    run->Start();
    return RoutineHandle(run);
}

} // namespace Platform
