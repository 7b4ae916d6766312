/*
 * Holds weak pointers to components and calls them back phase by phase. Enabling puts a component
 * into the lists, and each pass first calls those that are running and started, then drops the
 * ones that no longer belong. The membership flags are stored in the component itself, so joining
 * needs no search. Deferred calls wait in queues of their own, each tied to a context object.
 */
#include "platform/scene/ComponentScheduler.h"

#include "platform/Log.h"
#include "platform/scene/Component.h"

namespace Platform {

void ComponentScheduler::OnEnabled(Component& component)
{
    if (!component._started)
        _starting.emplace_back(&component);
    Join(_updating, component, component._update);
    Join(_lateUpdating, component, component._lateUpdate);
}

void ComponentScheduler::BeforeStarts(QObject* context, std::function<void()> call)
{
    _beforeStarts.emplace_back(context, std::move(call));
}

void ComponentScheduler::AtDestruction(QObject* context, std::function<void()> call)
{
    _destructions.emplace_back(context, std::move(call));
}

void ComponentScheduler::RunStarts()
{
    Drain(_beforeStarts);
    // A Start may enable further components; they are started in another round of this same call.
    while (!_starting.empty()) {
        for (const auto& component : std::exchange(_starting, {})) {
            // A component that was disabled and enabled again before its start is queued twice;
            // `_started` lets just the first entry through.
            if (component && component->IsActiveAndEnabled() && !std::exchange(component->_started, true))
                Guarded([&] { component->Start(); });
        }
    }
}

void ComponentScheduler::RunUpdates()
{
    RunPass(_updating, &Component::_update, &Component::Update);
}

void ComponentScheduler::RunLateUpdates()
{
    RunPass(_lateUpdating, &Component::_lateUpdate, &Component::LateUpdate);
}

void ComponentScheduler::RunDestructions()
{
    Drain(_destructions);
}

void ComponentScheduler::RunPass(Components& list, Membership Component::*membership, void (Component::*callback)())
{
    // By index, since a callback may enable further components.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        // With 3 entries at the outset and one added by a callback, the pass ends at index 2, and
        // the new entry gets its turn in the next pass.
        Component* component = list[i];
        if (component && component->IsActiveAndEnabled() && component->_started)
            Guarded([&] { (component->*callback)(); });
    }

    std::erase_if(list, [membership](Component* component) {
        if (!component)
            return true;
        Membership& place = component->*membership;
        // Settled after the walk, so a component switched off and on again during the pass keeps
        // its single entry and its place.
        place.listed = place.wanted && component->IsActiveAndEnabled();
        return !place.listed;
    });
}

void ComponentScheduler::Join(Components& list, Component& component, Membership& membership)
{
    if (membership.wanted && !std::exchange(membership.listed, true))
        list.emplace_back(&component);
}

void ComponentScheduler::Drain(Calls& calls)
{
    while (!calls.empty()) {
        // Calls queued meanwhile run in the next round. The context is tested right before its
        // call, since an earlier call may have deleted it.
        for (const auto& [context, call] : std::exchange(calls, {})) {
            if (context)
                Guarded(call);
        }
    }
}

} // namespace Platform
