/*
 * Turns the desktop program's arguments into a CommandLine. Parse declares the options, deals with
 * help and version, and then fills the result, calling ReadSettingsFile and ReadScreen only when
 * their options are given. Whatever is wrong with the input leaves as a UsageError with a message
 * for the user.
 */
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
        // Valid JSON that is a list or a bare number is refused as well. Throwing JsonError lets
        // the handler below add the file's path to the message.
        if (!file.is_object())
            throw JsonError("Expected an object");
        return file;
    } catch (const JsonError& error) {
        throw UsageError("Settings file " + path + " is malformed: " + error.what() + '.');
    }
}

// From a small phone's short side to a large tablet's long side, and the densities that screens have.
constexpr int SMALLEST_SIDE = 200;
constexpr int LARGEST_SIDE = 4096;
constexpr double LOWEST_DPI = 72;
constexpr double HIGHEST_DPI = 800;

void ReadScreen(const QString& text, CommandLine& commandLine)
{
    // Nine digits at most always fit an int, so the conversions below cannot overflow, and an
    // absurd size gets the range message. A fraction needs digits after its point: 160.5 matches,
    // 160. does not.
    const auto match = QRegularExpression(R"(^(\d{1,9})x(\d{1,9})@(\d{1,9}(\.\d+)?)$)").match(text);
    if (!match.hasMatch())
        throw UsageError("Screen '" + text + "' is not of the form WIDTHxHEIGHT@DPI.");
    const QSize size{match.captured(1).toInt(), match.captured(2).toInt()};
    const double dpi = match.captured(3).toDouble();
    // Both ends count as inside. 400x840@160 passes, while 100x840@160 has the right form but
    // fails on its width.
    const auto within = [](auto value, auto lowest, auto highest) { return value >= lowest && value <= highest; };
    if (!within(size.width(), SMALLEST_SIDE, LARGEST_SIDE) || !within(size.height(), SMALLEST_SIDE, LARGEST_SIDE)
        || !within(dpi, LOWEST_DPI, HIGHEST_DPI))
        throw UsageError(QString("Screen '%1' is not a screen: each side takes %2 to %3 pixels, and the DPI %4 to %5.")
                             .arg(text)
                             .arg(SMALLEST_SIDE)
                             .arg(LARGEST_SIDE)
                             .arg(LOWEST_DPI)
                             .arg(HIGHEST_DPI));
    // Stored only after every test, so a refused text changes nothing.
    commandLine.screenSize = size;
    commandLine.dpi = dpi;
}

} // namespace

CommandLine CommandLine::Parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption help({"h", "help"}, "Displays this help.");
    const QCommandLineOption version({"v", "version"}, "Displays the version.");
    const QCommandLineOption settings("settings", "The JSON file with addresses and keys.", "FILE");
    // This default is worked out from the application's names, even when the option is given, so
    // they must be set before Parse is called.
    const QCommandLineOption dataDir("data-dir", "Where books and preferences are kept.", "DIR",
                                     QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QCommandLineOption camera("camera", "A camera, a picture or a looping video.", "DEVICE_OR_FILE");
    const QCommandLineOption screen("screen", "The screen to imitate; 400x840@160 by default.", "WIDTHxHEIGHT@DPI");
    parser.addOptions({help, version, settings, dataDir, camera, screen});

    // Unlike process(), parse() reports a mistake by its result instead of ending the program. The
    // first argument is taken for the program's name and skipped.
    if (!parser.parse(arguments))
        throw UsageError(parser.errorText());
    // Does not return. It comes before the check for stray arguments, so help is shown in spite of
    // them.
    if (parser.isSet(help))
        parser.showHelp();
    if (parser.isSet(version))
        parser.showVersion();
    if (!parser.positionalArguments().isEmpty())
        throw UsageError("Unexpected argument '" + parser.positionalArguments().first() + "'.");

    CommandLine commandLine;
    // Made absolute, so that a later change of the working directory does not move the data
    // folder.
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
