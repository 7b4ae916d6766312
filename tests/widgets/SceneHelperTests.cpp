/*
 * Exercises small scene components on a dense simulated phone: version labels, an object pool, a
 * sprite animator, a drag threshold, links, canvas groups and handlers called on incomplete
 * objects. Each test loads its own scene, calls the component or taps the screen, and reads the
 * outcome from the scene, the log, the device or the notes. Some settings touched here, such as
 * the application version and the time scale, belong to the process or the frame loop and not to
 * the scene.
 */
#include "WidgetTest.h"
#include "platform/scene/FrameLoop.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "widgets/helpers/AppVersionSetter.h"
#include "widgets/helpers/CanvasGroupHelper.h"
#include "widgets/helpers/EventSystemDragThresholdSetter.h"
#include "widgets/helpers/MeshRendererSpriteAnimator.h"
#include "widgets/helpers/SceneObjectPooler.h"

#include <QCoreApplication>
#include <QScopeGuard>

using namespace Testing;
using namespace Platform;
using VONK::Library::Animation::MeshRendererSpriteAnimator;
using VONK::Library::Utils::SceneObjectPooler;

namespace {

struct SceneHelpers : WidgetTest {
    // The density of 480 is three times Android's baseline of 160; the drag threshold test depends
    // on that factor.
    SceneHelpers() : WidgetTest({"dense", {400, 840}, 480}) {}
};

/// Each frame of 128 by 128 in its own shade of red: 0, 20, 40 ... from the top left.
QImage SpriteSheet()
{
    // Four columns and two rows of 128 pixels. Frame 5 lands in column 5 % 4 = 1 and row 5 / 4 = 1
    // with a red of 100, so a shade divided by 20 names its frame.
    QImage sheet(512, 256, QImage::Format_RGB32);
    for (int frame = 0; frame < 8; ++frame) {
        for (int y = 0; y < 128; ++y) {
            for (int x = 0; x < 128; ++x)
                sheet.setPixel(frame % 4 * 128 + x, frame / 4 * 128 + y, qRgb(20 * frame, 0, 0));
        }
    }
    return sheet;
}

} // namespace

TEST_F(SceneHelpers, TheVersionLabelIsFilledOnce)
{
    // The application version is global to the process. The guard copies the old one before it is
    // changed and puts it back however the test ends.
    const auto restore = qScopeGuard(
        [version = QCoreApplication::applicationVersion()] { QCoreApplication::setApplicationVersion(version); });
    QCoreApplication::setApplicationVersion("2.4.1");
    stage.device.EditTraits().system = OperatingSystem::Android;
    stage.device.EditTraits().systemName = "Android OS 14 / API-34";
    // The raw string needs its own delimiter, because the label's text contains a closing
    // parenthesis followed by a quote, which would end a plain one.
    LoadBare(R"qml(SceneObject { width: 300; height: 100; AppVersionSetter {}
                    Text { text: "v#VERSION# (#BITS# bit)" }
                    RichLabel { y: 40; width: 300; text: "#PLATFORM# on #OS#, #VERSION#" } })qml");
    // On Android the bit count follows the build of the test itself, so the expectation is
    // computed to hold on 32 and 64 bit builds.
    EXPECT_THAT(
        reader.VisibleTexts(),
        testing::UnorderedElementsAre(QString("v2.4.1 (%1 bit)").arg(QSysInfo::buildAbi().contains("64") ? 64 : 32),
                                      "Android on Android OS 14 / API-34, 2.4.1"));

    stage.device.EditTraits().system = OperatingSystem::Desktop;
    // On the desktop the system's name decides instead: one that mentions 64bit gives 64 and x64,
    // the other 32 and x86.
    for (const auto& [system, bits] : {std::pair("Windows 11 64bit", "64 x64"), {"Windows 10", "32 x86"}}) {
        stage.device.EditTraits().systemName = system;
        EXPECT_EQ(VONK::Library::Utils::AppVersionSetter::Filled("#BITS# #ARCHITECTURE#"), bits);
    }
}

TEST_F(SceneHelpers, APoolHandsOutFreeInstancesAndGrowsOnlyWhenAllowed)
{
    LoadBare(R"(SceneObject { objectName: "List"
                    SceneObjectPooler { poolSize: 2; itemTemplates: Component { SceneObject { objectName: "Row" } } } })");
    auto* pool = stage.Get<SceneObjectPooler>();
    EXPECT_EQ(stage.Object("List")->ChildCount(), 2);
    SceneObject* first = pool->GetObjectInstance();
    SceneObject* second = pool->GetObjectInstance();
    EXPECT_NE(first, second);
    // With both instances handed out and no leave to expand, the pool answers with null and a log
    // entry instead of failing.
    EXPECT_EQ(pool->GetObjectInstance(), nullptr);
    EXPECT_TRUE(stage.log.Contains("max pool size reached, to increase pool size, set allowToExpand to True."));

    pool->ReleaseInstance(first);
    EXPECT_EQ(pool->GetObjectInstance(), first);
    pool->setProperty("allowToExpand", true);
    // The two prepared rows have the indices 0 and 1, so index 2 shows that a third was created
    // and placed behind them.
    EXPECT_EQ(pool->GetObjectInstance()->SiblingIndex(), 2);
    EXPECT_EQ(pool->ActiveInstances().size(), 3);
}

TEST_F(SceneHelpers, AFlipBookShowsTheFramesOfItsSheetInGameTime)
{
    // The width of 127.5 does not divide the sheet evenly: 512 / 127.5 is about 4.02, which must
    // still count as 4 columns.
    LoadBare(R"(SceneObject { width: 128; height: 128
                    MeshRendererSpriteAnimator { meshRenderer: picture; singleSpriteResolution: Qt.size(127.5, 128)
                        numberOfColumnsAndRows: Qt.point(8, 8) }
                    Picture { id: picture; anchors.fill: parent } })");
    auto* flipBook = stage.Get<MeshRendererSpriteAnimator>();
    // Reads the red value in the middle of the picture, away from the borders between frames.
    const auto shown = [&] { return qRed(root->findChild<Image*>()->GetSprite().texture.pixel(64, 64)); };
    EXPECT_EQ(flipBook->NumberOfFrames(), 0);
    // Without a sheet there is nothing to show, and nothing to divide by.
    flipBook->Play();
    flipBook->NextFrame();
    flipBook->PrevFrame();
    stage.Advance(0.5);
    EXPECT_EQ(flipBook->CurrentFrame(), 0);
    // Paused, so that only the explicit calls below change the frame.
    flipBook->Pause();

    flipBook->SetSpriteSheetTexture({.texture = SpriteSheet()});
    flipBook->SetNumberOfColumnsAndRows({4, 2});
    EXPECT_EQ(flipBook->NumberOfFrames(), 8);
    flipBook->SetFrame(5);
    // Column 1 of 4 starts at 0.25. Frame 5 is in the lower row and has the offset 0, so y counts
    // from the bottom although frames count from the top.
    EXPECT_EQ(flipBook->TextureOffset(), QPointF(0.25, 0));
    EXPECT_EQ(shown(), 100);
    flipBook->NextFrame();
    flipBook->NextFrame();
    flipBook->NextFrame();
    // Three steps lead from 5 over 6 and 7 back to 0; the step back then wraps to 7, whose red is
    // 140.
    EXPECT_EQ(flipBook->CurrentFrame(), 0);
    flipBook->PrevFrame();
    EXPECT_EQ(shown(), 140);

    flipBook->SetNumberOfColumnsAndRows({8, 8});
    // Setting a sheet works out the grid anew from the sprite resolution and replaces the 8 by 8
    // set just before.
    flipBook->SetSpriteSheetTexture({.texture = SpriteSheet()});
    EXPECT_EQ(flipBook->NumberOfColumnsAndRows(), QPointF(4, 2));
    flipBook->Reset();
    flipBook->Play();
    stage.Advance(1.01);
    // Twelve frames pass in a second, which is one round of 8 and 4 more. The tolerance covers a
    // frame change close to the moment of reading.
    EXPECT_NEAR(flipBook->CurrentFrame(), 12 % 8, 1);

    FrameLoop::Current().SetTimeScale(0);
    const int stopped = flipBook->CurrentFrame();
    stage.Advance(1);
    EXPECT_EQ(flipBook->CurrentFrame(), stopped);
}

TEST_F(SceneHelpers, TheDragThresholdFollowsTheDensityOnce)
{
    LoadBare(R"(SceneObject { objectName: "Events"; EventSystem {} StandaloneInputModule {}
                    EventSystemDragThresholdSetter {} })");
    EXPECT_EQ(Input::Current().DragThreshold(), 30);
    stage.Step();
    // The setter removes itself after its work, so later changes of the threshold are not
    // overwritten.
    EXPECT_EQ(stage.Object("Events")->GetComponent<VONK::Utils::EventSystemDragThresholdSetter>(), nullptr);

    LoadBare(R"(SceneObject { EventSystem { pixelDragThreshold: 5 } StandaloneInputModule {} }
                SceneObject { EventSystemDragThresholdSetter {} })");
    // An explicit threshold is scaled as well, 5 * 3 = 15, even when the setter sits on another
    // object than the event system.
    EXPECT_EQ(Input::Current().DragThreshold(), 15);
}

TEST_F(SceneHelpers, ALinkThatIsClickedOpens)
{
    LoadBare(R"(SceneObject { width: 400; height: 40; OpenHyperlinks {}
                    RichLabel { width: 400; text: 'Mehr <link="https://example.org/a">im Netz</link> lesen' } })");
    reader.TapAt({390, 10});
    EXPECT_TRUE(stage.device.openedUrls.isEmpty());
    const auto* label = root->findChild<Label*>();
    // Where the link begins depends on the font, so the test searches for it in steps of 2. LinkAt
    // expects y in the other direction from the taps, hence the flip.
    std::optional<double> linkX;
    for (double x = 0; x < 400 && !linkX; x += 2) {
        if (label->LinkAt(FlipScreenY({x, 10})))
            linkX = x;
    }
    ASSERT_TRUE(linkX);
    // Four units further in, the tap is clear of the link's edge.
    reader.TapAt({*linkX + 4, 10});
    EXPECT_EQ(stage.device.openedUrls, QList<QUrl>{QUrl("https://example.org/a")});
}

TEST_F(SceneHelpers, ACanvasGroupGetsItsValuesOrIsHidden)
{
    // The outer group blocks interaction; the click gets through only because the helper makes the
    // inner group ignore its parents.
    LoadBare(R"(SceneObject { objectName: "Locked"; CanvasGroup { interactable: false }
                    SceneObject { objectName: "Group"; width: 100; height: 100
                        CanvasGroup {} CanvasGroupHelper { id: helper; alpha: 0.5; ignoreParentGroups: true }
                        Button { onClicked: note("clicked") } } })");
    auto* group = stage.Get<CanvasGroup>("Group");
    EXPECT_EQ(group->Alpha(), 0.5);
    reader.TapAt({50, 50});
    EXPECT_EQ(Heard(), "clicked");

    stage.Get<VONK::Library::Utils::CanvasGroupHelper>()->SetHideInEditor(true);
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(group->BlocksRaycasts());
}

TEST_F(SceneHelpers, WhatAScenesHandlersCallNeverThrowsAndAMissingLinkIsLogged)
{
    // None of these components has the template or part it needs. The note at the end of callAll
    // is reached only if each call before it returned normally.
    LoadBare(R"(
        SceneObjectPooler { id: pool }
        SceneObject { Pager { id: icons } }
        SceneObject { LibraryPager { id: dots; observedTransform: pages } }
        SceneObject { id: pages; SceneObject {} SceneObject {} }
        SceneObject { ButtonSliderSwitch { id: slide } }
        SceneObject { ScrollRectGrid { id: grid } }
        function callAll() {
            note(pool.GetObjectInstance() === null)
            icons.SetPageCount(2)
            dots.Init()
            slide.SwitchToRight()
            slide.SetGFXStateToLeft()
            grid.MoveTo(0, false)
            grid.MoveTo(2, true)
            note("done")
        })");
    stage.Step(2);
    QMetaObject::invokeMethod(root, "callAll");
    stage.Step(2);
    EXPECT_EQ(Heard(), "true done");
    for (const char* missing :
         {"has no item template", "has no icon template", "has no dot template", "has no thumb", "has no scroll view"})
        EXPECT_TRUE(stage.log.Contains(missing)) << missing;
}
