#pragma once

#include "platform/Service.h"
#include "platform/storage/Json.h"

namespace Platform {

/// What the app was started with: the settings file, which is the only source of addresses and keys, and the command
/// line.
class Settings : public Service<Settings> {
public:
    struct Values {
        Json file = Json::object();
        QString dataDir;
        /// A camera device, a picture or a video; empty for the default camera.
        QString camera;
        QString appVersion;
    };

    explicit Settings(Values values) : _values(std::move(values)) {}

    /// The persistent data folder.
    const QString& DataDir() const { return _values.dataDir; }
    const QString& Camera() const { return _values.camera; }
    const QString& AppVersion() const { return _values.appVersion; }

    /// The text or number under a dotted path such as "piwik.url"; empty when the file has none.
    QString Text(const QString& path) const;

    /// What a settings file holds under a dotted path, or null.
    static const Json* Find(const Json& file, const QString& path);

private:
    Values _values;
};

} // namespace Platform
