#pragma once

#include <QMetaEnum>
#include <QRandomGenerator>

// Both work on enumerations declared with Q_ENUM.

namespace VONK::Library::Extensions::EnumExtensions {

/// The text of a `Q_CLASSINFO("Colour.Red", "Rot")` beside the enumeration, or else the value's name. Flags are named
/// one by one, and a value without a name by its number.
template <class Enum>
QString GetDescription(Enum value)
{
    const QMetaEnum values = QMetaEnum::fromType<Enum>();
    const int number = static_cast<int>(value);
    const QByteArray name = values.isFlag() ? values.valueToKeys(number) : QByteArray(values.valueToKey(number));
    if (name.isEmpty())
        return QString::number(number);

    const QMetaObject* scope = values.enclosingMetaObject();
    const int description = scope->indexOfClassInfo(QByteArray(values.enumName()) + '.' + name);
    return description < 0 ? QString::fromLatin1(name).replace('|', ", ")
                           : QString::fromUtf8(scope->classInfo(description).value());
}

} // namespace VONK::Library::Extensions::EnumExtensions

namespace VONK::Library::Utils::EnumUtil {

template <class Enum>
Enum RandomEnumValue()
{
    const QMetaEnum values = QMetaEnum::fromType<Enum>();
    return static_cast<Enum>(values.value(QRandomGenerator::global()->bounded(values.keyCount())));
}

} // namespace VONK::Library::Utils::EnumUtil
