#pragma once

#include "platform/scene/Component.h"

namespace VONK::Library {

/// Whatever a caller hands along with a change of state.
struct IStateChangeInfo {
    virtual ~IStateChangeInfo() = default;
};

class IState {
public:
    virtual ~IState() = default;
    virtual void StateUpdate(float deltaTime) = 0;
    virtual void OnStateEnter(const IStateChangeInfo* parameters) = 0;
    virtual void OnStateExit(const IStateChangeInfo* parameters) = 0;
};

/// Does nothing until a subclass says otherwise.
class State : public IState {
public:
    void StateUpdate(float) override {}
    void OnStateEnter(const IStateChangeInfo*) override {}
    void OnStateExit(const IStateChangeInfo*) override {}
};

/// A state that is a component.
class StateMB : public Platform::Component, public State {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace VONK::Library
