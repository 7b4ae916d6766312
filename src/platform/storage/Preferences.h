#pragma once

#include "platform/Service.h"

#include <QString>

#include <map>
#include <optional>
#include <variant>

namespace Platform {

/// The reader's small persistent values, in one file that is only ever replaced as a whole.
///
/// Changes reach the disk at Save(), at pause and quit, and by themselves within half a second, always between frames:
/// values that are set together are stored together. A value asked for as another type counts as absent.
class Preferences : public Service<Preferences> {
public:
    /// A file that cannot be understood is set aside.
    explicit Preferences(QString path);

    bool HasKey(const QString& key) const { return _values.contains(key); }
    QString GetString(const QString& key, const QString& fallback = {}) const { return Get(key, fallback); }
    int GetInt(const QString& key, int fallback = 0) const { return Get(key, fallback); }
    double GetFloat(const QString& key, double fallback = 0) const { return Get(key, fallback); }

    void SetString(const QString& key, const QString& value) { Set(key, value); }
    void SetInt(const QString& key, int value) { Set(key, value); }
    void SetFloat(const QString& key, double value) { Set(key, value); }
    void DeleteKey(const QString& key) { _dirty |= _values.erase(key) > 0; }

    /// A failure is logged, and the changes wait for the next attempt.
    bool Save();
    void SaveWhenDue(double now);

private:
    using Value = std::variant<QString, int, double>;

    template <class T>
    T Get(const QString& key, const T& fallback) const
    {
        const auto found = _values.find(key);
        const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    void Set(const QString& key, Value value);
    void Load();

    QString _path;
    std::map<QString, Value> _values;
    bool _dirty = false;
    bool _unreadableFileInTheWay = false;
    std::optional<double> _dueTime;
};

} // namespace Platform
