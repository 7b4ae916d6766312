/*
 * Checks the tools meant for developers: the log console, the watch list, the secret button, a few
 * small helpers and the project setting checkers. Each test loads a small scene from QML text,
 * operates it through the reader or through static functions, and compares the visible texts or
 * the log. Load can be called repeatedly on one stage without a restart, and some tests depend on
 * that. Check loads a single checker and returns its verdict.
 */
#include "framework/debugging/EnableForDevelopment.h"
#include "framework/debugging/LogConsole.h"
#include "framework/debugging/LogMessage.h"
#include "framework/debugging/ProjectSettingChecker.h"
#include "framework/debugging/ScreenLogger.h"
#include "platform/storage/Files.h"
#include "platform/storage/Resources.h"
#include "support/Reader.h"

#include <gmock/gmock.h>

using namespace Platform;
using namespace Testing;
using namespace VONK::Library::DebugUtils;
using namespace VONK::Library::Utils::Debugging;
using testing::ElementsAre;

namespace Editor {
// Needed only for its name, under which it is registered as a Qt meta type for the post-process
// checker to find.
struct BuildPostProcess {};
} // namespace Editor

namespace {

struct DeveloperTools : testing::Test {
    SceneObject* Load(const QByteArray& content)
    {
        return stage.Load("import Ozel.Framework; SceneObject { id: root; " + content + " }");
    }

    // Takes the ending of the checker's type name together with its body: "FrameRate {}" loads a
    // ProjectSettingCheckerFrameRate. Further components may follow in the same text and end up on
    // the same object.
    bool Check(const QByteArray& checker)
    {
        return Load("ProjectSettingChecker" + checker)->GetComponent<ProjectSettingChecker>()->Check();
    }

    Stage stage;
    // Declared after the stage because it is constructed from it.
    Reader reader{stage};
};

} // namespace

TEST_F(DeveloperTools, TheConsoleKeepsTheNewestEntries)
{
    // With no console in the scene the message is dropped and does not reach the log either.
    LogConsole::Log("nobody listens");
    Load(R"(LogConsole { debugLogsGO: entries; debugLogsHolder: entries; maxLogMessagesCount: 3
                debugLogTextGO: Component { SceneObject { id: entry
                    LogMessage { id: message; textfieldGO: entry }
                    Button { onClicked: message.OnClickDelete() }
                    Text { color: "gray" } } } }
            SceneObject { id: entries; objectName: "Entries"; GridLayoutGroup { columns: 1 } })");
    for (const char* message : {"one", "two", "three"})
        LogConsole::Log(message);
    // With false as the last argument the entry goes to the console but not to the log.
    LogConsole::Log("four", LogConsole::LogColor::Red, false);
    EXPECT_THAT(stage.log.Messages(), ElementsAre("one", "two", "three"));
    EXPECT_FALSE(reader.Sees(Text("four")));

    // Entries become visible only now, newest first. Of the four messages the limit of 3 has
    // dropped "one", and the tap deletes "three", which leaves "four" and "two".
    stage.Get<LogConsole>()->ShowLogs();
    reader.Tap(Text("three"));
    EXPECT_THAT(reader.VisibleTexts(), ElementsAre("four", "two"));
    const auto entries = stage.Object("Entries")->GetComponentsInChildren<LogMessage>();
    EXPECT_EQ(entries.at(0)->GetTextColor(), QColor(Qt::red));
    // An entry logged without a colour keeps the one its text was given in the scene.
    EXPECT_EQ(entries.at(1)->GetTextColor(), QColor("gray"));

    LogConsole::Clear();
    // Lifts the limit of 3, so all five entries stay although their texts are equal.
    stage.Get<LogConsole>()->SetMaxLogMessagesCount(LogConsole::UNLIMITED);
    for (int i = 0; i < 5; ++i)
        LogConsole::Log("more");
    EXPECT_EQ(stage.Object("Entries")->ChildCount(), 5);
}

TEST_F(DeveloperTools, TheWatchListShowsOneSortedRowForEachId)
{
    // Without a ScreenLogger in the scene, logging is a programming error and throws.
    EXPECT_THROW(ScreenLogger::Log("a", 1), std::logic_error);
    Load(R"(ScreenLogger {} GridLayoutGroup { columns: 1; cellSize: Qt.size(400, 25) } DebugListLine {})");
    ScreenLogger::Log("b", 1);
    stage.Step();
    // The same id again: the row for "b" is rewritten instead of a second one being added.
    ScreenLogger::Log("b", 2.5);
    ScreenLogger::Log("a", true);
    // Brings the rows up to date without waiting for a step.
    ScreenLogger::ForceUpdate();
    EXPECT_THAT(reader.VisibleTexts(), ElementsAre("a", "true", "b", "2.5"));
    EXPECT_EQ(stage.Items("DebugListLine").size(), 2);

    // The first logger is still there, so this one is a duplicate and is reported.
    Load("ScreenLogger {}");
    EXPECT_TRUE(stage.log.Contains("ScreenLogger is designed to exist only once per scene."));
}

TEST_F(DeveloperTools, TheSecretButtonWantsItsTapsInTime)
{
    const auto unlocks = [&](const QByteArray& mode, double pause) {
        const auto* scene =
            Load("property int unlocked; Button { onClicked: secret.OnClick() }"
                 "SecretMenuButton { id: secret; clickCountToMake: 3; onSecretUnlocked: ++root.unlocked;"
                 "mode: SecretMenuButton."
                 + mode + " }");
        // Four taps with the pause after the second, where three are needed. With 0.1 the third
        // tap still counts and unlocks, and the fourth does not unlock again. With 1.1 there are
        // two taps on either side of the pause, so the timed mode never sees three together. The
        // mode that merely counts ignores even a pause of 5.
        for (const double seconds : {0.0, pause, 0.0, 0.0}) {
            reader.TapAt({10, 10});
            stage.Advance(seconds);
        }
        return scene->property("unlocked").toInt();
    };
    EXPECT_EQ(unlocks("ClicksAtTimeSpan", 0.1), 1);
    EXPECT_EQ(unlocks("ClicksAtTimeSpan", 1.1), 0);
    EXPECT_EQ(unlocks("ClickCount", 5), 1);
}

TEST_F(DeveloperTools, TheSmallToolsDoTheirOneThing)
{
    Load(R"(FpsCounter { textfield: label } RichLabel { id: label; width: 100; text: "fps" }
            SceneObject { objectName: "ForDevelopers"; EnableForDevelopment {} }
            ExceptionThrower { id: thrower } Button { onClicked: thrower.OnClick() })");
    EXPECT_FALSE(reader.Sees(Text("fps")));
    // 70 steps of 1/30 second make about 2.3 seconds, enough for the counter to show its first
    // value.
    stage.Step(70, 1.0 / 30);
    EXPECT_THAT(reader.VisibleTexts(), ElementsAre("30"));
    // Compared with the constant, so the test holds for development builds and for others.
    EXPECT_EQ(!stage.Items("ForDevelopers").isEmpty(), EnableForDevelopment::IS_DEVELOPMENT_BUILD);

    reader.TapAt({10, 10});
    // The exception thrown in the click handler ends up in the log and does not reach the test.
    EXPECT_THAT(stage.log.Errors(), ElementsAre("Exception: DUMMY"));
}

TEST_F(DeveloperTools, CheckersCompareWhatTheyFindWithWhatIsExpected)
{
    // Must come before the registration below, which lasts for the whole process. With no such
    // type known the check fails, even though the expected value is false.
    EXPECT_FALSE(Check("EditorPostProcess { className: 'Other'; expectedValue: false }"));
    qRegisterMetaType<Editor::BuildPostProcess>();
    // Differs from what the frame rate checker expects by default, so the first case fails and the
    // one that expects 30 passes.
    FrameLoop::Current().SetTargetFrameRate(30);

    // Each text continues the type name begun in Check. In the second AudioSessionSetter case the
    // first word completes the checker's name and the second is the component it looks for. The
    // name 'PostProcess' matches Editor::BuildPostProcess, so part of a type's name is enough.
    const std::pair<QByteArray, bool> cases[] = {
        {"FrameRate {}", false},
        {"FrameRate { expectedValue: 30 }", true},
        {"SleepTimeout {}", true},
        {"MultiTouchEnabled {}", false},
        {"AudioSessionSetter {}", false},
        {"AudioSessionSetter {} AudioSessionSetter {}", true},
        {"Package { className: 'FpsCounter'; assembly: 'Ozel.Framework' }", false},
        {"Package { className: 'FpsCounter'; assembly: 'Ozel.Platform' }", true},
        {"EditorPostProcess { className: 'PostProcess' }", true},
        {"EditorPostProcess { className: 'Other' }", false},
    };
    for (const auto& [checker, agrees] : cases)
        EXPECT_EQ(Check(checker), agrees) << checker.data();

    Load("ProjectSettingsChecker {} ProjectSettingChecker { enabled: false } SceneObject { ProjectSettingChecker {} }");
    // Of the two single checkers in this scene, one disabled and one on a child object, the list
    // holds one.
    EXPECT_EQ(stage.Get<ProjectSettingsChecker>()->Checkers().size(), 1);
}

TEST_F(DeveloperTools, TheManifestCheckerNamesTheStepThatFails)
{
    const QTemporaryDir assets;
    QDir(assets.path()).mkdir("StreamingAssets");
    Resources::AddFolder(assets.path());
    // The folder holds no manifest yet, so the message names the path that was searched.
    EXPECT_FALSE(Check("AndroidManifestReadPhoneState {}"));
    EXPECT_TRUE(stage.log.Contains("Error: AndroidManifest.xml not found with path: " + assets.path()));

    // Binds the Android namespace to the prefix "a" instead of the usual one, so the checker has
    // to go by the namespace and not by the prefix.
    const auto manifest = [](const QByteArray& permission, const QByteArray& attribute) -> QByteArray {
        return "<manifest xmlns:a='http://schemas.android.com/apk/res/android' "
               "xmlns:tools='http://schemas.android.com/tools'><uses-permission a:name='android.permission."
               + permission + "' " + attribute + "/></manifest>";
    };
    // Ordered by the checker's steps, each text getting further than the one before: it parses,
    // declares the tools namespace, declares it with the right address, has the permission, has
    // the attribute, and has the right value in it.
    const std::pair<QByteArray, QString> cases[] = {
        {"<manifest>", "An error occured while parsing"},
        {"<manifest/>", "attribute xmlns:tools not found"},
        {"<manifest xmlns:tools='urn:other'/>", "xmlns:tools value is not as expected"},
        {manifest("CAMERA", "tools:node='remove'"), "not found in node xml"},
        {manifest("READ_PHONE_STATE", ""), "attribute tools:node not found"},
        {manifest("READ_PHONE_STATE", "tools:node='merge'"), "value is not as expected: remove"},
        {manifest("READ_PHONE_STATE", "tools:node='remove'"), ""},
    };
    for (const auto& [text, error] : cases) {
        stage.log.Clear();
        WriteFileAtomically(assets.filePath("Plugins/Android/AndroidManifest.xml"), text);
        EXPECT_EQ(Check("AndroidManifestReadPhoneState {}"), error.isEmpty()) << text.data();
        // A failing step must log its message exactly once. Where no message is expected the
        // filter matches every entry, so 0 means that nothing at all was logged as an error.
        EXPECT_EQ(stage.log.Errors().filter(error).size(), error.isEmpty() ? 0 : 1) << text.data();
    }
}
