#pragma once

#include <QStringList>

#include <stdexcept>

namespace VONK::FileSync {

/// Whom a resource is meant for. The store keeps the number, the wire the text.
enum class PlatformType { Unset = 0, None = 1, Android = 2, iOS = 3 };

inline const QStringList PLATFORM_WIRE_TEXTS{"unset", "", "android", "ios"};

inline QString ToWireText(PlatformType platform)
{
    return PLATFORM_WIRE_TEXTS.value(int(platform));
}

inline PlatformType PlatformFromWireText(const QString& text)
{
    const qsizetype index = PLATFORM_WIRE_TEXTS.indexOf(text.toLower());
    if (index < 0)
        throw std::invalid_argument("Unknown platform");
    return PlatformType(index);
}

} // namespace VONK::FileSync
