/*
 * Runs the wrapper against a sample sync server that offers three small folders from a temporary
 * directory. Check and Update turn the wrapper's callbacks into plain return values by stepping
 * the stage until an answer is in. The local store lasts for a whole test, so an Update({"a"}) at
 * its start makes that folder current for the steps after it. Later steps change the served files
 * or make the server fail, to see how the next run reacts.
 */
#include "app/catalogue/io/FileSyncWrapper.h"
#include "app/catalogue/errors/DownloadError.h"
#include "app/content/io/IOConfig.h"
#include "platform/storage/Files.h"
#include "sample/server/FileSyncServer.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace Testing;
using OZEL::IO::FileSyncWrapper;
using ResultType = FileSyncWrapper::UpdateCheckResult::ResultType;

namespace {

// The sizes differ so that a sum tells which folders were loaded: a and b make 2100 bytes. The
// folder is handed back so that it can be filled inside a member initialiser, before the server
// gets its path.
QTemporaryDir& Served(QTemporaryDir& folder)
{
    for (const auto& [path, size] : {std::pair{"a/1.txt", 100}, {"b/2.txt", 2000}, {"c/3.txt", 300}})
        Platform::WriteFileAtomically(folder.filePath(path), QByteArray(size, 'x'));
    return folder;
}

StageOptions SettingsFor(const Sample::FileSyncServer& server)
{
    StageOptions options;
    options.settings["fileSync"]["release"]["uri"] = server.Uri().toString().toStdString();
    options.settings["fileSync"]["release"]["apiKey"] = server.ApiKeyHex().toStdString();
    return options;
}

// Collects what the callbacks of one run report. Progress by itself does not end a run; finishing,
// failing or being cancelled does.
struct Outcome {
    std::vector<float> progress;
    std::optional<FileSyncWrapper::ProgressInfo> finished;
    QString failure;
    std::exception_ptr error;
    bool canceled = false;

    bool Ended() const { return finished || !failure.isEmpty() || canceled; }
};

} // namespace

class Wrapper : public testing::Test {
protected:
    Wrapper() { stage.Load("import Ozel.Catalogue; SceneObject { SceneObject { FileSyncWrapper {} } }"); }

    FileSyncWrapper::UpdateCheckResult Check(const QStringList& folders)
    {
        std::optional<FileSyncWrapper::UpdateCheckResult> result;
        wrapper().CheckIfUpdateAvailable(folders, [&](const auto& answer) { result = answer; });
        EXPECT_TRUE(stage.StepUntil([&] { return result.has_value(); }));
        // If the wait ran out, the expectation above has already failed. The default result lets
        // the test carry on instead of reading an empty optional.
        return result.value_or(FileSyncWrapper::UpdateCheckResult{});
    }

    Outcome Update(const QStringList& folders, bool cancelAtOnce = false)
    {
        // The callbacks write into this local by reference, so the function has to wait for the
        // end of the run before it returns.
        Outcome run;
        wrapper().UpdateFolders(
            folders, [&](const auto& info) { run.progress.push_back(info.completeProgress); },
            [&](const auto& info) { run.finished = info; },
            [&](const std::exception_ptr& error) {
                run.failure = "failed";
                run.error = error;
            },
            [&] { run.canceled = true; });
        // Comes before the stage is stepped for the first time after the start of the run.
        if (cancelAtOnce)
            wrapper().CancelDownload();
        EXPECT_TRUE(stage.StepUntil([&] { return run.Ended(); }));
        // Once a run has reported its end, the wrapper must be free for the next one.
        EXPECT_FALSE(wrapper().IsBusy());
        return run;
    }

    static FileSyncWrapper& wrapper() { return *FileSyncWrapper::Instance(); }

    // Built in this order: the folder is filled, the server takes its path, and the stage takes
    // the server's address and key. Destruction runs the other way round, so the server outlasts
    // the stage.
    QTemporaryDir folder;
    Sample::FileSyncServer server{Served(folder).path()};
    Stage stage{SettingsFor(server)};
};

TEST_F(Wrapper, AListCheckStopsAtTheFirstFolderWithAnUpdateAndFailsAtTheFirstFailure)
{
    Update({"a"});
    // Drops the calls made by the update, so that the loop below sees the check alone.
    server.ClearCalls();
    const auto found = Check({"a", "b", "c"});
    EXPECT_EQ(found.type, ResultType::UpdateAvailable);
    // Folder a is current after the update, so b is the first with something new, and no call may
    // touch c.
    EXPECT_EQ(found.path, "b");
    for (const Sample::Call& call : server.Calls())
        EXPECT_FALSE(call.path.startsWith("/c"));

    EXPECT_EQ(Check({}).type, ResultType::NoUpdate);
    server.FailEverything(Sample::Fault::HttpError(500));
    const auto failed = Check({"a", "b"});
    EXPECT_EQ(failed.type, ResultType::Error);
    // A failed check names no folder, unlike one that found an update.
    EXPECT_EQ(failed.path, "");
}

TEST_F(Wrapper, ARunOfTwoFoldersCountsEachFoldersBytesOnce)
{
    const Outcome run = Update({"a", "b"});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.finished->filesToLoad, 2);
    EXPECT_EQ(run.finished->filesLoaded, 2);
    EXPECT_EQ(run.finished->bytesToLoad, 2100);
    EXPECT_EQ(run.finished->bytesLoaded, 2100);
    EXPECT_FLOAT_EQ(run.progress.back(), 1);
    // Progress must not drop back when the run moves from the first folder to the second.
    EXPECT_TRUE(std::ranges::is_sorted(run.progress));
    EXPECT_EQ(wrapper().GetDownloadedBytesCurrentProcess(), 2100);
    EXPECT_FLOAT_EQ(wrapper().GetDownloadProgressCurrentProcess(), 1);

    const Outcome again = Update({"c"});
    // A new run counts from zero again instead of going on from the 1 that the last one reached.
    EXPECT_FLOAT_EQ(again.progress.front(), 0);
}

TEST_F(Wrapper, ACancelledRunSynchronisesNothing)
{
    const Outcome run = Update({"a", "b"}, true);
    EXPECT_TRUE(run.canceled);
    EXPECT_TRUE(server.DownloadedPaths().isEmpty());
    EXPECT_TRUE(stage.log.Contains("cancel exception oce : "));
}

TEST_F(Wrapper, ADeletionStaysInsideTheStore)
{
    Update({"a"});
    const QString outside = stage.DataDir() + "/outside";
    QDir().mkpath(outside);

    // Climbs out of the store. The folder was created beforehand so that its survival can be seen.
    wrapper().DeleteLocalPathWithoutFileSync("../../outside");
    EXPECT_TRUE(QFileInfo::exists(outside));

    wrapper().DeleteLocalPathWithoutFileSync(OZEL::IO::IOConfig::ROOT_FOLDER() + "/a");
    EXPECT_FALSE(QFileInfo::exists(OZEL::IO::IOConfig::ROOT_FOLDER() + "/a"));
    // The syncer's own record of the folder has to go along with the files.
    EXPECT_FALSE(wrapper().Syncer()->IsLocalPathExisting("/a"));
}

TEST_F(Wrapper, AFullDiskIsToldByItsCode)
{
    Update({"a"});
    // The served file changes so that the next run has something to download.
    Platform::WriteFileAtomically(folder.filePath("a/1.txt"), "new");
    const int id = wrapper().Syncer()->StorageDb().GetResourceByPath("/a/1.txt")->Id;
    // On Linux each write to /dev/full fails with ENOSPC. With a link to it at the place of the
    // partial file, the download meets a full disk without one being filled. That place depends on
    // the resource's id, which is known because the folder was synchronised before.
    ASSERT_TRUE(
        QFile::link("/dev/full", VONK::FileSync::LocalMirror(OZEL::IO::IOConfig::STORAGE_PATH()).PartialFilePath(id)));

    const Outcome run = Update({"a"});
    EXPECT_EQ(VONK::Library::Web::DownloadError::GetErrorTypeFromException(run.error).Type(),
              VONK::Library::Web::DownloadErrors::ErrorType::DiskFull);
}

TEST_F(Wrapper, LivesForTheWholeRunAndAWrapperOfALaterSceneGoes)
{
    FileSyncWrapper* first = &wrapper();
    stage.Register("next",
                   "import Ozel.Catalogue; SceneObject { SceneObject { objectName: \"Later\"; FileSyncWrapper {} } }");
    Platform::SceneManager::Current().Load("next");
    stage.Step(2);

    EXPECT_EQ(FileSyncWrapper::Instance(), first);
    // Inactive objects are searched as well, so the later wrapper must really be gone and not just
    // switched off.
    EXPECT_EQ(Platform::SceneManager::Current().SceneRoot("next")->GetComponentInChildren<FileSyncWrapper>(
                  Platform::Inactive::Include),
              nullptr);
    EXPECT_EQ(Update({"a"}).finished->filesLoaded, 1);
}

TEST_F(Wrapper, OffersAnEventForDroppingQueuedLoadsThatNoRunRaises)
{
    int told = 0;
    QObject::connect(&wrapper(), &FileSyncWrapper::cancelAllQueuedLoadingAfterErrorOccurred, [&] { ++told; });
    // Raised by hand once, which shows that the connection works. The failing run after it must
    // leave the count at 1.
    emit wrapper().cancelAllQueuedLoadingAfterErrorOccurred();
    server.FailEverything(Sample::Fault::HttpError(500));

    EXPECT_EQ(Update({"a"}).failure, "failed");
    EXPECT_EQ(told, 1);
}
