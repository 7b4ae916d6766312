/*
 * Parses the command line, then sets up the application, device and runtime, starts the app and
 * hands control to Qt's event loop. A usage mistake ends the process with EXIT_USAGE before any
 * window exists.
 */
#include "app/scenes/App.h"
#include "platform/Runtime.h"
#include "platform/device/CommandLine.h"
#include "platform/device/DesktopDevice.h"

#include <QGuiApplication>

#include <iostream>

using namespace Platform;

namespace {

constexpr int EXIT_USAGE = 2;

// Under an application object of its own, so that --help and a mistake need no display.
CommandLine ReadCommandLine(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    CommandLine commandLine = CommandLine::Parse(QCoreApplication::arguments());
    OZEL::CheckSettings(commandLine.settings.file);
    // mkpath also succeeds for a folder that already exists, so only a real failure throws.
    if (!QDir().mkpath(commandLine.settings.dataDir))
        throw UsageError("Data folder " + commandLine.settings.dataDir + " cannot be created.");
    return commandLine;
}

void NameApplication()
{
    QCoreApplication::setApplicationName("ozel");
    QCoreApplication::setApplicationVersion(OZEL_VERSION);
}

} // namespace

int main(int argc, char** argv)
{
    CommandLine commandLine;
    try {
        NameApplication();
        commandLine = ReadCommandLine(argc, argv);
    } catch (const UsageError& error) {
        std::cerr << "ozel: " << error.what() << '\n';
        return EXIT_USAGE;
    }

    DesktopDevice::PrepareProcess();
    // The application object in ReadCommandLine is gone by now; Qt allows only one at a time.
    const QGuiApplication application(argc, argv);
    NameApplication();

    DesktopDevice device(commandLine.screenSize, commandLine.dpi);
    // Device and clock are declared before the runtime that is built on them, so they are
    // destroyed after it.
    const SystemClock clock;
    Runtime runtime(device, clock, std::move(commandLine.settings));
    runtime.MainWindow().setTitle("OZEL");
    runtime.MainWindow().show();

    OZEL::StartApp();
    FrameLoop::Current().Start();
    return QGuiApplication::exec();
}
