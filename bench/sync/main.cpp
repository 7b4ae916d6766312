/*
 * Runs one synchronisation from the command line: an integrity check of the storage folder, then
 * the transfer from the server path. A frame loop runs meanwhile on the thread that waits for the
 * coroutine. The exit code is 0 on success, 1 for an exception and 2 for wrong arguments.
 */
#include "platform/scene/FrameLoop.h"
#include "sync/syncer/FileSyncer.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <iostream>

namespace {

/// The lowest rate that the app runs at, so that a wait for a frame would show.
constexpr int FRAME_RATE = 30;

// Takes its parameters by value, so that they live in the coroutine across each co_await.
QCoro::Task<int> Synchronize(QUrl server, QByteArray key, QString serverPath, QString storageRoot)
{
    try {
        VONK::FileSync::FileSyncer syncer(storageRoot, server, key);
        co_await syncer.CheckIntegrity();
        co_await syncer.SynchronizeAsync(serverPath);
        co_return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        co_return 1;
    }
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // Insists on whole pairs of hex digits, because fromHex silently skips invalid characters.
    if (arguments.size() != 5 || !QRegularExpression("^([[:xdigit:]]{2})+$").match(arguments[2]).hasMatch()) {
        std::cerr << "Usage: bench-sync URL KEY_HEX SERVER_PATH STORAGE_ROOT\n";
        return 2;
    }

    const Platform::SystemClock clock;
    Platform::FrameLoop frameLoop(clock);
    frameLoop.SetTargetFrameRate(FRAME_RATE);
    frameLoop.Start();
    return QCoro::waitFor(
        Synchronize(arguments[1], QByteArray::fromHex(arguments[2].toLatin1()), arguments[3], arguments[4]));
}
