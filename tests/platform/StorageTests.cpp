#include "platform/storage/Files.h"
#include "platform/storage/JsonMapping.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace Platform;
using namespace Testing;

namespace {

struct Record {
    QString zebra;
    int count = 7;
    std::optional<bool> flag;
    std::vector<Record> parts;

    void MapJson(auto& map)
    {
        map("zebra", zebra);
        map("count", count);
        map("flag", flag);
        map("parts", parts);
    }
};

} // namespace

TEST(Json, RecordsAreReadLenientlyAndWrittenInOrder)
{
    const auto record = FromJson<Record>(ParseJson("\xEF\xBB\xBF"
                                                   R"({"parts": [{"Count": "3"}, null], "ZEBRA": 12, "x": 1})"));
    EXPECT_EQ(PrintJson(ToJson(record, JsonNulls::Omit)),
              R"({"zebra":"12","count":7,"parts":[{"count":3,"parts":[]}]})");
    EXPECT_EQ(PrintJson(ToJson(Record())), R"({"zebra":null,"count":7,"flag":null,"parts":[]})");
}

TEST(Json, BadInputThrowsAJsonError)
{
    const QByteArray deep = R"({"x":)" + QByteArray(100000, '[') + QByteArray(100000, ']') + '}';
    for (const QByteArray& text :
         QByteArrayList{"", "{", "[]", R"({"count": 1e99})", R"({"count": 1e999})", R"({"count": 3000000000})",
                        R"({"parts": {}})", R"({"zebra": []})", deep})
        EXPECT_THROW(FromJson<Record>(ParseJson(text)), JsonError) << text.left(40).toStdString();
}

TEST(Files, APathNeverLeavesItsFolder)
{
    EXPECT_EQ(PathInside("/data", "a/../b/c.mp3"), "/data/b/c.mp3");
    for (const char* path : {"", ".", "..", "../data2", "a/../../x", "/etc/passwd", "..\\x", "a/.."})
        EXPECT_EQ(PathInside("/data", path), std::nullopt) << path;
}

TEST(Preferences, ChangesReachTheDiskByThemselvesAtPauseAndAtQuit)
{
    Stage stage;
    const auto onDisk = [&] { return ReadFile(stage.DataDir() + "/preferences.json").value_or(""); };

    Preferences::Current().SetString("text", "Äpfel");
    stage.Advance(0.9);
    EXPECT_TRUE(onDisk().contains("Äpfel"));

    Preferences::Current().SetInt("int", 4711);
    stage.device.SetPaused(true);
    EXPECT_TRUE(onDisk().contains("4711"));

    Preferences::Current().SetFloat("float", 411);
    stage.Restart();
    EXPECT_EQ(Preferences::Current().GetFloat("float"), 411);
    EXPECT_EQ(Preferences::Current().GetInt("int"), 4711);
    EXPECT_EQ(Preferences::Current().GetInt("text", -1), -1);
}

TEST(Preferences, AnUnreadableFileIsSetAside)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("preferences.json");
    WriteFileAtomically(path, R"({"cut": "of)");

    Preferences preferences(path);
    preferences.SetInt("new", 1);
    EXPECT_TRUE(preferences.Save());
    EXPECT_EQ(ReadFile(path + ".unreadable"), R"({"cut": "of)");
}

TEST(Device, TheBrowserGetsNoLocalFiles)
{
    SettableDevice device({400, 800}, 160);
    for (const char* address : {"file:///etc/passwd", "FILE:x", "/bin/sh", "notes.txt", "qrc:/a", "http:///x", ""})
        EXPECT_FALSE(device.OpenUrl(address)) << address;
    EXPECT_TRUE(device.OpenUrl("https://example.org/a b"));
    EXPECT_EQ(device.openedUrls.size(), 1);
}
