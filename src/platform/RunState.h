#pragma once

#include "platform/Service.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Platform {

/// Holds what would otherwise be static variables, so that one process can quit the app and start it afresh.
class RunState : public Service<RunState> {
public:
    RunState() = default;

    ~RunState()
    {
        // One at a time, since a value's destructor may still ask for another value.
        while (!_values.empty())
            _values.extract(_values.begin());
    }

    template <class T>
    T& Get()
    {
        auto& value = _values[typeid(T)];
        if (!value)
            value = std::make_shared<T>();
        return *static_cast<T*>(value.get());
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> _values;
};

/// This run's one T, default-constructed on first use. Main thread only.
template <class T>
T& PerRun()
{
    return RunState::Current().Get<T>();
}

} // namespace Platform
