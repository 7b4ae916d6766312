/*
 * Replaces placeholders in the texts of an object's direct children with values of the running app
 * and device. Start() does this once, so a text set later keeps its placeholders unless it goes
 * through Filled() itself.
 */
#include "widgets/helpers/AppVersionSetter.h"

#include "platform/device/Device.h"
#include "platform/ui/Label.h"

#include <QCoreApplication>
#include <QSysInfo>

using namespace Platform;

namespace VONK::Library::Utils {

namespace {

QString PlatformName(OperatingSystem system)
{
    switch (system) {
    case OperatingSystem::Android:
        return "Android";
    case OperatingSystem::iOS:
        return "iOS";
    case OperatingSystem::Desktop:
        break;
    }
    // On the desktop the name comes from Qt, such as "windows".
    return QSysInfo::productType();
}

QString Architecture(const DeviceTraits& device)
{
    switch (device.system) {
    case OperatingSystem::Android:
        return QSysInfo::currentCpuArchitecture();
    case OperatingSystem::iOS:
        return "Unknown";
    case OperatingSystem::Desktop:
        break;
    }
    return device.systemName.contains("64") ? "x64" : "x86";
}

} // namespace

QString AppVersionSetter::Filled(QString text)
{
    const DeviceTraits& device = Device::Current().Traits();
    // Kept in a variable because the bits are read from it too: "arm64" gives 64 and "arm" gives
    // 32.
    const QString architecture = Architecture(device);
    return text.replace("#VERSION#", QCoreApplication::applicationVersion())
        .replace("#PLATFORM#", PlatformName(device.system))
        .replace("#OS#", device.systemName)
        .replace("#ARCHITECTURE#", architecture)
        .replace("#BITS#", architecture.contains("64") ? "64" : "32")
        .replace("#ENGINE#", qVersion());
}

void AppVersionSetter::Start()
{
    for (QQuickItem* item : Object()->childItems()) {
        // Plain QML texts are matched by class name, since Qt keeps their C++ class private.
        if (item->inherits("QQuickText") || qobject_cast<Label*>(item))
            item->setProperty("text", Filled(item->property("text").toString()));
    }
}

} // namespace VONK::Library::Utils
