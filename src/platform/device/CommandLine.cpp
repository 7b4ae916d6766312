#include "platform/device/CommandLine.h"

#include "platform/storage/Files.h"

#include <QCommandLineParser>
#include <QStandardPaths>

namespace Platform {

namespace {

Json ReadSettingsFile(const QString& path)
{
    const auto text = ReadFile(path);
    if (!text)
        throw UsageError("Settings file " + path + " cannot be read.");
    try {
        Json file = ParseJson(*text);
        if (!file.is_object())
            throw JsonError("Expected an object");
        return file;
    } catch (const JsonError& error) {
        throw UsageError("Settings file " + path + " is malformed: " + error.what() + '.');
    }
}

void ReadScreen(const QString& text, CommandLine& commandLine)
{
    const auto match = QRegularExpression(R"(^([1-9]\d{1,3})x([1-9]\d{1,3})@(\d{1,4}(\.\d+)?)$)").match(text);
    if (!match.hasMatch())
        throw UsageError("Screen '" + text + "' is not of the form WIDTHxHEIGHT@DPI.");
    commandLine.screenSize = {match.captured(1).toInt(), match.captured(2).toInt()};
    commandLine.dpi = match.captured(3).toDouble();
}

} // namespace

CommandLine CommandLine::Parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption help({"h", "help"}, "Displays this help.");
    const QCommandLineOption version({"v", "version"}, "Displays the version.");
    const QCommandLineOption settings("settings", "The JSON file with addresses and keys.", "FILE");
    const QCommandLineOption dataDir("data-dir", "Where books and preferences are kept.", "DIR",
                                     QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QCommandLineOption camera("camera", "A camera, a picture or a looping video.", "DEVICE_OR_FILE");
    const QCommandLineOption screen("screen", "The screen to imitate; 400x840@160 by default.", "WIDTHxHEIGHT@DPI");
    parser.addOptions({help, version, settings, dataDir, camera, screen});

    if (!parser.parse(arguments))
        throw UsageError(parser.errorText());
    if (parser.isSet(help))
        parser.showHelp();
    if (parser.isSet(version))
        parser.showVersion();
    if (!parser.positionalArguments().isEmpty())
        throw UsageError("Unexpected argument '" + parser.positionalArguments().first() + "'.");

    CommandLine commandLine;
    commandLine.settings.dataDir = QDir(parser.value(dataDir)).absolutePath();
    commandLine.settings.camera = parser.value(camera);
    commandLine.settings.appVersion = QCoreApplication::applicationVersion();
    if (parser.isSet(settings))
        commandLine.settings.file = ReadSettingsFile(parser.value(settings));
    if (parser.isSet(screen))
        ReadScreen(parser.value(screen), commandLine);
    return commandLine;
}

} // namespace Platform
