#pragma once

#include <QPointer>

#include <functional>
#include <vector>

namespace Platform {

class Component;

/// Gives running components their first frame, updates and late updates, in the order in which they were enabled.
class ComponentScheduler {
public:
    /// A component's place in one of the per-frame lists.
    struct Membership {
        bool listed = false;
        bool wanted = true;
    };

    void OnEnabled(Component& component);

    /// Runs before the next first frames, unless the context is gone by then.
    void BeforeStarts(QObject* context, std::function<void()> call);
    /// Runs as the last step of the frame, unless the context is gone by then.
    void AtDestruction(QObject* context, std::function<void()> call);

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunDestructions();

private:
    using Components = std::vector<QPointer<Component>>;
    using Calls = std::vector<std::pair<QPointer<QObject>, std::function<void()>>>;

    static void RunPass(Components& list, Membership Component::*membership, void (Component::*callback)());
    static void Join(Components& list, Component& component, Membership& membership);
    static void Drain(Calls& calls);

    Components _starting;
    Components _updating;
    Components _lateUpdating;
    Calls _beforeStarts;
    Calls _destructions;
};

} // namespace Platform
