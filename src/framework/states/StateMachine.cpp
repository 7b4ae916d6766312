/*
 * Moves a machine between named states by calling exit on the old one and enter on the new one,
 * with an idle state standing in where no live one exists. Entries are copied out of the map, so
 * adding a name again does not alter the current or stacked ones. The stack machine copies its top
 * into the current entry after each change.
 */
#include "framework/states/StateMachine.h"

namespace VONK::Library {

void StateMachineBase::NamedState::Enter(const IStateChangeInfo* parameters) const
{
    if (IsAlive())
        state->OnStateEnter(parameters);
}

void StateMachineBase::NamedState::Exit(const IStateChangeInfo* parameters) const
{
    if (IsAlive())
        state->OnStateExit(parameters);
}

StateMachineBase::NamedState StateMachineBase::Entry(const QString& name, IState& state)
{
    // The cast finds out at run time whether the state is also a QObject. The flag is kept beside
    // the pointer because null alone could mean either a plain state or a destroyed one.
    const auto* object = dynamic_cast<const QObject*>(&state);
    return {name, &state, object, object != nullptr};
}

void StateMachineBase::Update(float deltaTime)
{
    if (!_current.IsAlive())
        _current = Idle();
    _current.state->StateUpdate(deltaTime);
}

IState& StateMachineBase::GetCurrentState() const
{
    return _current.IsAlive() ? *_current.state : _idle;
}

StateMachineBase::NamedState StateMachineBase::Find(const StateName& name)
{
    const auto found = _states.find(name.text);
    if (found != _states.end() && !found->second.IsAlive())
        _states.erase(found);
    else if (found != _states.end())
        return found->second;
    throw std::out_of_range("No state is named '" + name.text.toStdString() + "'.");
}

void StateMachine::ChangeState(const StateName& name, const IStateChangeInfo* parameters)
{
    _current.Exit(parameters);
    _current = Find(name);
    _current.Enter(parameters);
}

void StateMachine::ResetStates(const IStateChangeInfo* parameters)
{
    _current.Exit(parameters);
    _current = Idle();
}

StateMachineBase::NamedState StateMachineStack::Top()
{
    // A dead state keeps its place, so that the pop meant for it does not take the one below.
    return _stack.empty() ? Idle() : _stack.back();
}

void StateMachineStack::PushState(const StateName& name, const IStateChangeInfo* parameters)
{
    // Looked up first, so that an unknown name throws before the covered state is left. The local
    // copy also stays valid if entering the state changes the stack.
    const NamedState next = Find(name);
    Top().Exit(parameters);
    _current = _stack.emplace_back(next);
    next.Enter(parameters);
}

void StateMachineStack::PopState(const IStateChangeInfo* parameters)
{
    if (_stack.empty())
        throw std::logic_error("There is no state to pop.");
    Top().Exit(parameters);
    _stack.pop_back();
    Top().Enter(parameters);
    // Read again, since entering the state may itself have pushed or popped.
    _current = Top();
}

void StateMachineStack::ResetStates(const IStateChangeInfo* parameters)
{
    // Only the top needs leaving: those below were left when they were covered.
    Top().Exit(parameters);
    _stack.clear();
    _current = Idle();
}

} // namespace VONK::Library
