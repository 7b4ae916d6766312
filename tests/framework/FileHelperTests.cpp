#include "framework/files/CopyHelper.h"
#include "framework/files/IOHelper.h"
#include "framework/files/OpenInFileBrowser.h"
#include "framework/files/TextureScale.h"
#include "platform/storage/Files.h"
#include "platform/storage/Resources.h"
#include "support/Stage.h"

#include <QScopeGuard>
#include <csignal>
#include <gmock/gmock.h>
#include <sys/resource.h>

using namespace Platform;
using namespace Testing;
using namespace VONK::Library::Utils;
using namespace VONK::Library::Utils::IOHelper;
using testing::ElementsAre;

namespace {

struct FileHelpers : testing::Test {
    QString Path(const QString& name) const { return folder.filePath(name); }

    QTemporaryDir folder;
    Stage stage;
};

/// Red is 40 times the column, green 40 times the row.
QImage Gradient(int width, int height)
{
    QImage image(width, height, QImage::Format_RGBA8888);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, QColor(40 * x % 256, 40 * y % 256, 0));
    }
    return image;
}

} // namespace

TEST_F(FileHelpers, TextsAreWrittenAsUtf8AndReadByTheirMark)
{
    const QString path = Path("new/terms.json");
    EXPECT_EQ(ReadText(path), "");
    int successes = 0;
    WriteText("a longer old text", path, false, [&] { ++successes; });
    WriteText("Blüte", path, true, [&] { ++successes; });
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(ReadBytes(path), "Bl\xC3\xBCte");
    EXPECT_THAT(QDir(Path("new")).entryList(QDir::Files), ElementsAre("terms.json"));

    for (const char* marked : {"efbbbfc3bc", "fffefc00"}) {
        WriteBytes(QByteArray::fromHex(marked), path);
        EXPECT_EQ(ReadText(path), "ü");
    }
    EXPECT_EQ(GetUriFromPath(GetUriFromPath("/a b")), "file:///a b");
    EXPECT_EQ(GetPathFromUri("file:///a b"), "/a b");
}

TEST_F(FileHelpers, AFullDiskLeavesTheOldFileWhole)
{
    const QString path = Path("terms.json");
    WriteText("old", path);

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const auto restore = qScopeGuard([limit] { setrlimit(RLIMIT_FSIZE, &limit); });
    limit.rlim_cur = 1 << 20;
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);

    const QByteArray tooMuch(2 << 20, 'x');
    EXPECT_THROW(WriteText(tooMuch, path), FileError);
    EXPECT_THROW(WriteText(tooMuch, path, false), FileError);
    EXPECT_FALSE(stage.Await(WriteBytesAsync(tooMuch, path)));
    EXPECT_EQ(stage.log.Errors().size(), 1);
    EXPECT_EQ(ReadText(path), "old");
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files), ElementsAre("terms.json"));
}

TEST_F(FileHelpers, FailuresGoToTheErrorCallback)
{
    int failures = 0;
    const auto count = [&](const std::exception&) { ++failures; };
    WriteBytes(
        "kept", Path("taken/file"), [] { throw std::runtime_error("late"); }, count);
    WriteText(
        "text", Path("taken"), true, [] { FAIL(); }, count);
    EXPECT_FALSE(WriteTexture2DAsPNG(Gradient(2, 2), Path("taken"), {}, count).isEmpty());
    EXPECT_EQ(failures, 3);
    EXPECT_EQ(ReadText(Path("taken/file")), "kept");
    EXPECT_FALSE(QFile::exists(Path("taken_backup.tmp")));
}

TEST_F(FileHelpers, TexturesAreWrittenAsPictures)
{
    const QImage texture = Gradient(16, 16);
    const QByteArray png = stage.Await(WriteTexture2DAsPNGAsync(texture, Path("a/b.png")));
    EXPECT_EQ(ReadBytes(Path("a/b.png")), png);
    EXPECT_EQ(QImage::fromData(png, "PNG").convertToFormat(texture.format()), texture);

    const QByteArray worst = stage.Await(WriteTexture2DAsJPGAsync(texture, Path("b.jpg"), -5));
    EXPECT_EQ(worst, WriteTexture2DAsJPG(texture, Path("b.jpg"), 0));
    EXPECT_GT(WriteTexture2DAsJPG(texture, Path("b.jpg"), 150).size(), worst.size());
    EXPECT_THROW(stage.Await(WriteTexture2DAsPNGAsync({}, Path("none.png"))), std::runtime_error);
}

TEST_F(FileHelpers, PackagedAssetsAreCopiedWithoutOverwriting)
{
    for (const char* name : {"a.txt", "a.txt.meta", "deep/noExtension"})
        WriteText("packaged", Path("StreamingAssets/books/") + name);
    Resources::AddFolder(folder.path());
    const QDir out(stage.DataDir() + "/out");
    WriteText("own", out.filePath("a.txt"));

    CopyHelper::CopyFromStreamingAssets("books", "out\\", true);
    CopyHelper::CopyFromStreamingAssets("books/", "out", true);
    EXPECT_EQ(stage.log.Count("Copied "), 1);
    EXPECT_EQ(ReadText(out.filePath("a.txt")), "own");
    EXPECT_EQ(ReadText(out.filePath("deep/noExtension")), "packaged");
    EXPECT_THROW(CopyHelper::CopyFromStreamingAssets("missing"), FileError);
}

TEST_F(FileHelpers, TheFileManagerGetsThePathAsOneAbsoluteArgument)
{
    for (const char* program : {"open", "explorer.exe"}) {
        WriteText("#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.arguments\"\n", Path(program));
        QFile::setPermissions(Path(program), QFile::ReadOwner | QFile::ExeOwner);
    }
    const auto restore = qScopeGuard([path = qgetenv("PATH")] { qputenv("PATH", path); });
    qputenv("PATH", folder.path().toUtf8());
    const auto received = [&](const QString& program, const QString& arguments) {
        return stage.StepUntil([&] { return ReadText(Path(program + ".arguments")) == arguments; });
    };

    stage.device.EditTraits().systemName = "Mac OS X";
    const QString hostile = "-a \"Terminal\" $(x); y";
    OpenInFileBrowser::Open(hostile);
    EXPECT_TRUE(received("open", "-R|" + QDir::current().filePath(hostile) + '|'));
    EXPECT_FALSE(QFile::exists(Path("explorer.exe.arguments")));

    stage.device.EditTraits().systemName = "Windows 11";
    OpenInFileBrowser::Open(folder.path());
    EXPECT_TRUE(received("explorer.exe", "/root,|" + folder.path().replace('/', '\\') + '|'));
}

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

TEST(TextureScale, SamplesTheNearestPixelOrBlendsFour)
{
    QImage point = Gradient(4, 4);
    TextureScale::Point(point, 2, 2);
    EXPECT_EQ(point.pixelColor(1, 0), QColor(80, 0, 0));
    EXPECT_EQ(point.pixelColor(1, 1), QColor(80, 80, 0));

    QImage blended = Gradient(4, 4);
    TextureScale::Bilinear(blended, 2, 2);
    EXPECT_EQ(blended.pixelColor(0, 1), QColor(0, 60, 0));
    EXPECT_EQ(blended.pixelColor(1, 1), QColor(60, 60, 0));

    QImage dot = Gradient(1, 1);
    TextureScale::Bilinear(dot, 3, 3);
    EXPECT_EQ(dot.pixelColor(2, 2), QColor(Qt::black));

    EXPECT_EQ(TextureScale::PointRT(Gradient(2, 2), 4, 6).pixelColor(2, 3), QColor(40, 40, 0));
    EXPECT_NEAR(TextureScale::BilinearRT(Gradient(2, 2), 1, 1).pixelColor(0, 0).red(), 20, 1);
    EXPECT_THROW(TextureScale::Point(point, 2, 0), std::invalid_argument);
}

TEST(TextureScale, TheSlicesCoverEveryRow)
{
    QImage texture = Gradient(3, 101);
    TextureScale::Point(texture, 3, 101);
    EXPECT_EQ(texture, Gradient(3, 101));
}
