#pragma once

#include <QMetaEnum>
#include <QString>

#include <optional>

namespace Platform {

/// The name of a value of a Q_ENUM, as it is stored and shown; the number of a value that has none.
template <class Enum>
QString EnumName(Enum value)
{
    const char* name = QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value));
    return name ? QString::fromLatin1(name) : QString::number(static_cast<int>(value));
}

/// The value of a Q_ENUM that has exactly this name.
template <class Enum>
std::optional<Enum> ParseEnum(const QString& name)
{
    const QMetaEnum values = QMetaEnum::fromType<Enum>();
    for (int i = 0; i < values.keyCount(); ++i) {
        if (name == QLatin1String(values.key(i)))
            return static_cast<Enum>(values.value(i));
    }
    return std::nullopt;
}

} // namespace Platform
