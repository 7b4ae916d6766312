/*
 * Checks a state machine, a stack of states and events tied to windows of time. Probe states write
 * their calls into one list: + for enter, - for exit, ~ for update, and ! when change information
 * came along, so a whole course of calls compares as one string. Two tests use states that are
 * destroyed with their scene while a machine or stack still knows them. The event tests set or run
 * a clock and note which windows begin and end.
 */
#include "framework/states/SimpleTimeBasedEventController.h"
#include "framework/states/StateMachine.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace VONK::Library;
using namespace VONK::Library::Utils::TimeBasedEvents;

namespace {

struct States : testing::Test {
    struct Probe : State {
        Probe(QString name, QStringList& calls) : name(std::move(name)), calls(calls) {}
        void StateUpdate(float) override { calls << '~' + name; }
        void OnStateEnter(const IStateChangeInfo* info) override { calls << '+' + name + (info ? "!" : ""); }
        void OnStateExit(const IStateChangeInfo* info) override { calls << '-' + name + (info ? "!" : ""); }

        QString name;
        QStringList& calls;
    };

    QString TakeCalls() { return std::exchange(calls, {}).join(' '); }

    // Comes before the probes, which hold a reference to it, so that it is built first and
    // destroyed last.
    QStringList calls;
    Probe a{"a", calls};
    Probe b{"b", calls};
    IStateChangeInfo info;
};

} // namespace

TEST_F(States, AMachineLeavesOneStateBeforeItEntersTheNext)
{
    StateMachine machine;
    machine.Add("A", b);
    // A second Add under the same name replaces the first: "A" enters a, not b.
    machine.Add("A", a);
    // An enum value is stored under its name, so this state is also found as "Vertical".
    machine.Add(Qt::Vertical, b);
    // No state is current yet, so this update reaches nobody.
    machine.Update(1);
    machine.ChangeState("A");
    machine.ChangeState("Vertical", &info);
    // Changing to the current state is a real change: b is left and entered again.
    machine.ChangeState(Qt::Vertical);
    machine.Update(1);
    EXPECT_EQ(TakeCalls(), "+a -a! +b! -b +b ~b");

    // The unknown name is refused before anything is left, so the current state stays.
    EXPECT_THROW(machine.ChangeState("unknown"), std::out_of_range);
    EXPECT_EQ(machine.GetCurrentStateName(), "Vertical");
    // The reset sends two exits to b and none to a. No state is current afterwards, so the update
    // adds nothing.
    machine.ResetStates();
    machine.Update(1);
    EXPECT_EQ(TakeCalls(), "-b -b");
    EXPECT_EQ(machine.GetCurrentStateName(), "");
}

TEST_F(States, AStateThatDiesWithItsSceneIsDroppedAndNeverCalled)
{
    Testing::Stage stage;
    stage.Load(R"(import Ozel.Framework
        SceneObject { SceneObject { objectName: "Doomed"; StateMB {} } })");
    auto* doomed = stage.Get<StateMB>("Doomed");
    StateMachine machine;
    machine.Add("A", a);
    machine.Add("Doomed", *doomed);
    machine.ChangeState("Doomed");
    StateMachineStack stack;
    stack.Add("A", a);
    stack.Add("Doomed", *doomed);
    stack.PushState("A");
    stack.PushState("Doomed");
    stack.PushState("A");
    // The first +a is from the stack, as the machine has gone straight to the doomed state. The
    // stack now holds A, Doomed, A.
    EXPECT_EQ(TakeCalls(), "+a -a +a");

    stage.Object("Doomed")->Destroy();
    // The step lets the destruction take effect before the machine and the stack are asked about
    // it.
    stage.Step();
    EXPECT_EQ(machine.GetCurrentStateName(), "");
    machine.Update(1);
    EXPECT_THROW(machine.ChangeState("Doomed"), std::out_of_range);
    machine.ChangeState("A");
    EXPECT_THROW(stack.PushState("Doomed"), std::out_of_range);
    // Leaves the upper A and uncovers the dead entry, which has no name and gets no call. The next
    // pop removes that entry and enters the lower A.
    stack.PopState();
    EXPECT_EQ(stack.GetCurrentStateName(), "");
    stack.PopState();
    EXPECT_EQ(stack.GetCurrentStateName(), "A");
    stack.PopState();
    EXPECT_EQ(TakeCalls(), "+a -a +a -a");
    EXPECT_EQ(stack.GetCurrentStateName(), "");
}

// The dead state keeps its place on the stack, so one pop removes it and returns to A instead of
// removing A as well.
TEST_F(States, ADeadStateOnTopOfAStackIsWhatAPopTakesAway)
{
    Testing::Stage stage;
    stage.Load(R"(import Ozel.Framework
        SceneObject { SceneObject { objectName: "Doomed"; StateMB {} } })");
    StateMachineStack stack;
    stack.Add("A", a);
    stack.Add("Doomed", *stage.Get<StateMB>("Doomed"));
    stack.PushState("A");
    stack.PushState("Doomed");
    stage.Object("Doomed")->Destroy();
    stage.Step();
    // The top is dead, so the update must not fall through to A below; no ~a turns up in the
    // calls.
    stack.Update(1);
    EXPECT_EQ(stack.GetCurrentStateName(), "");

    stack.PopState(&info);
    EXPECT_EQ(TakeCalls(), "+a -a +a!");
    EXPECT_EQ(stack.GetCurrentStateName(), "A");
    stack.PopState();
    EXPECT_EQ(TakeCalls(), "-a");
    EXPECT_THROW(stack.PopState(), std::logic_error);
}

TEST_F(States, AStackReturnsToTheStateBelow)
{
    StateMachineStack stack;
    stack.Add("A", a);
    stack.Add("B", b);
    stack.PushState("A");
    stack.PushState("B");
    // A refused push changes nothing: b is not left, and the next pop still finds it on top.
    EXPECT_THROW(stack.PushState("unknown"), std::out_of_range);
    // The same information goes to the state that is left and to the one that is entered again.
    stack.PopState(&info);
    EXPECT_EQ(TakeCalls(), "+a -a +b -b! +a!");
    EXPECT_EQ(stack.GetCurrentStateName(), "A");

    stack.PushState("B");
    // Only b gets an exit, since a had its own when b was pushed over it. The reset also forgets
    // a, so popping the new b leads to no state.
    stack.ResetStates();
    stack.PushState("B");
    stack.PopState();
    EXPECT_EQ(TakeCalls(), "-a +b -b +b -b");
    EXPECT_EQ(stack.GetCurrentStateName(), "");
    EXPECT_THROW(stack.PopState(), std::logic_error);
}

TEST(TimeBasedEvents, WindowsBeginAndEndInListOrderWhicheverWayTimeJumps)
{
    TimeBasedEventCollection events;
    QString heard;
    const auto listen = [&](const TimeBasedEventInfo& info) {
        heard += (info.eventType == TimeBasedEventInfo::TimeBasedEventType::Begin ? '+' : '-') + info.metaData.id;
    };
    events.AddTimeBasedEventDataChangedListener(&events, listen);
    // Adding the same listener for the same owner again has no effect, or each event would be
    // heard twice.
    events.AddTimeBasedEventDataChangedListener(&events, listen);
    events.SetTimeBasedEvents({{"late", 2, 3}, {"early", 1, 2}});

    // Both ends belong to a window: "early" runs from 1 to 2 and is still open at 2, when "late"
    // begins. Jumping back to 0 ends "late", and the jump to 2 opens both in the order of the
    // list, not of their start times.
    const std::pair<double, QString> steps[] = {{0.5, ""},       {1, "+early"}, {1.5, ""},         {2, "+late"},
                                                {2.5, "-early"}, {0, "-late"},  {2, "+late+early"}};
    for (const auto& [time, expected] : steps) {
        events.SetTime(time);
        EXPECT_EQ(std::exchange(heard, {}), expected) << time;
    }

    // Both old windows are open at this moment, yet replacing the list reports no end for them.
    events.SetTimeBasedEvents({{"new", 0, 9}});
    events.SetTime(5);
    events.DiscardAllListeners();
    // The window ended at 9, but nobody is listening any more.
    events.SetTime(10);
    EXPECT_EQ(heard, "+new");
}

TEST(TimeBasedEvents, AControllerRunsTheScenesWindowsWhileItsClockRuns)
{
    Testing::Stage stage;
    const auto* scene = stage.Load(R"(import Ozel.Framework
        SceneObject { id: root; property string heard
            SimpleTimeBasedEventController { currentTime: 10
                timeBasedEvents.entries: [{ id: "tip", startTime: 10.5, endTime: 11 }]
                onTimeBasedEventChanged: info => root.heard += info.metaData.id + info.eventType } })");
    // The clock stands at 10 while timeIsRunning is off, so two seconds of the stage bring the
    // window no nearer.
    stage.Advance(2);
    EXPECT_EQ(scene->property("heard").toString(), "");

    stage.Get<SimpleTimeBasedEventController>()->setProperty("timeIsRunning", true);
    stage.Advance(0.75);
    // The clock is at 10.75, inside the window. The digit is the event type as a number, 1 for the
    // begin and 2 for the end, which is heard at 11.25.
    EXPECT_EQ(scene->property("heard").toString(), "tip1");
    stage.Advance(0.5);
    EXPECT_EQ(scene->property("heard").toString(), "tip1tip2");
}
