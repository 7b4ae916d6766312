/*
 * Builds the services of a run, ties them to the frame loop and the device's signals, and takes
 * them down in order.
 */
#include "platform/Runtime.h"

#include "platform/Log.h"

namespace Platform {

// Members are built in the header's order: the preferences need the settings' folder, and the
// scenes need the engine and the window.
Runtime::Runtime(Device& device, const Clock& clock, Settings::Values settings)
    : _settings(std::move(settings)), _preferences(QDir(_settings.DataDir()).filePath("preferences.json")),
      _frameLoop(clock), _window(device), _scenes(_engine, *_window.Screen()), _input(_window)
{
    // The filter is a process-wide variable, so a new run resets what an earlier one left.
    Log::SetFilter(Log::Type::Log);
    _engine.addImportPath("qrc:/qt/qml");
    device.Attach(_window);

    connect(&_frameLoop, &FrameLoop::frameStarted, this, [this] {
        _scenes.RunOperations();
        _input.Dispatch();
    });
    connect(&_frameLoop, &FrameLoop::frameEnded, this, [this] { _preferences.SaveWhenDue(Time::Unscaled()); });
    connect(&device, &Device::pausedChanged, this, &Runtime::OnPaused);
    connect(&device, &Device::focusChanged, this, [this](bool focused) {
        _scenes.Broadcast([focused](Component& component) { component.OnApplicationFocus(focused); });
    });
}

Runtime::~Runtime()
{
    // The device outlives this object, so its signals are cut before anything is torn down.
    // Components hear of the quit while they still exist, and saving comes last to catch what they
    // write on their way out.
    Device::Current().disconnect(this);
    _frameLoop.Stop();
    _scenes.Broadcast([](Component& component) { component.OnApplicationQuit(); });
    _scenes.DestroyAll();
    _preferences.Save();
}

void Runtime::OnPaused(bool paused)
{
    if (paused)
        _input.CancelPointers();
    _scenes.Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });

    // A phone may end a paused app without another word.
    if (paused)
        _preferences.Save();
}

} // namespace Platform
