/*
 * Runs the platform in a real window and moves its clock frame by frame. Launch builds the runtime
 * and waits for the window, and Load turns QML text into a registered scene file and loads it.
 * Advance, StepUntil and Screenshot all move time through Step. Items searches the item tree by
 * object name, and Object picks from what it finds.
 */
#include "support/Stage.h"

#include "platform/storage/Files.h"
#include "platform/ui/Layout.h"
#include "support/Paths.h"

#include <QDeadlineTimer>
#include <QtTest/QtTest>

#include <gtest/gtest.h>

using namespace Platform;

namespace Testing {

namespace {

// Goes depth first and searches below a match too, so nested items of the same name are all found.
// For "A/B" with one A inside another, the same B is reached twice; the check on `found` keeps it
// once.
void CollectNamed(const QQuickItem& item, const QString& name, QList<QQuickItem*>& found)
{
    for (QQuickItem* child : item.childItems()) {
        if (child->objectName() == name && !found.contains(child))
            found.append(child);
        CollectNamed(*child, name, found);
    }
}

// What the renderer would do before each picture, whether or not it gets to draw this frame.
void Polish(QQuickItem& item)
{
    // A hidden item ends the walk for everything below it.
    if (!item.isVisible())
        return;
    for (QQuickItem* child : item.childItems())
        Polish(*child);
    item.ensurePolished();
}

} // namespace

// The device reads `options`, not the moved-from parameter, which relies on `options` being
// declared before `device`.
Stage::Stage(StageOptions stageOptions)
    : options(std::move(stageOptions)), device(options.screen.size, options.screen.dpi)
{
    Launch();
}

// Members go in reverse order of declaration, so the runtime ends before the data folder, the
// device and the clock it was given.
Stage::~Stage() = default;

void Stage::Launch()
{
    QDir().mkpath(DataDir());
    _runtime = std::make_unique<Runtime>(device, clock,
                                         Settings::Values{options.settings, DataDir(), options.camera, "1.0.0"});

    Engine().setOutputWarningsToStandardError(false);
    // Reported as a non-fatal failure: the test runs on and can collect several warnings.
    QObject::connect(&Engine(), &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings)
            ADD_FAILURE() << "QML warning: " << warning.toString().toStdString();
    });

    Window().show();
    Window().requestActivate();
    if (!QTest::qWaitForWindowActive(&Window(), 60000))
        throw std::runtime_error("The window did not open");
}

void Stage::Restart()
{
    // The old runtime has to go first. The assignment in Launch would otherwise construct the new
    // one while the old one is still alive.
    Quit();
    device.SetPaused(false);
    device.Requests() = {};
    Launch();
}

void Stage::Register(const QString& name, const QByteArray& qml)
{
    const QString file = _folder.filePath("scenes/" + name + ".qml");
    // The imports share a line with the start of the text, so line numbers in QML messages match
    // the text as the test wrote it.
    WriteFileAtomically(file, "import QtQuick; import Ozel.Platform; " + qml);
    SceneManager::Current().Register(name, QUrl::fromLocalFile(file));
}

SceneObject* Stage::Load(const QByteArray& qml)
{
    // The counter also runs on across Restart, so two calls of Load never share a name or a file.
    const QString name = "scene" + QString::number(++_sceneCount);
    Register(name, qml);
    SceneManager::Current().Load(name, LoadMode::Additive);
    Step();
    if (SceneObject* root = SceneManager::Current().SceneRoot(name))
        return root;
    throw std::runtime_error("The scene did not load");
}

void Stage::Step(int frames, double frameSeconds)
{
    for (int i = 0; i < frames; ++i) {
        QCoreApplication::processEvents();
        // processEvents leaves objects marked by deleteLater alone when no event loop runs around
        // it, so they are deleted here, before the frame.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The clock moves before the frame loop, so the frame already sees the new time.
        clock.Advance(frameSeconds);
        FrameLoop::Current().Step();
        Polish(*Screen());
    }
}

void Stage::Advance(double seconds)
{
    // Rounds the number of frames up and then shortens each to hit the span exactly: 0.04 s
    // becomes 3 frames of 0.0133 s, and 7 s becomes 70 of 0.1 s. The tolerance keeps a rounding
    // error from adding a frame. Zero seconds step nothing, and the max avoids dividing by zero.
    const int frames = int(std::ceil(seconds / (seconds > 5 ? 0.1 : FRAME) - Time::TOLERANCE));
    Step(frames, seconds / std::max(frames, 1));
}

bool Stage::StepUntil(const std::function<bool()>& condition, double timeoutSeconds)
{
    constexpr int FAST_FRAMES = 120;
    // The limit counts frames, not real time: 5 s are about 300 frames, of which the first 120 run
    // without a pause. The condition is checked before each frame and once more after the last.
    const int lastFrame = int(timeoutSeconds / FRAME);
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= lastFrame)
            return false;
        QEventLoop pause;
        QTimer::singleShot(frame < FAST_FRAMES ? 0 : 16, Qt::PreciseTimer, &pause, &QEventLoop::quit);
        pause.exec();
        Step();
    }
    return true;
}

QList<QQuickItem*> Stage::Items(const QString& path) const
{
    // Each name replaces the set with its matches at any depth below the previous ones. An empty
    // path counts as one empty name and so matches items without an objectName.
    QList<QQuickItem*> found{Screen()};
    for (const QString& name : path.split('/')) {
        for (const QQuickItem* item : std::exchange(found, {}))
            CollectNamed(*item, name, found);
    }
    return found;
}

SceneObject* Stage::Object(const QString& path) const
{
    for (QQuickItem* item : Items(path)) {
        if (auto* object = qobject_cast<SceneObject*>(item))
            return object;
    }
    throw std::runtime_error("No object '" + path.toStdString() + "'");
}

QImage Stage::Screenshot(const QString& name)
{
    const QImage picture = Window().grabWindow();
    QDir().mkpath(BuildPath("screenshots"));
    const QString path = BuildPath(QString("screenshots/%1-%2").arg(name, options.screen.name));
    EXPECT_TRUE(picture.save(path + ".png"));
    if (options.turns && device.ScreenSize().height() > device.ScreenSize().width() && !HoldsAPointer()) {
        // Long enough for the layout to follow, too short for a time-out or an animation to matter.
        constexpr int FRAMES_TO_SETTLE = 3;
        const QSize upright = device.ScreenSize();
        // Waits for the window's orientation rather than its exact size. A phone of 400 x 840 goes
        // to 840 x 400 and back, so later steps find the device as it was.
        const auto turnTo = [&](QSize size) {
            device.SetScreenSize(size);
            // The window system takes its time to follow.
            EXPECT_TRUE(
                StepUntil([&] { return (Window().width() > Window().height()) == (size.width() > size.height()); }, 5));
            Step(FRAMES_TO_SETTLE);
        };
        turnTo(upright.transposed());
        EXPECT_TRUE(Window().grabWindow().save(path + "-landscape.png"));
        turnTo(upright);
    }
    // The upright picture; the landscape one exists only as a file.
    return picture;
}

} // namespace Testing
