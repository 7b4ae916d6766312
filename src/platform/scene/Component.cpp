/*
 * Moves a component through its life by a few flags: waking happens once, running is derived from
 * activity, waking and enabling, and teardown is final. Its runs sit in two lists that differ in
 * what stops them: `_routines` end when the object goes inactive, `_tasks` outlast that. Deletion
 * comes last, through the scheduler's queue of destructions.
 */
#include "platform/scene/Component.h"

#include "platform/Log.h"
#include "platform/scene/FrameLoop.h"

#include <QQmlInfo>

namespace Platform {

namespace {

Routine DelayedCall(double seconds, std::function<void()> call)
{
    co_await Seconds(seconds);
    call();
}

} // namespace

Component::~Component()
{
    StopAll(_routines);
    StopAll(_tasks);
}

void Component::componentComplete()
{
    if (!Object())
        qmlWarning(this) << "must be declared directly inside a SceneObject";
}

void Component::SetEnabled(bool enabled)
{
    if (std::exchange(_enabled, enabled) == enabled)
        return;
    if (_awake)
        FollowActivity();
    emit enabledChanged();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (_tornDown || !Object()->IsActiveInHierarchy())
        return {};
    return Launch(std::move(routine), _routines);
}

void Component::StopAllRoutines()
{
    StopAll(_routines);
}

RoutineHandle Component::StartTask(Routine routine)
{
    return _tornDown ? RoutineHandle() : Launch(std::move(routine), _tasks);
}

RoutineHandle Component::CallAfter(double seconds, std::function<void()> call)
{
    return StartTask(DelayedCall(seconds, std::move(call)));
}

void Component::Destroy()
{
    FrameLoop::Current().Components().AtDestruction(this, [this] { DestroyImmediate(); });
}

void Component::DestroyImmediate()
{
    TearDown();
    Object()->Remove(*this);
    // The caller may be one of this component's own methods, so the memory must outlast the call.
    // If the queue is being drained already, this deletion runs in a later round of the same
    // drain.
    FrameLoop::Current().Components().AtDestruction(this, [this] { delete this; });
}

void Component::Wake()
{
    // `_awake` is tested last, so a component on an inactive object is not marked and can still
    // wake later.
    if (!_tornDown && Object()->IsActiveInHierarchy() && !std::exchange(_awake, true))
        Guarded([this] { Awake(); });
}

void Component::FollowActivity()
{
    const bool active = !_tornDown && Object()->IsActiveInHierarchy();
    if (!active)
        StopAllRoutines();

    const bool running = active && _awake && _enabled;
    if (std::exchange(_running, running) == running)
        return;
    // Joins the lists before OnEnable runs, so components enabled from within that callback come
    // after this one.
    if (running)
        FrameLoop::Current().Components().OnEnabled(*this);
    Guarded([&] { running ? OnEnable() : OnDisable(); });
}

void Component::TearDown()
{
    if (std::exchange(_tornDown, true))
        return;
    // With `_tornDown` set this counts as inactive: routines stop and a running component gets
    // OnDisable, ahead of OnDestroy.
    FollowActivity();
    StopAll(_tasks);
    if (_awake)
        Guarded([this] { OnDestroy(); });
}

RoutineHandle Component::Launch(Routine routine, Runs& runs)
{
    std::erase_if(runs, [](const auto& run) { return !run->IsRunning(); });
    const auto run = runs.emplace_back(std::make_shared<RoutineRun>(std::move(routine)));
    // The local pointer keeps the run alive if the routine empties the list during its first step.
    run->Start();
    return RoutineHandle(run);
}

void Component::StopAll(Runs& runs)
{
    // Empties the list first, so whatever the stopping sets off cannot change the list being
    // walked.
    for (const auto& run : std::exchange(runs, {}))
        run->Stop();
}

} // namespace Platform
