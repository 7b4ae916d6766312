#pragma once

#include "platform/Runtime.h"
#include "platform/device/SettableDevice.h"
#include "support/LogRecorder.h"
#include "support/Printers.h"

#include <QTemporaryDir>

namespace Testing {

struct ScreenFormat {
    const char* name;
    QSize size;
    double dpi;
};

inline constexpr ScreenFormat PHONE{"phone", {400, 840}, 160};
/// A phone as it is sold: a UI unit is 2.625 of its pixels.
inline constexpr ScreenFormat DENSE_PHONE{"dense", {1080, 2340}, 420};
inline constexpr ScreenFormat TABLET{"tablet", {800, 1280}, 160};

inline void PrintTo(const ScreenFormat& format, std::ostream* out)
{
    *out << format.name;
}

struct StageOptions {
    ScreenFormat screen = PHONE;
    Platform::Json settings = Platform::Json::object();
    QString camera;
    /// Each screenshot is taken in landscape too.
    bool turns = true;
};

/// A run of the real platform on a settable device and a stepped clock, with an empty data folder. Any QML warning
/// fails the test. A Reader acts on it.
class Stage {
public:
    static constexpr double FRAME = 1.0 / 60;

    explicit Stage(StageOptions options = {});
    virtual ~Stage();

    /// Adds QML text as a scene and runs its first frame. QtQuick and Ozel.Platform are imported already. The root is
    /// made to fill the screen.
    Platform::SceneObject* Load(const QByteArray& qml);
    /// Only adds it to the scenes of the build.
    void Register(const QString& name, const QByteArray& qml);

    /// Quits the app and starts it with the same data folder, the current `options`, and no scenes.
    void Restart();

    void Step(int frames = 1, double frameSeconds = FRAME);
    /// As fast as the machine can. Long spans are stepped in longer frames.
    void Advance(double seconds);

    /// Steps until the condition holds; false when it has not in time. After the first seconds the clock keeps pace
    /// with real time, so that a server or a worker has its chance before the app's time-outs.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double timeoutSeconds = 30);

    /// Steps until the task has ended, and answers its result or throws its failure.
    template <class T>
    T Await(QCoro::Task<T> task)
    {
        if (!StepUntil([&] { return task.isReady(); }))
            throw std::runtime_error("The task did not end");
        return task.operator co_await().await_resume();
    }

    /// The first object with this objectName, active or not; throws when there is none. "A/B" is a B somewhere in an A.
    Platform::SceneObject* Object(const QString& path) const;

    /// The first component of a type on or below that object, or anywhere; throws when there is none.
    template <class T>
    T* Get(const QString& path = {}) const
    {
        T* component =
            (path.isEmpty() ? Screen() : Object(path))->GetComponentInChildren<T>(Platform::Inactive::Include);
        if (!component)
            throw std::runtime_error(std::string("No ") + typeid(T).name() + " in '" + path.toStdString() + "'");
        return component;
    }

    /// All items that a path of objectNames matches, in the order of drawing.
    QList<QQuickItem*> Items(const QString& path) const;

    /// Draws the screen and saves it as screenshots/<name>-<screen>.png in the build folder. With `options.turns`,
    /// the screen is then turned for a moment, and screenshots/<name>-<screen>-landscape.png shows what it shows there.
    QImage Screenshot(const QString& name);

    Platform::Window& Window() const { return _runtime->MainWindow(); }
    Platform::SceneObject* Screen() const { return Window().Screen(); }
    QQmlEngine& Engine() const { return _runtime->Engine(); }
    QString DataDir() const { return _folder.filePath("data"); }

    StageOptions options;
    LogRecorder log;
    Platform::SteppedClock clock;
    Platform::SettableDevice device;

protected:
    /// A screen is not turned under a finger that is still down.
    virtual bool HoldsAPointer() const { return false; }
    /// Ends the run; for a subclass whose own members the app uses.
    void Quit() { _runtime.reset(); }

private:
    void Launch();

    QTemporaryDir _folder;
    std::unique_ptr<Platform::Runtime> _runtime;
    int _sceneCount = 0;
};

} // namespace Testing
