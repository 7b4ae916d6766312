#include "framework/navigation/NavigationCommandMB.h"
#include "framework/navigation/NavigationHelper.h"
#include "framework/navigation/NavigationViewBase.h"
#include "framework/navigation/SubNavigationController.h"
#include "framework/registry/Singleton.h"
#include "framework/transitions/ZLMPanel.h"
#include "framework/transitions/ZLMTransition.h"
#include "support/Reader.h"

#include <gmock/gmock.h>

using namespace Platform;
using namespace Testing;
using namespace VONK::Library;
using namespace VONK::Library::Navigation;

namespace {

QStringList calls;

class RecordingView : public NavigationViewBase<> {
    Q_OBJECT

    void OnNavigatedTo(NavigationParameters& parameters) override
    {
        calls << Name() + ".To" + parameters.GetValue<QString>("note");
    }
    void OnNavigatedToComplete(NavigationParameters&) override { calls << Name() + ".ToComplete"; }
    void OnNavigatedFrom(NavigationParameters&) override { calls << Name() + ".From"; }
    void OnNavigatedFromComplete(NavigationParameters&) override { calls << Name() + ".FromComplete"; }
};

class SpecialView : public RecordingView {
    Q_OBJECT
};

class Lonely : public Singleton<Lonely> {
    Q_OBJECT
};

class Catalogue : public QObject {
    Q_OBJECT
};

// Without Q_OBJECT, it has its base's meta-object, but a type of its own.
class Unannounced : public Catalogue {};

class Eager : public Singleton<Eager> {
    Q_OBJECT

    void Awake() override { itself = Instance(); }

public:
    Eager* itself = nullptr;
};

// A controller that asks for no screen at all before it goes back: it still needs one.
class Bottomless : public NavigationController {
    Q_OBJECT

public:
    Bottomless() { _minScreenCountForNavigateBack = 0; }
};

struct Navigating : testing::Test {
    Navigating()
    {
        qmlRegisterType<RecordingView>("Views", 1, 0, "RecordingView");
        qmlRegisterType<SpecialView>("Views", 1, 0, "SpecialView");
        qmlRegisterType<Bottomless>("Views", 1, 0, "Bottomless");
    }

    void Load(const QByteArray& controllerValues = {})
    {
        stage.Load(R"(import Ozel.Framework; import Views
            SceneObject {
                component Page: SceneObject {
                    property alias screen: screen
                    property alias type: screen.type
                    placement: SceneObject.Fill; blocksPointer: true
                    NavigationScreen { id: screen; closePanelOnNavigateFrom: true }
                    PanelFadeAlpha {}
                }
                ServiceRegistry { instances: [navigation] }
                NavigationController { id: navigation; startScreen: a.screen; autoRegisterNavigationScreens: true; )"
                   + controllerValues + R"( }
                Page { id: a; objectName: "A"; RecordingView {}
                    NavigationCommandMB { id: command; navigationController: navigation; targetScreen: b.screen
                        navigationParameters: [StringKvp { key: "note"; value: "!" }] }
                    SceneObject { objectName: "Next"; width: 50; height: 50; Button { onClicked: command.NavigateTo() } } }
                Page { id: b; objectName: "B"; SpecialView { property int makesItAQmlType }
                    BackButton { id: back }
                    SceneObject { objectName: "Back"; width: 50; height: 50; Button { onClicked: back.OnBackButtonClicked() } } }
                Page { objectName: "C"; RecordingView {} }
                Page { objectName: "Last"; type: Navigation.LastInStack }
                Page { objectName: "Overlay"; type: Navigation.Overlay }
            })");
        navigation = stage.Get<NavigationController>();
        calls.clear();
    }

    NavigationScreen* Screen(const char* name) const { return stage.Get<NavigationScreen>(name); }
    QString Stack() const { return navigation->ToString().remove("NavigationStack: "); }

    /// The callbacks so far, a bar, and those that come with the end of the animations.
    QString Settle()
    {
        calls << "|";
        stage.Advance(1);
        return std::exchange(calls, {}).join(' ');
    }

    QStringList ShownScreens() const
    {
        QStringList shown;
        for (const NavigationScreen* screen : stage.Screen()->GetComponentsInChildren<NavigationScreen>())
            shown << screen->Name();
        return shown;
    }

    Stage stage;
    Reader reader{stage};
    NavigationController* navigation = nullptr;
};

} // namespace

TEST_F(Navigating, ForwardAndBackTellTheScreensInOrder)
{
    Load();
    reader.Tap("Next");
    EXPECT_EQ(ShownScreens(), QStringList({"A", "B"}));
    EXPECT_EQ(Settle(), "A.From B.To! | B.ToComplete A.FromComplete");
    EXPECT_EQ(ShownScreens(), QStringList("B"));

    reader.Tap("Back");
    EXPECT_EQ(Settle(), "B.From A.To A.ToComplete | B.FromComplete");
    EXPECT_EQ(Stack(), "/A");
    EXPECT_FALSE(NavigationHelper::NavigateBack());
}

TEST_F(Navigating, ARootReplacesTheStackAndCanBeEnteredAgain)
{
    Load();
    EXPECT_EQ(NavigationHelper::NavigateTo<SpecialView>(), Screen("B"));
    Settle();

    navigation->NavigateTo(Screen("C"), {}, true);
    EXPECT_EQ(Settle(), "B.From C.To | A.FromComplete B.FromComplete C.ToComplete");
    navigation->NavigateTo(Screen("C"), {}, true);
    EXPECT_EQ(Settle(), "C.From C.To | C.ToComplete");
    EXPECT_EQ(Stack(), "/C");

    navigation->NavigateTo({Screen("A"), Screen("B"), Screen("C")});
    navigation->NavigateTo(Screen("A"));
    EXPECT_EQ(Stack(), "/A/B/C");
}

TEST_F(Navigating, BackClosesADetachedScreenFirst)
{
    Load();
    navigation->NavigateTo(Screen("B"));
    Settle();

    navigation->OpenDetached(Screen("C"));
    EXPECT_EQ(Settle(), "C.To | C.ToComplete");
    navigation->NavigateBack();
    EXPECT_EQ(Settle(), "C.From | C.FromComplete");
    EXPECT_EQ(Stack(), "/A/B");
    navigation->NavigateBack();
    EXPECT_EQ(Stack(), "/A");
}

TEST_F(Navigating, ADetachedCommandBringsItsScreenToTheTopAndTheDebugModeLogsTheStack)
{
    Load("debugMode: true");
    EXPECT_TRUE(stage.log.Contains("Auto registered navigation view: "));
    const auto* command = stage.Get<NavigationCommandMB>("A");
    navigation->OpenDetached(*command, false);
    EXPECT_EQ(Settle(), "B.To! | B.ToComplete");
    EXPECT_EQ(Screen("B")->Object()->SiblingIndex(), Screen("B")->Object()->Parent()->Children().size() - 1);
    EXPECT_EQ(navigation->LastOpenedDetachedScreen(), Screen("B"));

    navigation->NavigateBack();
    EXPECT_FALSE(stage.log.Contains("NavigationStack: /A"));
    navigation->NavigateBack();
    EXPECT_TRUE(stage.log.Contains("NavigationStack: /A"));

    const auto logged = [&] { return stage.log.Count("NavigationStack: ") + stage.log.Count("Auto registered"); };
    const int before = logged();
    stage.Restart();
    Load();
    navigation->NavigateTo(Screen("C"));
    navigation->NavigateBack();
    EXPECT_EQ(logged(), before);
}

TEST_F(Navigating, GoingBackNeedsAScreenWhateverTheControllerAsks)
{
    stage.Load(R"(import Ozel.Framework; import Views
        SceneObject { Bottomless { startScreen: screen }
            SceneObject { NavigationScreen { id: screen } PanelFadeAlpha {} } })");
    auto* controller = stage.Get<Bottomless>();
    EXPECT_TRUE(controller->CanNavigateBack());
    controller->NavigateBack();
    EXPECT_EQ(controller->CurrentScreen(), nullptr);
    EXPECT_FALSE(controller->CanNavigateBack());
    controller->NavigateBack();
}

TEST_F(Navigating, ATransitionInTheParametersShowsTheTargetOrHidesTheOldRootThatOnce)
{
    stage.Load(R"(import Ozel.Framework
        SceneObject {
            component Page: SceneObject {
                property alias screen: screen
                placement: SceneObject.Fill
                NavigationScreen { id: screen }
                ZLMPanel { tweens: TweenParameters { type: Navigation.AlphaFade } }
            }
            NavigationController { startScreen: a.screen }
            Page { id: a; objectName: "A" }
            Page { objectName: "B" }
            Page { objectName: "C" }
        })");
    navigation = stage.Get<NavigationController>();
    const auto scaleAfter = [&](const char* name, double seconds) {
        stage.Advance(seconds);
        return stage.Object(name)->LocalScale().x();
    };
    const auto parameters = [](const char* key) {
        auto bag = std::make_shared<NavigationParameters>();
        bag->Add(key,
                 std::make_shared<ZLMTransition>(std::vector{TweenParameters{.type = TweenType::Scale, .speed = 1}},
                                                 std::vector<ExtensionParameters>{}));
        return bag;
    };

    const auto halfWay = [](double scale) { return scale > 0.1 && scale < 0.9; };
    navigation->NavigateTo(Screen("B"), parameters("customShow"));
    EXPECT_PRED1(halfWay, scaleAfter("B", 0.5));
    EXPECT_EQ(scaleAfter("B", 0.6), 1);
    navigation->NavigateBack();
    navigation->NavigateTo(Screen("B"));
    EXPECT_EQ(scaleAfter("B", 0.2), 1);
    stage.Advance(1);

    navigation->NavigateTo(Screen("C"), parameters("customHide"), true);
    EXPECT_PRED1(halfWay, scaleAfter("B", 0.5));
    stage.Advance(1);
    EXPECT_EQ(Stack(), "/C");
    EXPECT_FALSE(stage.Get<ZLMPanel>("B")->IsOpen());
    EXPECT_EQ(scaleAfter("C", 0), 1);
}

TEST_F(Navigating, OverlaysAndLastScreensLeaveTheStack)
{
    Load();
    for (const auto& [way, stack] :
         std::vector<std::pair<std::vector<const char*>, QString>>{{{"Last", "B"}, "/A/B"},
                                                                   {{"Last", "Overlay"}, "/A/Last/Overlay"},
                                                                   {{"Last", "Overlay", "B"}, "/A/Last/B"}}) {
        navigation->NavigateTo(Screen("A"), {}, true);
        for (const char* name : way)
            navigation->NavigateTo(Screen(name));
        EXPECT_EQ(Stack(), stack);
    }
}

TEST_F(Navigating, BackAtAnyMomentLeavesExactlyOneUsableScreen)
{
    Load("movePanelToTopOnShow: true");
    for (int frames = 0; frames < 30; ++frames) {
        navigation->NavigateTo(Screen("B"));
        stage.Step(frames);
        navigation->NavigateBack();
        stage.Step(frames % 7);
        navigation->NavigateTo(Screen("B"));
        stage.Step(30 - frames);
        navigation->NavigateBack();
        stage.Advance(0.5);
        ASSERT_EQ(ShownScreens(), QStringList("A")) << frames;
        ASSERT_EQ(stage.Object("A")->opacity(), 1);
        reader.Reach("Next");
    }
}

TEST_F(Navigating, ASubNavigationHasItsOwnScreensAndMayEmptyItsStack)
{
    stage.Load(R"(import Ozel.Framework; import Views
        SceneObject { SubNavigationController { navigationViews: [view] }
            SceneObject { NavigationScreen {} PanelFadeAlpha {} SpecialView { id: view } } })");
    auto* sub = stage.Get<SubNavigationController>();
    EXPECT_EQ(sub->NavigateTo<RecordingView>(), nullptr);
    EXPECT_TRUE(stage.log.Contains("RecordingView, but no instance has been registered."));
    EXPECT_NE(sub->NavigateTo<SpecialView>(), nullptr);
    sub->NavigateBack();
    EXPECT_EQ(sub->CurrentScreen(), nullptr);
}

TEST_F(Navigating, TheRegistryKeepsTheFirstOfAnExactTypeAndGoesWithItsScene)
{
    Load();
    EXPECT_EQ(NavigationHelper::GetScreen<RecordingView>(), Screen("A"));
    EXPECT_EQ(IoC::Container::Resolve<NavigationController>(), navigation);
    EXPECT_EQ(IoC::Container::Resolve<Component>(), nullptr);

    const QPointer lonely = Lonely::Instance();
    stage.Register("next", "SceneObject {}");
    SceneManager::Current().Load("next");
    stage.Step();
    EXPECT_EQ(NavigationHelper::NavigateTo<SpecialView>(), nullptr);

    EXPECT_TRUE(lonely && Lonely::Instance() == lonely);
    lonely->DestroyImmediate();
    EXPECT_EQ(Lonely::Instance(), nullptr);
}

TEST(Registry, ASubclassWithoutItsOwnMetaObjectNeverAnswersForItsBase)
{
    Stage stage;
    Unannounced unannounced;
    Catalogue catalogue;
    IoC::Container::RegisterInstance(&unannounced);
    EXPECT_EQ(IoC::Container::Resolve<Catalogue>(), nullptr);
    EXPECT_TRUE(stage.log.Contains("Catalogue, but no instance has been registered."));
    EXPECT_EQ(IoC::Container::Resolve<Unannounced>(), &unannounced);

    IoC::Container::RegisterInstance(&catalogue);
    EXPECT_EQ(IoC::Container::Resolve<Catalogue>(), &catalogue);
    EXPECT_EQ(IoC::Container::Resolve<Unannounced>(), &unannounced);
}

TEST(Registry, ASingletonThatAsksForItselfWhileItIsMadeIsMadeOnce)
{
    Stage stage;
    Eager* eager = Eager::Instance();
    ASSERT_NE(eager, nullptr);
    EXPECT_EQ(eager->itself, eager);
    EXPECT_EQ(stage.log.Count("[Singleton] An instance of"), 1);
}

TEST(Parameters, AreReadAsTheWantedTypeAndTheFirstOfAKeyWins)
{
    NavigationParameters parameters("?a=1&skipped&b%20c=x%2By+z=%&a=3&zero=0");
    EXPECT_THAT(parameters.GetValues<int>("a"), testing::ElementsAre(1, 3));
    EXPECT_EQ(parameters.GetValue<QString>("b c"), "x+y+z=%");
    EXPECT_EQ(parameters.GetValue("zero", 5), 5);
    EXPECT_EQ(parameters.TryGetValue<int>("missing"), std::nullopt);
    EXPECT_THROW(parameters.GetValue<int>("b c"), std::invalid_argument);

    parameters.Add("null", nullptr);
    EXPECT_EQ(parameters.TryGetValue<int>("null"), 0);
    EXPECT_EQ(parameters.ToString(), "?a=1&b%20c=x%2By%2Bz%3D%25&a=3&zero=0&null=");

    const auto view = std::make_shared<SpecialView>();
    parameters.Add("shared", view);
    EXPECT_EQ(parameters.GetValue<std::shared_ptr<RecordingView>>("shared"), view);
    EXPECT_THROW(parameters.GetValue<std::shared_ptr<Lonely>>("shared"), std::invalid_argument);
}

#include "NavigationTests.moc"
