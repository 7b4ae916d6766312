/*
 * Checks the settings file and starts the app's scenes. CheckSettings goes through the settings
 * one by one and throws a UsageError at the first malformed one. StartApp registers the scenes,
 * loads "Start" and prepares "Main".
 */
#include "app/scenes/App.h"

#include "framework/build/AppSettings.h"
#include "platform/Enums.h"
#include "platform/device/CommandLine.h"
#include "platform/scene/SceneManager.h"

using namespace Platform;

namespace OZEL {

namespace {

// The message names the setting and never its value, which may be a secret.
void Check(const Json& file, const QString& path, const char* expected, const std::function<bool(const Json&)>& isValid)
{
    // A missing or null setting passes, so every setting checked here is optional.
    if (const Json* value = Settings::Find(file, path); value && !value->is_null() && !isValid(*value))
        throw UsageError("Settings file is malformed: \"" + path + "\" must be " + expected + '.');
}

void CheckText(const Json& file, const QString& path, const char* expected, bool (*isValid)(const QString&))
{
    Check(file, path, expected, [isValid](const Json& value) {
        const QString text = value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
        // An empty text passes like a missing setting, while a number such as 42 is refused before
        // isValid is asked.
        return value.is_string() && (text.isEmpty() || isValid(text));
    });
}

void CheckService(const Json& file, const QString& section, const QString& addressName)
{
    // Comes first, so a section of the wrong type is reported as such and not through its address.
    Check(file, section, "an object", &Json::is_object);
    CheckText(file, section + '.' + addressName, "an http or https address", [](const QString& text) {
        const QUrl url(text);
        return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
    });
}

} // namespace

void CheckSettings(const Json& file)
{
    CheckText(file, "buildMode", "the name of a build mode", [](const QString& text) {
        return ParseEnum<VONK::Library::Build::AppSettings::BuildMode>(text).has_value();
    });

    Check(file, "fileSync", "an object", &Json::is_object);
    for (const QString server : {"fileSync.release", "fileSync.test", "fileSync.development"}) {
        CheckService(file, server, "uri");
        // The anchors make the length count: 39 or 41 digits are refused.
        CheckText(file, server + ".apiKey", "40 hexadecimal digits",
                  [](const QString& text) { return text.contains(QRegularExpression("^[0-9A-Fa-f]{40}$")); });
    }

    CheckService(file, "versionServer", "url");

    CheckService(file, "piwik", "url");
    // A quoted "5" and 5.0 are both refused; it must be written as 5.
    Check(file, "piwik.siteId", "a whole number", &Json::is_number_integer);
    Check(file, "piwik.tokenAuth", "a text", &Json::is_string);

    CheckService(file, "jsonTracker", "url");
    Check(file, "jsonTracker.endpoint", "a text", &Json::is_string);
    Check(file, "jsonTracker.apiKey", "a text", &Json::is_string);
}

void RegisterScenes()
{
    // The name is also the file name, so renaming a scene means renaming its QML file: "Main"
    // leads to "Main.qml".
    for (const QString name : {"Start", "Loading", "Main"})
        SceneManager::Current().Register(name, "qrc:/qt/qml/Ozel/Scenes/" + name + ".qml");
}

void StartApp()
{
    // Load and Prepare refer to scenes by name, so the names are registered first.
    RegisterScenes();
    SceneManager::Current().Load("Start");
    SceneManager::Current().Prepare("Main");
}

} // namespace OZEL
