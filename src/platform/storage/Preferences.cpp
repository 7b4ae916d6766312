/*
 * Holds the values in memory and writes them all as one JSON object once something has changed.
 * The constructor loads the file, changes are noted in _dirty, and SaveWhenDue, which must be
 * called again and again with an advancing clock, decides when Save runs. A failed Save leaves
 * _dirty set, so a later attempt writes the values again.
 */
#include "platform/storage/Preferences.h"

#include "platform/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonMapping.h"

#include <QFileInfo>

namespace Platform {

namespace {

constexpr double SAVE_DELAY = 0.5;
constexpr double RETRY_DELAY = 10;

} // namespace

Preferences::Preferences(QString path) : _path(std::move(path))
{
    if (!QFileInfo::exists(_path))
        return;
    try {
        Load();
    } catch (const JsonError& error) {
        Log::Warning(QString("Preferences could not be read and are set aside: ") + error.what());
        // Load may have stored some entries before it threw.
        _values.clear();
        // When the move fails, Save must repeat it before writing, or it would overwrite the
        // unreadable file.
        _unreadableFileInTheWay = !SetFileAside(_path);
    }
}

void Preferences::Load()
{
    // A file that cannot be read counts as empty text, which is invalid JSON and so throws too.
    const Json stored = ParseJson(ReadFile(_path).value_or(QByteArray()));
    if (!stored.is_object())
        throw JsonError("Expected an object");

    for (const auto& [name, json] : FromJson<std::map<QString, Json>>(stored)) {
        // The spelling of a number decides its type: 1 becomes an int, 1.0 a double. An integer
        // too large for int throws, which sets the whole file aside.
        if (json.is_number_integer())
            _values[name] = FromJson<int>(json);
        else if (json.is_number_float())
            _values[name] = FromJson<double>(json);
        else
            _values[name] = FromJson<QString>(json);
    }
}

void Preferences::Set(const QString& key, Value value)
{
    const auto [entry, added] = _values.try_emplace(key, value);
    // Must compare before the assignment. Setting an equal value causes no write, but an int 1 in
    // place of a double 1.0 is a change, since the variants hold different types.
    _dirty |= added || entry->second != value;
    entry->second = std::move(value);
}

bool Preferences::Save()
{
    if (!_dirty)
        return true;
    try {
        if (_unreadableFileInTheWay && !SetFileAside(_path))
            throw FileError(_path + " is unreadable and cannot be moved");
        _unreadableFileInTheWay = false;

        std::map<QString, Json> stored;
        for (const auto& [key, value] : _values)
            stored[key] = std::visit([](const auto& held) { return ToJson(held); }, value);
        WriteFileAtomically(_path, PrintJson(ToJson(stored), JsonFormat::Indented));
    } catch (const FileError& error) {
        Log::Error(QString("Preferences could not be saved: ") + error.what());
        return false;
    }
    _dirty = false;
    _dueTime.reset();
    return true;
}

void Preferences::SaveWhenDue(double now)
{
    if (!_dirty)
        return;
    // Later changes do not postpone the time. A change first seen at 10.0 is due at 10.5; if
    // saving fails then, the next attempt comes at 20.5.
    if (!_dueTime)
        _dueTime = now + SAVE_DELAY;
    if (now >= *_dueTime && !Save())
        _dueTime = now + RETRY_DELAY;
}

} // namespace Platform
