/*
 * Checks which member of a target group carries the content that the group shares. The fixture
 * builds a controller with a stand-by plug-in and two targets below a camera, and the tests report
 * them found or lost by hand, so no pictures are involved. The content's parent tells who holds
 * it. One test follows the default choice, the member found last; the other has the group choose
 * by rating.
 */
#include "ar/ARController.h"
#include "ar/groups/TrackableSharedContent.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace Testing;
using namespace testing;
using namespace VONK::AR;

namespace {

class TargetGroup : public Test {
protected:
    TargetGroup()
    {
        // The camera is 2 above the origin. Below lies straight under it, while Aside is 2 to the
        // side and so is seen at 45 degrees; the ratings differ for this reason. The content
        // starts inactive.
        stage.Load(R"(import Ozel.AR; import Ozel.Vision
            SceneObject {
                ARController { arPlugInController: plugIn; imageTargetsHolder: holder }
                ARControllerDummy { id: plugIn; renderCamera: camera }
                SceneObject { Transform3D { localPosition: Qt.vector3d(0, 2, 0) } RenderCamera { id: camera } }
                SceneObject { id: content; objectName: "Content"; active: false }
                SceneObject {
                    id: holder
                    ARTargetGroup { sharedContent: content }
                    SceneObject { objectName: "Below"; TrackableEventHandler {} TrackableSharedContent {} }
                    SceneObject {
                        objectName: "Aside"
                        Transform3D { localPosition: Qt.vector3d(2, 0, 0) }
                        TrackableEventHandler {}
                        TrackableSharedContent {}
                    }
                }
            })");
        below = stage.Get<TrackableEventHandler>("Below");
        aside = stage.Get<TrackableEventHandler>("Aside");
        group = stage.Get<ARTargetGroup>();
    }

    QString Carrier() const { return stage.Object("Content")->Parent()->objectName(); }

    QStringList events;
    Stage stage;
    // Borrowed from the scene, which owns them.
    TrackableEventHandler *below, *aside;
    ARTargetGroup* group;
};

TEST_F(TargetGroup, TheNewestMemberCarriesTheContentAndHandsItBack)
{
    QObject::connect(group, &ARTargetGroup::arTrackableFoundEvent, [&] { events << "group found"; });
    QObject::connect(group, &ARTargetGroup::arTrackableLostEvent, [&] { events << "group lost"; });
    QObject::connect(ARController::Instance(), &ARController::arTargetFound,
                     [&](auto* target) { events << target->TargetID(); });
    QObject::connect(stage.Get<TrackableSharedContent>("Aside"), &TrackableSharedContent::sharedContentRemovedEvent,
                     [&] { events << "removed"; });
    // Aside is not registered by hand, yet its event arrives; registering Below in addition must
    // not make its event come twice.
    ARController::Instance()->RegisterTrackableEventHandler(*below);

    below->TrackingFound();
    aside->TrackingFound();
    stage.Step();
    EXPECT_EQ(Carrier(), "Aside");
    // The content goes back to Below at once, without a step, and Aside's component reports its
    // removal.
    aside->TrackingLost();
    EXPECT_EQ(Carrier(), "Below");
    below->TrackingLost();

    // The group reports found for its first member and lost after its last, not for each one.
    EXPECT_THAT(events, ElementsAre("group found", "Below", "Aside", "removed", "group lost"));
    // The content was activated when it was first shown, and losing all members does not switch it
    // off.
    EXPECT_TRUE(stage.Object("Content")->IsActive());
    EXPECT_EQ(group->CurrentUsedTrackable(), nullptr);
}

TEST_F(TargetGroup, TheMemberSeenBestTakesTheContent)
{
    const ARController& ar = *ARController::Instance();
    // A target that is not tracked is rated -1.
    EXPECT_EQ(ar.GetTrackingRating(*below), -1);
    group->SetUseBestRatedTarget(true);
    below->TrackingFound();
    // Found last, Aside would win by default; with ratings its 0.75 loses to Below's 1.
    aside->TrackingFound();
    stage.Step();

    EXPECT_EQ(Carrier(), "Below");
    EXPECT_NEAR(ar.GetTrackingRating(*below), 1, 1e-3);
    EXPECT_NEAR(ar.GetTrackingRating(*aside), 0.75, 1e-3);

    // The content is a child of Below at this moment, so it has to leave before its parent is
    // destroyed. The pointer below must not be used afterwards.
    below->Object()->DestroyImmediate();
    stage.Step();
    EXPECT_EQ(Carrier(), "Aside");
}

} // namespace
