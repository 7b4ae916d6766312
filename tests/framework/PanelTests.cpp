/*
 * Opens and closes panels through IPanel in a simulated stage and compares their signals,
 * position, opacity and scale with fixed expectations. The fixture builds a small scene, lets it
 * settle and then records the four signals as words. A test calls Show or Hide, advances the
 * stage's time by hand and takes the words out again, so an interruption can be placed at a chosen
 * moment of an animation.
 */
#include "framework/panels/Panel.h"
#include "framework/transitions/ZLMPanel.h"
#include "framework/util/Errors.h"
#include "platform/scene/Animator.h"
#include "platform/storage/Files.h"
#include "platform/storage/Resources.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

using namespace Platform;
using namespace Testing;
using namespace VONK::Library::Navigation;

namespace {

struct Panels : testing::Test {
    /// A 200 by 100 object with these lines inside, after it has settled.
    void Load(const QByteArray& lines)
    {
        stage.Restart();
        stage.Load("import Ozel.Framework; SceneObject { SceneObject { objectName: 'Panel'; width: 200; height: 100\n"
                   + lines + "} }");
        // Signals sent during this half second go unrecorded, because the connections are made
        // after it. A panel with isOpenOnStart therefore begins its test open and with no words.
        stage.Advance(0.5);
        object = stage.Object("Panel");
        panel = object->GetComponent<IPanel>();
        // The lambda copies the name, since the list this loop runs over is gone by the time a
        // signal fires.
        for (const auto& [signal, name] :
             {std::pair(&IPanel::showStarted, "show"), std::pair(&IPanel::showCompleted, "shown"),
              std::pair(&IPanel::hideStarted, "hide"), std::pair(&IPanel::hideCompleted, "hidden")})
            QObject::connect(panel, signal, [this, name = name] { events << name; });
        // Several tests call Load in a loop; words left by the previous case must not leak into
        // the next.
        events.clear();
    }

    // Empties the list while reading it, so a call returns just the words since the one before. No
    // signals give an empty string.
    QString TakeEvents() { return std::exchange(events, {}).join(' '); }

    Stage stage;
    // Load sets this and panel to point into the scene it has just built, so neither can be used
    // before the first Load.
    SceneObject* object = nullptr;
    IPanel* panel = nullptr;
    QStringList events;
};

} // namespace

// Puts eight kinds through the same two scenes: a hide cut off by a show after 0.2 s, then an
// instant hide. PanelSlideIn and PanelSlideToSide report the interrupted hide as hidden;
// PanelHardSwitch reports neither shown nor hidden.
TEST_F(Panels, EachKindHasItsOwnRulesForCompletionAndInterruption)
{
    // The last two columns split the instant hide: words sent before Hide(false) returns, and
    // words that need one more step. PanelScale finishes inside the call, so its last column is
    // empty.
    struct Case {
        const char* kind;
        const char* interruptedHide;
        const char* insideAnInstantHide;
        const char* afterIt;
    };
    for (const auto& [kind, interruptedHide, inside, after] : std::vector<Case>{
             {"PanelFadeAlpha", "hide show shown", "hide", "hidden"},
             {"PanelContainer", "hide show shown", "hide", "hidden"},
             {"PanelMoveInOut", "hide show shown", "hide", "hidden"},
             {"PanelMoveUp", "hide show shown", "hide", "hidden"},
             {"PanelScale", "hide show shown", "hide hidden", ""},
             {"PanelSlideIn", "hide hidden show shown", "hide", "hidden"},
             {"PanelSlideToSide", "hide hidden show shown", "hide", ""},
             {"PanelHardSwitch", "hide show", "hide", ""},
         }) {
        SCOPED_TRACE(kind);
        Load(kind + QByteArray("{ isOpenOnStart: true }"));
        panel->Hide(true);
        // IsOpen turns false with the call, before the animation has had any time.
        EXPECT_FALSE(panel->IsOpen());
        stage.Advance(0.2);
        panel->Show(true);
        stage.Advance(1);
        EXPECT_EQ(TakeEvents(), interruptedHide);
        // The cut-off hide must leave no trace. The scene gave this object no child objects, so a
        // child counted here would have come from the animation.
        EXPECT_TRUE(object->IsActive() && object->opacity() == 1 && object->ChildCount() == 0);

        panel->Hide(false);
        EXPECT_EQ(TakeEvents(), inside);
        stage.Step();
        EXPECT_EQ(TakeEvents(), after);
        EXPECT_FALSE(object->IsActive());
    }
}

// Checks where panels rest, with y growing downwards. At the bottom, 740 plus the height of 100
// makes 840, so a closed panel starts where the open one ended. At the left and top it moves out
// by its own size, to -200 or -100. PanelSlideIn flips the sign of y: the point (1, 2) is reached
// as (1, -2).
TEST_F(Panels, MoveBetweenThePlacesOfTheirMode)
{
    for (const auto& [lines, open, closed] : std::vector<std::tuple<const char*, QPointF, QPointF>>{
             {"placement: SceneObject.Bottom; PanelMoveInOut {}", {0, 740}, {0, 840}},
             {"placement: SceneObject.Top; PanelMoveInOut { movementMode: PanelMoveInOut.TopBorder }",
              {0, 0},
              {0, -100}},
             {"placement: SceneObject.Left; PanelMoveInOut { movementMode: PanelMoveInOut.LeftBorder }",
              {0, 0},
              {-200, 0}},
             {"placement: SceneObject.Right; PanelMoveInOut { movementMode: PanelMoveInOut.RightBorder }",
              {200, 0},
              {400, 0}},
             {"PanelMoveInOut { movementMode: PanelMoveInOut.MoveUp }", {0, 0}, {0, 210}},
             {"PanelMoveUp {}", {0, 0}, {0, 25}},
             {"PanelSlideIn { showPosition: Qt.point(1, 2); hidePosition: Qt.point(3, 4) }", {1, -2}, {3, -4}},
             {"PanelSlideToSide {}", {0, 0}, {-100, 0}},
         }) {
        Load(lines);
        panel->Show(true);
        stage.Advance(1);
        EXPECT_EQ(object->position(), open) << lines;
        panel->Hide(true);
        stage.Advance(1);
        EXPECT_EQ(object->position(), closed) << lines;
    }
    // The panel is still the one from the last row, PanelSlideToSide.
    EXPECT_THROW(panel->Show(true, NavigationDirection::Detached), VONK::Library::NotImplementedError);
}

TEST_F(Panels, TheNewestShowOrHideDecidesWhereAMovingPanelEnds)
{
    Load("placement: SceneObject.Bottom; PanelMoveInOut {}");
    // Opens the panel fully, starts an animated hide and runs the given action 0.1 s into it, then
    // leaves time for everything to end.
    const auto interruptHide = [&](const std::function<void()>& then) {
        panel->Show(true);
        stage.Advance(1);
        panel->Hide(true);
        stage.Advance(0.1);
        then();
        stage.Advance(1);
    };
    interruptHide([&] {
        // The new height moves the open place but not the closed one: the panel's upper edge still
        // has to stop at 840.
        object->setHeight(150);
        panel->Hide(false);
    });
    EXPECT_EQ(object->position(), QPointF(0, 840)) << "closed below the screen at its new height";
    // The height stays 150 from the step before, so the open place is now 840 - 150 = 690.
    interruptHide([&] { panel->Show(false); });
    EXPECT_EQ(object->position(), QPointF(0, 690));
}

TEST_F(Panels, AHideDuringTheWaitOfMoveUpWins)
{
    Load("PanelMoveUp {}");
    panel->Show(true);
    // No time passes between the two calls, so the show has not begun to move yet. The missing
    // "shown" proves that it was given up.
    panel->Hide(true);
    stage.Advance(1);
    EXPECT_EQ(TakeEvents(), "show hide hidden");
}

TEST_F(Panels, AContainerAnimatesItsPanelsInItsOwnTimeWhateverTheTimeScale)
{
    Load(R"(PanelContainer { overrideTweenTime: true; tweenTimeOverride: 2 }
            SceneObject { objectName: "Inner"; PanelFadeAlpha {} })");
    // A scale of 0 would freeze an animation that runs on scaled time. One of the two seconds
    // gives 0.75 rather than 0.5, which fits a curve that slows down: 1 - (1 - 0.5)² = 0.75.
    FrameLoop::Current().SetTimeScale(0);
    panel->Show(true);
    stage.Advance(1);
    EXPECT_NEAR(stage.Object("Inner")->opacity(), 0.75, 0.01);
}

TEST_F(Panels, AnAnimatorPlaysForPanelAnimation)
{
    Load(R"(Animator { switchedBy: "IsOpen"; speedBy: "AnimationTime" } PanelAnimation {})");
    panel->Show(true);
    stage.Advance(0.2);
    EXPECT_NEAR(stage.Get<Animator>()->Blend(), 0.5, 0.01);
    // An instant hide has to drop the blend from half way to 0 within one step.
    panel->Hide(false);
    stage.Step();
    EXPECT_EQ(stage.Get<Animator>()->Blend(), 0);
    EXPECT_EQ(TakeEvents(), "show hide");
}

TEST_F(Panels, TheSettingsAssetSetsTheDefaultTime)
{
    WriteFileAtomically(stage.DataDir() + "/PanelsDefaultSettings.json", R"({"tweenTimeDefault": 0.1})");
    Resources::AddFolder(stage.DataDir());
    EXPECT_EQ(Panel::TweenTimeDefault(), 0.1);
}

// The fade waits 0.2 s and the scale is half way in time after 0.2 s, so a tween lasts 0.4 s and
// the longest one ends at 0.6 s. Until then the panel does not count as open.
TEST_F(Panels, AComposablePanelIsOpenOnlyWhenItsLongestTweenIsOver)
{
    Load(R"(ZLMPanel {
        tweens: [TweenParameters { type: Navigation.AlphaFade; delay: 0.2 }, TweenParameters { type: Navigation.Scale }]
        extensions: [ExtensionParameters { type: Navigation.DisableAfterHide },
                     ExtensionParameters { type: Navigation.SetSiblingIndex; trigger: Navigation.BeforeShow; index: 1 }] })");
    EXPECT_FALSE(object->IsActive());

    panel->Show(true);
    // The panel is its parent's one child object, so there is no index 1. That is logged and the
    // show goes on.
    EXPECT_TRUE(stage.log.Contains("Can not set sibling index"));
    stage.Advance(0.2);
    EXPECT_NEAR(object->LocalScale().x(), 0.75, 0.01);
    stage.Advance(0.35);
    // At 0.55 s the show is still running and this hide is ignored: it adds no word, and 0.05 s
    // later the panel is open.
    panel->Hide(true);
    EXPECT_FALSE(panel->IsOpen());
    stage.Advance(0.05);
    EXPECT_TRUE(panel->IsOpen());

    // Showing an open panel does nothing, so the hide right after it is accepted and "show"
    // appears once in the list.
    panel->Show(true);
    panel->Hide(true);
    stage.Advance(0.6);
    EXPECT_EQ(TakeEvents(), "show shown hide hidden");
    EXPECT_EQ(object->LocalScale(), QPointF(1, 1));
}

// The panel has no tweens of its own and takes them from the setter. Forward enters from x = 400
// and leaves towards -400; Back mirrors both.
TEST_F(Panels, ASetterSharesASlideWhoseSideFollowsTheDirection)
{
    Load("ZLMPanel {} ZLMTransitionSetter { tweens: TweenParameters { type: Navigation.SlideToSide; reverseDirection: "
         "true } }");
    for (const auto& [direction, start] :
         {std::pair(NavigationDirection::Forward, 400), std::pair(NavigationDirection::Back, -400)}) {
        panel->Show(true, direction);
        EXPECT_EQ(object->x(), start);
        stage.Advance(0.4);
        panel->Hide(true, direction);
        stage.Advance(0.2);
        // Half of the 0.4 s covers three quarters of the way, so a panel that came from 400 is at
        // -300.
        EXPECT_NEAR(object->x(), -0.75 * start, 1);
        stage.Advance(0.2);
        // Once hidden, the panel is back at x = 0 and is kept out of sight by its opacity.
        EXPECT_TRUE(object->x() == 0 && object->opacity() == 0);
    }

    Load("ZLMPanel {}");
    EXPECT_TRUE(stage.log.Contains("Panel has no transition object assigned to it."));
}
