#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace VONK::Library::SmartStreamingLoader {
Q_NAMESPACE
QML_NAMED_ELEMENT(SmartStreaming)

enum class CacheMode {
    RamPool = 0,    ///< decoded content stays in memory only
    Persistent = 1, ///< every body is kept as a file too, across runs of the app
};
Q_ENUM_NS(CacheMode)

} // namespace VONK::Library::SmartStreamingLoader
