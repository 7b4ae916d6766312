/*
 * Turns scene objects by simulated touches, spinners and normalizers, and checks the rotations and
 * focus notes that follow. The fixture loads a camera ahead of the objects under test; a test then
 * drags or sets properties, lets frames pass and reads the transforms back. Glides, spins and
 * focus changes show up in frames, so the place of Step and Advance between an action and its
 * check matters.
 */
#include "WidgetTest.h"
#include "widgets/motion/DragRotationObject.h"
#include "widgets/motion/LookAtFocusHandler.h"

#include <cmath>
#include <numbers>

using namespace Testing;
using namespace Platform;
using VONK::Library::Utils::LookAtFocusHandler;
using VONK::Utils::DragRotationObject;

namespace {

/// A camera at the origin, looking along z at whatever the scene puts in front of it.
struct Motion : WidgetTest {
    // The camera's object gets no objectName, which is why the focus test can reach its transform
    // under the empty name.
    void LoadSpace(const QByteArray& objects) { LoadBare("SceneObject { SceneCamera {} Transform3D {} }\n" + objects); }

    Transform3D* Transform(const QString& name) const { return stage.Get<Transform3D>(name); }
    // The scalar part of a unit quaternion is the cosine of half the angle, so a scalar of 0.5
    // gives 2 * 60 = 120 degrees. The absolute value treats q and -q as the one rotation they are,
    // and the cap at 1 keeps a rounding excess from turning acos into NaN. Results lie between 0
    // and 180.
    static double Degrees(const QQuaternion& turn)
    {
        return 2 * std::acos(std::min(1.0F, std::abs(turn.scalar()))) * 180 / std::numbers::pi;
    }
};

/// A cube of size 1 at distance 5, which the whole screen drags.
const QByteArray CUBE = R"(SceneObject { objectName: "Cube"; anchors.fill: parent
                               Transform3D { localPosition: Qt.vector3d(0, 0, 5) }
                               DragRotationObject { id: rotation; %1 } })";

} // namespace

TEST_F(Motion, AFlickKeepsTheObjectTurningALittleSlowerEachFrame)
{
    // The replacement works on a copy, so the shared template keeps its %1 for the other tests.
    LoadSpace(QByteArray(CUBE).replace("%1", ""));
    Transform3D* cube = Transform("Cube");
    reader.DragFrom({100, 400}, {200, 0}, 0.1);
    EXPECT_TRUE(stage.Get<DragRotationObject>()->IsSlowingDown());
    // Dragged sideways, it turns about its upright axis.
    QVector3D axis;
    float angle = 0;
    cube->Rotation().getAxisAndAngle(&axis, &angle);
    EXPECT_GT(angle, 10);
    // The sign of the axis depends on the direction of the drag; only its being upright matters.
    EXPECT_NEAR(std::abs(axis.y()), 1, 1e-3);

    std::vector<double> steps;
    for (int frame = 0; frame < 4; ++frame) {
        const QQuaternion before = cube->Rotation();
        stage.Step();
        // Multiplying by the inverse of the earlier rotation leaves the turn of this one frame.
        // Steps of 10, 9 and 8.1 degrees would give the expected ratio of 0.9.
        steps.push_back(Degrees(cube->Rotation() * before.inverted()));
    }
    for (size_t i = 1; i < steps.size(); ++i)
        EXPECT_NEAR(steps[i] / steps[i - 1], 0.9, 0.01);
    stage.Advance(10);
    EXPECT_FALSE(stage.Get<DragRotationObject>()->IsSlowingDown());
}

TEST_F(Motion, ReleaseAndTouchDecideWhetherTheObjectTurnsOn)
{
    // At strength 1 nothing is left of the flick after release; at strength 0, further down, it
    // loses nothing and still turns after 10 seconds until a touch stops it.
    LoadSpace(QByteArray(CUBE).replace("%1", "decelarationStrength: 1"));
    reader.DragFrom({100, 400}, {200, 0}, 0.1);
    EXPECT_FALSE(stage.Get<DragRotationObject>()->IsSlowingDown());

    stage.Get<DragRotationObject>()->setProperty("decelarationStrength", 0);
    reader.DragFrom({100, 400}, {200, 0}, 0.1);
    stage.Advance(10);
    EXPECT_TRUE(stage.Get<DragRotationObject>()->IsSlowingDown());
    reader.Press({200, 200});
    EXPECT_FALSE(stage.Get<DragRotationObject>()->IsSlowingDown());
    reader.Release();

    // A finger that rests before it lifts leaves the object where it is.
    stage.Get<DragRotationObject>()->setProperty("decelarationStrength", 0.1);
    // The strength is back at 0.1, a value that allows a glide, so the three idle frames before
    // the release are what prevents it here.
    reader.Press({100, 400});
    for (int x = 110; x <= 300; x += 10)
        reader.MoveTo({double(x), 400});
    stage.Step(3);
    reader.Release();
    EXPECT_FALSE(stage.Get<DragRotationObject>()->IsSlowingDown());
}

TEST_F(Motion, OnTheYAxisTheObjectOnlyEverTurnsUpright)
{
    LoadSpace(QByteArray(CUBE).replace("%1", "mode: DragRotationObject.YAxis; decelarationStrength: 1"));
    // Each drag has a vertical part, the last one nothing else. Any tilt from them would move the
    // rotated up vector away from (0, 1, 0).
    for (const QPointF by : {QPointF(150, 120), QPointF(-60, -200), QPointF(0, 150)})
        reader.DragFrom({200, 400}, by, 0.3);
    const QVector3D up = Transform("Cube")->Rotation().rotatedVector({0, 1, 0});
    EXPECT_NEAR(up.y(), 1, 1e-4);
    // A cube that had not turned at all would pass the check above as well.
    EXPECT_GT(Degrees(Transform("Cube")->Rotation()), 5);
}

TEST_F(Motion, ASpinnerShowsItsAnglesInSteps)
{
    LoadSpace(R"(SceneObject { objectName: "Stepped"; Transform3D {}
                     Spinner { isSpinning: true; degreesPerAxisPerSecond: Qt.vector3d(0, 90, 0); stepSizePerAxis: Qt.vector3d(0, 45, 0) } }
                 SceneObject { objectName: "Smooth"; Transform3D {}
                     Spinner { isSpinning: true; degreesPerAxisPerSecond: Qt.vector3d(0, 90, 0) } })");
    const auto yaw = [&](const char* name) { return std::lround(Transform(name)->LocalEulerAngles().y()); };
    // At 90 degrees a second the spinner reaches 45 after 0.5 s. The first reading, at about 0.26
    // s, stands near 23.4 degrees, already past half a step, and still has to show 0: angles are
    // cut down to the step, not rounded to the nearest.
    const std::pair<double, long> steps[] = {{0.25, 0}, {0.5, 45}, {1, 90}, {1.5, 135}};
    double elapsed = 0;
    for (const auto& [time, expected] : steps) {
        // Aims at 0.01 s past each listed time, so that a reading never falls just short of a
        // step. Elapsed includes that margin, which keeps it from adding up.
        stage.Advance(time - elapsed + 0.01);
        elapsed = time + 0.01;
        EXPECT_EQ(yaw("Stepped"), expected) << time;
    }
    EXPECT_NEAR(yaw("Smooth"), 136, 2);
}

TEST_F(Motion, TheCameraFocusesOnWhatLiesInItsNarrowingCone)
{
    // Places a point on the ground plane, with the angle measured from the z axis towards x: 0
    // degrees at distance 1 is (0, 0, 1).
    const auto at = [](double degrees, double distance) {
        const double radians = degrees * std::numbers::pi / 180;
        return QString("Qt.vector3d(%1, 0, %2)").arg(distance * std::sin(radians)).arg(distance * std::cos(radians));
    };
    LoadSpace(QString(R"(
        SceneObject { objectName: "Ahead"; Transform3D { id: ahead; localPosition: %1 } }
        SceneObject { objectName: "Wide"; Transform3D { id: wide; localPosition: %2 } }
        SceneObject { objectName: "WideButNear"; Transform3D { id: near; localPosition: %3 } }
        SceneObject { objectName: "Far"; Transform3D { id: far; localPosition: %4 } }
        SceneObject { LookAtFocusHandler { minFocusDistance: 3; targetTransforms: [ahead, wide, near, far]
            onFocusFound: (handler, target) => note("+" + target.object.objectName)
            onFocusLost: (handler, target) => note("-" + (target ? target.object.objectName : "")) } })")
                  .arg(at(0, 1), at(40, 1), at(40, 0.5), at(0, 3.5))
                  .toUtf8());
    auto* focus = stage.Get<LookAtFocusHandler>();
    // Loading already reports a lost focus without a target, hence the bare minus sign.
    EXPECT_EQ(Heard(), "-");
    stage.Step();
    EXPECT_EQ(Heard(), "");

    focus->setProperty("checkFocus", true);
    stage.Step();
    // At 40 degrees the target at distance 1 is outside the cone and the one at 0.5 inside it. The
    // fourth lies straight ahead, but its 3.5 exceeds the limit of 3.
    EXPECT_EQ(Heard(), "+Ahead +WideButNear");
    EXPECT_TRUE(focus->IsFocused());
    // The last one found and the best rated one differ: the rating goes by the angle, and 0
    // degrees beats 40.
    EXPECT_EQ(focus->LastFocusedObject()->objectName(), "WideButNear");
    EXPECT_EQ(focus->BestRatedFocusedObject()->objectName(), "Ahead");
    // The rating falls evenly from straight ahead to the side: (90 - 40) / 90. It is available for
    // a target that is not in focus, too.
    EXPECT_NEAR(focus->GetFocusRating(*Transform("Wide")), 50.0 / 90, 1e-4);

    // The camera turns to the right, and sees only what lies there.
    Transform("")->SetLocalEulerAngles({0, 40, 0});
    stage.Step();
    // Turned by 40 degrees, the camera has Wide straight ahead and Ahead 40 degrees off.
    // WideButNear stays in focus and so causes no note.
    EXPECT_EQ(Heard(), "-Ahead +Wide");
}

TEST_F(Motion, ChildrenKeepTheirOwnScaleAndRotation)
{
    LoadSpace(R"(SceneObject { Transform3D { localScale: Qt.vector3d(2, 2, 2); localEulerAngles: Qt.vector3d(0, 30, 0) }
                     SceneObject { objectName: "Sized"; Transform3D {} ScaleNormalizer {} }
                     SceneObject { objectName: "Upright"; Transform3D {} RotationNormalizer {} }
                     SceneObject { objectName: "Countered"; Transform3D {}
                         RotationNormalizer { useWorldSpace: false; continuousUpdate: false } } })");
    // Half the size cancels the parent's doubled scale.
    EXPECT_NEAR((Transform("Sized")->LocalScale() - QVector3D(0.5, 0.5, 0.5)).length(), 0, 1e-5);
    // Rotation is read in world space here, where the parent's 30 degrees must not show; the last
    // check reads the local angle that counters them.
    EXPECT_NEAR((Transform("Upright")->Rotation().rotatedVector({0, 0, 1}) - QVector3D(0, 0, 1)).length(), 0, 1e-5);
    EXPECT_NEAR(Transform("Countered")->LocalEulerAngles().y(), -30, 1e-3);
}

TEST_F(Motion, AFixedAxisIsLeftOutOfTheAngle)
{
    // Seen from the camera, (0, 5, 1) is about 79 degrees above the line of sight. Without its y
    // part it is (0, 0, 1), straight ahead.
    LoadSpace(R"(SceneObject { objectName: "Above"; Transform3D { id: above; localPosition: Qt.vector3d(0, 5, 1) } }
                 SceneObject { LookAtFocusHandler { checkFocus: true; targetTransforms: [above] } }
                 SceneObject { LookAtFocusHandler { checkFocus: true; targetTransforms: [above]
                     fixedFocusAxis: LookAtFocusHandler.Y } })");
    const auto handlers = root->GetComponentsInChildren<LookAtFocusHandler>();
    ASSERT_EQ(handlers.size(), 2);
    EXPECT_FALSE(handlers[0]->IsFocused());
    EXPECT_TRUE(handlers[1]->IsFocused());
}
