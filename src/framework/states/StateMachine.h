#pragma once

#include "framework/states/State.h"
#include "platform/Enums.h"

#include <QPointer>

#include <map>

namespace VONK::Library {

/// A text, or a value of a Q_ENUM, which stands for its name.
struct StateName {
    StateName(QString text) : text(std::move(text)) {}
    StateName(const char* text) : text(QString::fromUtf8(text)) {}
    template <class Enum, class = std::enable_if_t<std::is_enum_v<Enum>>>
    StateName(Enum value) : text(Platform::EnumName(value))
    {}

    QString text;
};

class IChangeState {
public:
    virtual ~IChangeState() = default;
    virtual void ChangeState(const StateName& name, const IStateChangeInfo* parameters = nullptr) = 0;
};

/// Named states, of which one is current; at first an idle one with an empty name. The machine owns neither its states
/// nor a clock. A name that was never added throws std::out_of_range.
///
/// A state that is a QObject, such as a StateMB, may die with its scene: from then on it is dropped as if it had never
/// been added, and never called.
class StateMachineBase {
    Q_DISABLE_COPY_MOVE(StateMachineBase)

public:
    /// Replaces a state of the same name.
    void Add(const StateName& name, IState& state) { _states[name.text] = Entry(name.text, state); }
    void Update(float deltaTime);
    IState& GetCurrentState() const;
    QString GetCurrentStateName() const { return _current.IsAlive() ? _current.name : QString(); }

protected:
    struct NamedState {
        QString name;
        IState* state = nullptr;
        QPointer<const QObject> object;
        bool watched = false;

        bool IsAlive() const { return !watched || object; }
        void Enter(const IStateChangeInfo* parameters) const;
        void Exit(const IStateChangeInfo* parameters) const;
    };

    StateMachineBase() = default;
    ~StateMachineBase() = default;

    static NamedState Entry(const QString& name, IState& state);
    NamedState Find(const StateName& name);
    NamedState Idle() { return {"", &_idle}; }

    mutable State _idle;
    NamedState _current = Idle();

private:
    std::map<QString, NamedState> _states;
};

class StateMachine : public StateMachineBase, public IChangeState {
public:
    /// The current state is left first, also when it is the target or the name is unknown.
    void ChangeState(const StateName& name, const IStateChangeInfo* parameters = nullptr) override;
    void ResetStates(const IStateChangeInfo* parameters = nullptr);
};

/// The current state is the top of a stack. A state is left when it is covered, and entered again when it is uncovered.
/// A state that died keeps its place until it is popped, and is idle while it is on top.
class StateMachineStack : public StateMachineBase {
public:
    void PushState(const StateName& name, const IStateChangeInfo* parameters = nullptr);
    /// While the uncovered state is being entered, the popped one still counts as current.
    void PopState(const IStateChangeInfo* parameters = nullptr);
    void ResetStates(const IStateChangeInfo* parameters = nullptr);

private:
    NamedState Top();

    std::vector<NamedState> _stack;
};

} // namespace VONK::Library
