/*
 * Runs the AR controller in a loaded scene whose camera shows pictures chosen by the test. SetUp
 * installs the camera, loads the scene, waits for initialization and turns tracking on. From then
 * on the controller's signals become lines such as "found p1" in one shared list, and finished
 * loads raise a counter. The helpers write pages and data sets into a temporary folder, then step
 * the stage until the list or the counter shows the awaited result.
 */
#pragma once

#include "ar/ARController.h"
#include "platform/storage/Files.h"
#include "platform/vision/camera/PictureCamera.h"
#include "platform/vision/scene/VisionApplication.h"
#include "support/PrintedPages.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

/// The real plug-in and engine, in front of a camera that sees what the test holds up.
class ARTest : public testing::Test {
protected:
    using ARController = VONK::AR::ARController;
    using TrackableEventHandler = VONK::AR::TrackableEventHandler;

    void SetUp() override
    {
        auto source = std::make_unique<Vision::PictureCamera>(Testing::Photograph({}));
        // Taken before the move: ownership goes to the VisionApplication, and this borrowed
        // pointer holds only while that keeps the camera.
        camera = source.get();
        Vision::VisionApplication::Instance().UseCamera(std::move(source));
        // The marker component stays unused until a test passes it to SetContentRootTemplate. Its
        // plane is 0.6 by 0.4 around (0.5, 0.6), so it spans x 0.2 to 0.8 and y 0.4 to 0.8.
        scene = stage.Load(R"(import Ozel.AR; import Ozel.Vision
            ARView {
                property Component marker: SceneObject {
                    objectName: "Root"
                    Transform3D { localEulerAngles: Qt.vector3d(90, 0, 0) }
                    SceneObject {
                        id: plane
                        objectName: "Marker"
                        property int taps
                        Transform3D { localPosition: Qt.vector3d(0.5, 0.6, 0) }
                        ProjectedPlane { size: Qt.size(0.6, 0.4) }
                        Button { onClicked: plane.taps++ }
                        Rectangle { anchors.fill: parent; color: "#0000ff" }
                        Rectangle { width: parent.width / 2; height: parent.height / 2; color: "#ff0000" }
                    }
                }
            })");
        ar = ARController::Instance();
        ASSERT_TRUE(stage.StepUntil([&] { return ar->IsInitialized(); }));
        ar->EnableTracking();

        // A new target reports itself lost once, which is of no interest here.
        QObject::connect(ar, &ARController::arTargetFound, [this](auto* target) { Note("found", *target); });
        // A loss is noted only if the list still holds the matching found line. Tests that reset
        // the list and expect a loss must therefore put that line back.
        QObject::connect(ar, &ARController::arTargetLost, [this](auto* target) {
            if (events.contains("found " + target->TargetID()))
                Note("lost", *target);
        });
        QObject::connect(ar, &ARController::arTargetsLoadedComplete, [this] { ++completions; });
    }

    void Note(const QString& what, const TrackableEventHandler& target) { events << what + ' ' + target.TargetID(); }

    QString Path(const QString& name) const { return folder.filePath(name); }

    void Write(const QString& name, const QByteArray& content) { Platform::WriteFileAtomically(Path(name), content); }

    void WritePage(const QString& name, int seed)
    {
        // QImage::save does not create missing folders.
        QDir().mkpath(QFileInfo(Path(name)).path());
        Testing::PrintedPage(seed).save(Path(name));
    }

    void Load(const QString& name, bool async = true)
    {
        // Compared with the count from before the call, so earlier loads don't matter. A
        // synchronous load must have completed by the time LoadDataSet returns. A failed assertion
        // leaves only this helper, not the calling test.
        const int before = completions;
        ar->LoadDataSet(Path(name), async);
        ASSERT_TRUE(async ? stage.StepUntil([&] { return completions > before; }) : completions > before);
    }

    void HoldUp(int seed)
    {
        camera->SetPicture(Testing::Photograph({{Testing::PrintedPage(seed), Testing::TiltedCorners()}}));
    }

    // Looks at the last entry alone: an event followed by another one is missed, and one already
    // at the end succeeds.
    [[nodiscard]] bool Await(const QString& event)
    {
        return stage.StepUntil([&] { return events.endsWith(event); }, 60);
    }

    QStringList TargetIds() const
    {
        QStringList ids;
        for (const TrackableEventHandler* handler : ar->GetAllTrackableEventHandlers())
            ids << handler->TargetID();
        return ids;
    }

    QStringList events;
    int completions = 0;
    // Members are destroyed in reverse order, so the files outlast the stage.
    QTemporaryDir folder;
    Testing::Stage stage;
    Platform::SceneObject* scene = nullptr;
    ARController* ar = nullptr;
    Vision::PictureCamera* camera = nullptr;
};
