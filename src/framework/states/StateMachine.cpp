#include "framework/states/StateMachine.h"

namespace VONK::Library {

StateMachineBase::NamedState StateMachineBase::Find(const StateName& name) const
{
    const auto found = _states.find(name.text);
    if (found == _states.end())
        throw std::out_of_range("No state is named '" + name.text.toStdString() + "'.");
    return {found->first, found->second};
}

void StateMachine::ChangeState(const StateName& name, const IStateChangeInfo* parameters)
{
    _current.state->OnStateExit(parameters);
    _current = Find(name);
    _current.state->OnStateEnter(parameters);
}

void StateMachine::ResetStates(const IStateChangeInfo* parameters)
{
    _current.state->OnStateExit(parameters);
    _current = Idle();
}

void StateMachineStack::PushState(const StateName& name, const IStateChangeInfo* parameters)
{
    const NamedState next = Find(name);
    Top().state->OnStateExit(parameters);
    _current = _stack.emplace_back(next);
    next.state->OnStateEnter(parameters);
}

void StateMachineStack::PopState(const IStateChangeInfo* parameters)
{
    Top().state->OnStateExit(parameters);
    if (_stack.empty())
        throw std::logic_error("There is no state to pop.");
    _stack.pop_back();
    Top().state->OnStateEnter(parameters);
    _current = Top();
}

void StateMachineStack::ResetStates(const IStateChangeInfo* parameters)
{
    Top().state->OnStateExit(parameters);
    _stack.clear();
    _current = Idle();
}

} // namespace VONK::Library
