/*
 * Tests unpacking, removing and packing of zips in a temporary folder with one tree for the
 * packages and one for their content. Unpacking turns the zip into a list of the names it
 * produced, and removal later reads that list, so the two must agree on its form. The remaining
 * tests cover hostile names, pausing, a full disk and passwords.
 */
#include "Folders.h"

#include "support/LogRecorder.h"
#include "sync/zip/ZipPackages.h"
#include "sync/zip/Zipper.h"

#include <QRandomGenerator>
#include <QSemaphore>

#include <zip.h>

#include <csignal>
#include <future>
#include <sys/resource.h>

using namespace Testing;
using namespace VONK::FileSync;
using testing::ElementsAre;

namespace {

class Zips : public testing::Test {
protected:
    // The package lies in the subfolder a, so its entries are expected under a in the unzipped
    // tree as well.
    void Unzip(const QByteArray& zip, const CancellationHandlerPtr& handler = {})
    {
        WriteTree(files, {{"a/p.zip", zip}});
        packages.UnzipFile(files + "/a/p.zip", handler, unzipper, collector);
    }

    QTemporaryDir folder;
    const QString files = folder.filePath("files");
    const QString unzipped = folder.filePath("unzippedFiles");
    ZipPackages packages{files, unzipped};
    Unzipper unzipper;
    AsyncExceptionCollector collector;
};

TEST_F(Zips, TheAndroidVariantIsWrittenUnderThePlainName)
{
    Unzip(ZipOf({{"a_p-android.mp4", "android"}, {"ü/", ""}, {"ü/b.mp4", "b"}, {"a_p-ios.mp4", "ios"}}));

    // For p.zip the ending _p-android is cut from the name and the _p-ios entry is left out. The
    // zip itself now holds the written names, one to a line, and 0.75 is three of its four
    // entries.
    EXPECT_EQ(ReadTree(unzipped), (Tree{{"a/a.mp4", "android"}, {"a/ü/b.mp4", "b"}}));
    EXPECT_EQ(ReadTree(files), (Tree{{"a/p.zip", "a.mp4\nü/b.mp4"}}));
    EXPECT_EQ(unzipper.ProgressInfo().progress, 0.75F);
}

TEST_F(Zips, AnEntryOutsideTheFolderFailsTheExtraction)
{
    // The fourth name looks harmless until _p-android is cut out of it, which leaves ../x. The
    // check must therefore look at the final name and not at the one in the zip.
    for (const QString& name : QStringList{"../x", "b/../../x", "..\\x", "._p-android./x", folder.filePath("x")}) {
        const QByteArray zip = ZipOf({{name, "evil"}});
        EXPECT_EQ(FailureOf([&] { Unzip(zip); }), "A zip entry leads outside its folder: " + name);
        EXPECT_EQ(ReadTree(folder.path()), (Tree{{"files/a/p.zip", zip}}));
    }
    // The failure was thrown to the caller and is also kept in the collector.
    EXPECT_THROW(collector.ThrowExceptionIfNotNull(), VONK::ZipException);
}

TEST_F(Zips, APausedExtractionCanBeResumedOrCancelled)
{
    const auto handler = std::make_shared<CancellationHandler>();
    QSemaphore written;
    QObject::connect(&unzipper, &Unzipper::progressChanged, [&] {
        // Runs on the extracting thread. The pause is set before the semaphore is released, as
        // otherwise the test could resume first and the extraction would then stay paused.
        unzipper.SetIsPaused(true);
        written.release();
    });
    auto extraction = std::async([&] { Unzip(ZipOf({{"1", "1"}, {"2", "2"}, {"3", "3"}}), handler); });

    written.acquire();
    unzipper.SetIsPaused(false);
    written.acquire();
    // The extraction is paused after its second entry, so the cancellation must also end the wait
    // of a pause.
    handler->Cancel();

    EXPECT_THROW(extraction.get(), OperationCanceledException);
    EXPECT_EQ(ReadTree(unzipped).size(), 2);
    // Still a zip and not a list of names, so the extraction can be repeated.
    EXPECT_TRUE(ReadTree(files)["a/p.zip"].startsWith("PK"));
}

TEST_F(Zips, AnExtractionThatFailsWithinAnEntryLeavesNoEntryCutShort)
{
    QByteArray noise(4 << 20, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    // Noise hardly compresses, so the zip is itself larger than the limit and has to be written
    // before that is set.
    WriteTree(files, {{"a/p.zip", ZipOf({{"small", "s"}, {"big", noise}})}});

    // The disk takes one MiB of any file, as a full one would.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // By default this signal ends the process. Ignored, it lets the write past the limit fail with
    // an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit oneMebibyte = before;
    oneMebibyte.rlim_cur = 1 << 20;
    setrlimit(RLIMIT_FSIZE, &oneMebibyte);
    // FailureOf catches the exception, so the limit and the signal handler are restored before
    // anything else is written or checked.
    const QString failure = FailureOf([&] { packages.UnzipFile(files + "/a/p.zip", {}, unzipper, collector); });
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(failure.isEmpty());
    EXPECT_EQ(ReadTree(unzipped), (Tree{{"a/small", "s"}}));
}

TEST_F(Zips, RemovalTakesWhatTheZipProducedAndNothingElse)
{
    struct Case {
        QString zipName;
        QByteArray content;
        QStringList removed;
    };
    // A folder named like the zip goes as a whole, and the list is then not followed. A zip that
    // was never unpacked is read for its entries instead. Names that lead outside, and a listed
    // folder, remove nothing. Without their ending the last three names are two dots, one dot and
    // nothing, which must not be taken for a folder.
    const Case cases[] = {
        {"p.zip", "x\n\nmissing\nnamed/y", {"a/x", "a/named/y"}},
        {"named.zip", "x", {"a/named/y", "a/named/z"}},
        {"p.zip", "PK\x03\x04\nx", {}},
        {"p.zip", ZipOf({{"x", "1"}, {"named/y", "2"}, {"z_p-ios", "3"}}), {"a/x", "a/named/y"}},
        {"p.zip", "../b\n/b\n..\\b\nnamed", {}},
        {"p.zip", "", {}},
        {"...zip", "x", {"a/x"}},
        {"..zip", "x", {"a/x"}},
        {".zip", "x", {"a/x"}},
    };
    const LogRecorder log;
    for (const auto& [zipName, content, removed] : cases) {
        Tree expected{{"a/x", "1"}, {"a/named/y", "2"}, {"a/named/z", "3"}, {"b", "4"}};
        WriteTree(unzipped, expected);
        WriteTree(files, {{"a/" + zipName, content}});

        packages.RemoveZipFileContent(files + "/a/" + zipName);

        for (const QString& name : removed)
            expected.erase(name);
        EXPECT_EQ(ReadTree(unzipped), expected) << zipName.toStdString() << ' ' << content.toStdString();
    }
    // One message comes from the broken zip and one from the empty file; the other cases log
    // nothing.
    EXPECT_THAT(log.Messages(), ElementsAre(testing::Truly([](const QString& message) {
                                                return message.startsWith("The content of a zip that cannot be read");
                                            }),
                                            "File size was 0, this should never happen."));
}

TEST_F(Zips, AFolderIsPackedFilesFirstAndUnderItsPassword)
{
    const Tree content{{"a/1", "one"}, {"z", "zed"}};
    WriteTree(files, content);
    const QString path = folder.filePath("out.zip");

    Zipper::Zip(path, "", files + '/');
    // The file z comes before the content of the subfolder a, although a sorts first.
    EXPECT_THAT(unzipper.Unzip(path, unzipped), ElementsAre("z", "a/1"));
    EXPECT_EQ(ReadTree(unzipped), content);

    Zipper::Zip(path, "geheim", files);
    EXPECT_THROW(Unzipper().Unzip(path, unzipped), VONK::ZipException);
    // libzip opens the archive directly, as the Unzipper was given no password. Discarding closes
    // it without writing.
    const std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open(qPrintable(path), 0, nullptr), zip_discard);
    zip_file_t* entry = zip_fopen_encrypted(archive.get(), "z", 0, "geheim");
    ASSERT_NE(entry, nullptr);
    // Zeroed and one longer than the text, so that it ends properly after three bytes are read.
    char text[4] = {};
    zip_fread(entry, text, 3);
    zip_fclose(entry);
    EXPECT_STREQ(text, "zed");

    QDir(folder.path()).mkdir("empty");
    Zipper::Zip(path, "", folder.filePath("empty"));
    EXPECT_THAT(Unzipper().Unzip(path, unzipped), testing::IsEmpty());
}

} // namespace
