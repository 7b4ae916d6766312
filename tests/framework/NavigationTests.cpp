#include "framework/navigation/NavigationHelper.h"
#include "framework/navigation/NavigationViewBase.h"
#include "framework/navigation/SubNavigationController.h"
#include "framework/registry/Singleton.h"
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

struct Navigating : testing::Test {
    Navigating()
    {
        qmlRegisterType<RecordingView>("Views", 1, 0, "RecordingView");
        qmlRegisterType<SpecialView>("Views", 1, 0, "SpecialView");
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
