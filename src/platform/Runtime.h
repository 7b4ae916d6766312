#pragma once

#include "platform/RunState.h"
#include "platform/device/Device.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Input.h"
#include "platform/ui/Window.h"

#include <QQmlEngine>

namespace Platform {

/// One run of the app, from start to quit: it owns the services and connects them. The device and the clock come from
/// outside, and are what tells a test from the real thing.
class Runtime : public QObject {
public:
    Runtime(Device& device, const Clock& clock, Settings::Values settings);
    ~Runtime() override;

    Window& MainWindow() { return _window; }
    QQmlEngine& Engine() { return _engine; }

private:
    void OnPaused(bool paused);

    Settings _settings;
    Preferences _preferences;
    FrameLoop _frameLoop;
    QQmlEngine _engine;
    RunState _runState;
    Window _window;
    SceneManager _scenes;
    Input _input;
};

} // namespace Platform
