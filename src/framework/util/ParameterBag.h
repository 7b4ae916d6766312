#pragma once

#include <QPointer>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace VONK::Library::Utils {

/// Keys with values of any type, in the order of adding. Nothing is replaced or removed: keys may repeat, and a lookup
/// answers with the first. It can be read from and printed as a URL query.
///
/// A typed read converts between texts, numbers and bools, and from a QObject (by pointer or shared pointer) to any of
/// its bases. It throws std::invalid_argument for a value that is not of the type and cannot become it.
class ParameterBag {
public:
    using Entry = std::pair<QString, QVariant>;

    ParameterBag() = default;
    explicit ParameterBag(const QString& query);

    template <class T>
    void Add(const QString& key, const T& value)
    {
        _entries.emplace_back(key, Box(value));
    }

    int Count() const { return int(_entries.size()); }
    QStringList Keys() const;
    bool ContainsKey(const QString& key) const { return Find(key) != nullptr; }
    QVariant operator[](const QString& key) const;
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    /// Nothing for an absent key; T's default for a null value.
    template <class T>
    std::optional<T> TryGetValue(const QString& key) const
    {
        const QVariant* value = Find(key);
        return value ? std::optional(Unbox<T>(*value)) : std::nullopt;
    }

    template <class T>
    T GetValue(const QString& key) const
    {
        return TryGetValue<T>(key).value_or(T{});
    }

    /// The override also stands in for a stored 0, false or null.
    template <class T>
    T GetValue(const QString& key, const T& overrideDefaultValue) const
    {
        const T value = GetValue<T>(key);
        return value == T{} ? overrideDefaultValue : value;
    }

    template <class T>
    bool TryGetValue(const QString& key, T& value, const T& overrideDefaultValue = {}) const
    {
        value = GetValue(key, overrideDefaultValue);
        return ContainsKey(key);
    }

    template <class T>
    std::vector<T> GetValues(const QString& key) const
    {
        std::vector<T> values;
        for (const auto& [name, value] : _entries) {
            if (name == key)
                values.push_back(Unbox<T>(value));
        }
        return values;
    }

    QString ToString() const;

private:
    template <class T>
    static constexpr bool IS_SHARED_OBJECT = std::is_class_v<T>&& std::is_convertible_v<T, std::shared_ptr<QObject>>;

    template <class T>
    static QVariant Box(const T& value)
    {
        if constexpr (std::is_null_pointer_v<T>)
            return {};
        else if constexpr (std::is_convertible_v<T, const char*>)
            return QString::fromUtf8(value);
        else if constexpr (std::is_convertible_v<T, QObject*>)
            return QVariant::fromValue(QPointer<QObject>(value));
        else if constexpr (IS_SHARED_OBJECT<T>)
            return QVariant::fromValue(std::shared_ptr<QObject>(value));
        else
            return QVariant::fromValue(value);
    }

    template <class T>
    static T Unbox(const QVariant& value)
    {
        if (!value.isValid())
            return T{};
        if constexpr (std::is_convertible_v<T, QObject*>) {
            return Downcast<std::remove_pointer_t<T>>(Convert<QPointer<QObject>>(value).data());
        } else if constexpr (IS_SHARED_OBJECT<T>) {
            const auto object = Convert<std::shared_ptr<QObject>>(value);
            return T(object, Downcast<typename T::element_type>(object.get()));
        } else {
            return Convert<T>(value);
        }
    }

    template <class T>
    static T Convert(QVariant value)
    {
        const QMetaType type = QMetaType::fromType<T>();
        if (value.metaType() != type && (std::is_enum_v<T> || !value.convert(type)))
            FailToConvert(type);
        return *static_cast<const T*>(value.constData());
    }

    template <class T>
    static T* Downcast(QObject* object)
    {
        T* typed = dynamic_cast<T*>(object);
        if (object && !typed)
            FailToConvert(QMetaType::fromType<T*>());
        return typed;
    }

    [[noreturn]] static void FailToConvert(QMetaType type);
    const QVariant* Find(const QString& key) const;

    std::vector<Entry> _entries;
};

} // namespace VONK::Library::Utils
