/*
 * Runs the synchroniser against a sample server that shares out a temporary folder. Publish and
 * Withdraw change that folder, Sync runs once and reports what was downloaded, and the tree
 * readers show both sides for comparison.
 */
#pragma once

#include "Folders.h"

#include "sample/server/FileSyncServer.h"
#include "support/Stage.h"
#include "sync/syncer/FileSyncer.h"

namespace Testing {

/// The real synchroniser against the sample server.
class SyncFixture : public testing::Test {
protected:
    using FileSyncer = VONK::FileSync::FileSyncer;
    using Fault = Sample::Fault;

    SyncFixture() { Reopen(); }

    void Reopen()
    {
        // The root, the served folder and the server stay, so the new syncer continues on the data
        // of earlier runs.
        syncer.reset();
        syncer.emplace(root, server.Uri(), server.ApiKey());
    }

    void Publish(const Tree& files) { WriteTree(served.path(), files); }

    void Withdraw(const QString& path)
    {
        ASSERT_TRUE(QFile::remove(served.filePath(path)) || QDir(served.filePath(path)).removeRecursively());
    }

    /// Answers what the run downloaded.
    QStringList Sync(const QString& path = "/", FileSyncer::SyncMode mode = FileSyncer::SyncMode::SpeedOptimized)
    {
        // Cleared first, so that the answer holds this run's downloads and none from before.
        server.ClearCalls();
        stage.Await(syncer->SynchronizeAsync(path, {}, mode));
        return server.DownloadedPaths();
    }

    QString FailureOfSync(const QString& path = "/")
    {
        return FailureOf([&] { Sync(path); });
    }

    bool IsOutdated(const QString& path) { return stage.Await(syncer->IsUpdateAvailableAsync(path)); }

    Tree Served() const { return ReadTree(served.path()); }
    Tree Mirror() const { return ReadTree(root + "/files"); }
    Tree Unzipped() const { return ReadTree(root + "/unzippedFiles"); }
    QStringList PartialFiles() const { return QDir(root).entryList({"*.part"}, QDir::AllEntries | QDir::System); }

    // The order matters: root takes its path from stage and server from served. The syncer comes
    // last and so is destroyed first.
    Stage stage;
    const QString root = stage.DataDir() + "/data";
    QTemporaryDir served;
    Sample::FileSyncServer server{served.path()};
    std::optional<FileSyncer> syncer;
};

} // namespace Testing
