#include "support/VirtualDisplay.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <optional>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("LC_ALL", "C.UTF-8");

    std::optional<Testing::VirtualDisplay> display;
    if (NEEDS_DISPLAY)
        display.emplace();
    else
        qputenv("QT_QUICK_BACKEND", "software");

    const QGuiApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(OZEL_VERSION);
    return RUN_ALL_TESTS();
}
