#include "platform/scene/Tasks.h"
#include "platform/scene/Timeline.h"
#include "platform/ui/Tweens.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace Platform;
using namespace Testing;
using testing::ElementsAre;

namespace {

QStringList calls;

class Probe : public Component {
    Q_OBJECT
    Q_PROPERTY(bool survives MEMBER _survives)

    void Note(const char* callback) { calls.append(Name() + '.' + callback); }
    void Awake() override
    {
        Note("Awake");
        if (_survives)
            SceneManager::Current().KeepAcrossLoads(*Object());
    }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnApplicationPause(bool) override { Note("Pause"); }
    void OnApplicationQuit() override { Note("Quit"); }

    bool _survives = false;
};

QString TakeCalls()
{
    return std::exchange(calls, {}).join(' ');
}

struct Scene : testing::Test {
    Scene()
    {
        qmlRegisterType<Probe>("Probes", 1, 0, "Probe");
        calls.clear();
    }

    Component* AddOwner() { return SceneObject::Create("Owner")->AddComponent<Timeline>(); }

    Stage stage;
};

Routine NoteAfter(double seconds, QString note)
{
    co_await Seconds(seconds);
    calls.append(note);
}

} // namespace

TEST_F(Scene, ComponentsLiveInTheDefinedOrder)
{
    stage.Load(R"(import Probes; SceneObject { objectName: "a"; Probe {}
        Item { SceneObject { objectName: "b"; Probe {} } }
        SceneObject { objectName: "off"; active: false; Probe {} } })");
    EXPECT_EQ(TakeCalls(), "a.Awake b.Awake a.Enable b.Enable a.Start b.Start a.Update b.Update a.Late b.Late");

    stage.Object("off")->SetActive(true);
    stage.Object("b")->SetActive(false);
    EXPECT_EQ(TakeCalls(), "off.Awake off.Enable b.Disable");

    const QPointer doomed = stage.Object("off");
    doomed->Destroy();
    stage.Step();
    EXPECT_EQ(TakeCalls(), "off.Start a.Update off.Update a.Late off.Late off.Disable off.Destroy");
    EXPECT_FALSE(doomed);

    stage.device.SetPaused(true);
    stage.Restart();
    EXPECT_EQ(TakeCalls(), "a.Pause a.Quit a.Disable a.Destroy b.Destroy");
}

TEST_F(Scene, SiblingsAndLookupsSeeThroughDecoration)
{
    SceneObject* root = stage.Load(R"(import Probes; SceneObject { Rectangle {}
        SceneObject { objectName: "a"; active: false; Probe {} }
        Text {}
        SceneObject { objectName: "b"; Probe {} }
        Repeater { model: 1; SceneObject { objectName: "c"; Probe {} } } })");
    EXPECT_EQ(root->ChildCount(), 3);
    EXPECT_EQ(root->GetComponentsInChildren<Probe>().size(), 2u);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(Inactive::Include)->Name(), "a");

    stage.Object("a")->SetAsLastSibling();
    stage.Object("c")->SetSiblingIndex(0);
    EXPECT_THAT(root->Children(), ElementsAre(stage.Object("c"), stage.Object("b"), stage.Object("a")));
}

TEST_F(Scene, ASurvivorKeepsItsBindingsWhenItsSceneIsReplaced)
{
    stage.Load(R"(import Probes; SceneObject { id: root
        SceneObject { id: other; objectName: "gone"; width: parent.width; Probe {} }
        Item { width: other.width + parent.width }
        SceneObject { objectName: "kept"; height: width * 2; Probe { survives: true } } })");
    const QPointer gone = stage.Object("gone");
    stage.Register("next", "SceneObject {}");
    SceneManager::Current().Load("next");
    stage.Step();

    EXPECT_THAT(SceneManager::Current().LoadedScenes(), ElementsAre("next"));
    EXPECT_FALSE(gone);
    EXPECT_FALSE(calls.contains("kept.Disable"));
    stage.Object("kept")->setWidth(4);
    EXPECT_EQ(stage.Object("kept")->height(), 8);
    EXPECT_FALSE(SceneManager::Current().Load("unknown"));
}

TEST_F(Scene, RoutinesStopWithTheirObjectAndTasksWithItsDestruction)
{
    Component* owner = AddOwner();
    owner->StartRoutine(NoteAfter(0.5, "early"));
    owner->StartRoutine(NoteAfter(0.5, "stopped")).Stop();
    owner->StartRoutine(NoteAfter(1, "late"));
    owner->StartTask(NoteAfter(1, "task"));
    owner->CallAfter(2, [] { calls.append("after destruction"); });

    stage.Step(29);
    EXPECT_EQ(TakeCalls(), "");
    stage.Step();
    EXPECT_EQ(TakeCalls(), "early");

    owner->Object()->SetActive(false);
    stage.Advance(1);
    owner->Object()->Destroy();
    stage.Advance(2);
    EXPECT_EQ(TakeCalls(), "task");
}

TEST_F(Scene, ARoutineAwaitsRoutinesAndTasksAndItsFailureIsLogged)
{
    const auto routine = [](Component* owner) -> Routine {
        co_await NoteAfter(0.1, "inner");
        const int answer = co_await RunOnWorker([] { return 42; });
        calls.append(QString::number(answer));
        owner->Object()->SetActive(false);
        calls.append("runs on to its next wait");
        co_await EndOfFrame();
        calls.append("never");
    };
    Component* owner = AddOwner();
    const RoutineHandle handle = owner->StartRoutine(routine(owner));
    ASSERT_TRUE(stage.StepUntil([&] { return !handle.IsRunning(); }));
    stage.Step(2);
    EXPECT_EQ(TakeCalls(), "inner 42 runs on to its next wait");

    const auto failing = []() -> Routine { co_await RunOnWorker([] { throw std::runtime_error("from the worker"); }); };
    AddOwner()->StartRoutine(failing());
    EXPECT_TRUE(stage.StepUntil([&] { return stage.log.Contains("from the worker"); }));
}

TEST_F(Scene, NothingResumesIntoADestroyedOwner)
{
    static const auto slow = []() -> QCoro::Task<int> {
        co_await Seconds(1);
        co_return 1;
    };
    const auto routine = []() -> Routine {
        co_await slow();
        calls.append("routine");
    };
    const auto task = [](QObject* owner) -> QCoro::Task<> {
        co_await WhileAlive(owner, slow());
        calls.append("task");
    };
    Component* owner = AddOwner();
    owner->StartTask(routine());
    task(owner);
    owner->Object()->Destroy();
    stage.Advance(2);
    EXPECT_EQ(TakeCalls(), "");
}

TEST_F(Scene, TweensCompleteOnTimeAndCanBeKilledOrCompleted)
{
    SceneObject* object = SceneObject::Create("Moving");
    const auto note = [](const char* text) { return [text] { calls.append(text); }; };

    MoveXTo(object, 10, 0).OnComplete(object, note("empty"));
    EXPECT_EQ(object->x(), 0);
    stage.Step();
    EXPECT_EQ(object->x(), 10);

    Tween killed = MoveXTo(object, 110, 1).SetEase(QEasingCurve::Linear).OnComplete(object, note("killed"));
    stage.Advance(0.5);
    killed.Kill();
    stage.Advance(1);
    EXPECT_NEAR(object->x(), 60, 0.01);

    TweenProperty(object, "x", 200, 5).SetDelay(1).OnComplete(object, note("completed")).Complete();
    EXPECT_EQ(object->x(), 200);
    EXPECT_EQ(TakeCalls(), "empty completed");
}

TEST_F(Scene, ASequenceFollowsTheTimeScaleUnlessUnscaled)
{
    SceneObject* object = SceneObject::Create("Moving");
    Sequence(object)
        .Append(MoveXTo(object, 10, 0.5).SetDelay(0.5))
        .AppendCallback([] { calls.append("between"); })
        .Append(MoveXTo(object, 0, 1))
        .OnComplete(object, [] { calls.append("done"); });
    MoveYTo(object, -5, 1).SetUnscaled();

    FrameLoop::Current().SetTimeScale(0);
    stage.Advance(1);
    EXPECT_EQ(object->position(), QPointF(0, 5));

    FrameLoop::Current().SetTimeScale(2);
    stage.Advance(0.5);
    EXPECT_NEAR(object->x(), 10, 0.01);
    EXPECT_EQ(TakeCalls(), "between");
    stage.Advance(0.5);
    EXPECT_EQ(object->x(), 0);
    EXPECT_EQ(TakeCalls(), "done");
}

#include "SceneTests.moc"
