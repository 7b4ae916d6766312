/*
 * Twenty rounds each serve a tree, interrupt a run of bench-sync on it, change and serve the tree
 * again, and compare the local storage with it after a second, undisturbed run. ServedTree is the
 * model in memory: Serve writes it to the server's folder, and Expected derives from it what the
 * client must end up with. Both runs of a round, and all rounds, share one storage folder, so what
 * a killed run leaves there meets the next one.
 */
#include "Folders.h"

#include "sample/server/FileSyncServer.h"
#include "support/Paths.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>

#include <random>

using namespace Testing;
using namespace std::chrono_literals;

namespace {

constexpr int ROUNDS = 20;
constexpr int PACKAGE_ENTRIES = 160;
constexpr qsizetype PACKAGE_ENTRY_SIZE = 200 * 1024; // a package of 32 MB

const QString PACKAGE = "media/package.zip";

/// The server's tree as the trial builds it: plain files, and zips by their entries.
struct ServedTree {
    Tree files;
    std::map<QString, std::vector<std::pair<QString, QByteArray>>> zips;

    /// What the mirror and its unzipped twin must hold once a run has finished.
    std::pair<Tree, Tree> Expected() const
    {
        Tree mirror = files;
        Tree unzipped;
        for (const auto& [path, entries] : zips) {
            QStringList names;
            // A zip is unpacked into the folder that holds it: entry v57/0.mp4 of
            // media/package.zip becomes media/v57/0.mp4. For a zip at the top QFileInfo gives the
            // folder as ".", which must not get into the key.
            const QString folder = QFileInfo(path).path();
            for (const auto& [name, content] : entries) {
                names.append(name);
                unzipped[folder == "." ? name : folder + '/' + name] = content;
            }
            // Under the zip's own path the mirror ends up with a list of its entry names, one a
            // line, in place of the zip's bytes.
            mirror[path] = names.join('\n').toUtf8();
        }
        return {mirror, unzipped};
    }
};

/// Kills the real synchroniser, a child process, at random moments, changes the server's tree, and demands that the
/// next run leaves exactly that tree.
class KillTrial : public testing::Test {
protected:
    QByteArray Content(int size)
    {
        // leftJustified pads but does not cut, so the number survives any size: version 123 with
        // size 0 is still "123". No content is empty and no two are equal, so a stale file cannot
        // pass for a new one.
        return QByteArray::number(++_version).leftJustified(size, char('a' + random() % 26));
    }

    void ReplacePackage(ServedTree& tree)
    {
        auto& entries = tree.zips[PACKAGE];
        entries.clear();
        // With a new folder name for each package, no old entry is merely overwritten; the next
        // run has to remove them all.
        const QString prefix = QString("v%1/").arg(++_version);
        for (int number = 0; number < PACKAGE_ENTRIES; ++number)
            entries.emplace_back(prefix + QString::number(number) + ".mp4", Content(PACKAGE_ENTRY_SIZE));
    }

    /// Files removed, changed and added, now and then a whole folder; and the package always replaced.
    void Change(ServedTree& tree)
    {
        for (auto file = tree.files.begin(); file != tree.files.end();) {
            // Of ten rolls two remove the file, two rewrite it and six keep it. As erase already
            // returns the next file, that branch must skip the increment below.
            const auto roll = random() % 10;
            if (roll < 2) {
                file = tree.files.erase(file);
                continue;
            }
            if (roll < 4)
                file->second = Content(int(random() % 60'000));
            ++file;
        }
        for (int added = 0; added < 4; ++added)
            tree.files[QString("f%1/%2.txt").arg(random() % 4).arg(++_version)] = Content(int(random() % 60'000));
        // This may also take files that were added just above.
        if (random() % 4 == 0)
            std::erase_if(tree.files, [folder = QString("f%1/").arg(random() % 4)](const auto& file) {
                return file.first.startsWith(folder);
            });

        if (random() % 3 == 0)
            tree.zips.erase("small/small.zip");
        else
            tree.zips["small/small.zip"] = {{QString("s%1").arg(++_version), Content(100)}, {"x/y", Content(10)}};
        ReplacePackage(tree);
    }

    void Serve(const ServedTree& tree)
    {
        QDir(served.path()).removeRecursively();
        QDir().mkpath(served.path());
        WriteTree(served.path(), tree.files);
        for (const auto& [path, entries] : tree.zips)
            WriteTree(served.path(), {{path, ZipOf(entries)}});
    }

    void StartRun(QProcess& process)
    {
        process.start(BuildPath("bin/bench-sync"), {server.Uri().toString(), server.ApiKeyHex(), "/", storage});
        ASSERT_TRUE(process.waitForStarted());
    }

    /// Waits for the moment picked, then a random while more, and kills the run.
    void Kill(QProcess& process, const ServedTree& tree)
    {
        // The version in this name is new to the package, so a file from an earlier run cannot end
        // the wait for the extraction.
        const QString firstEntry = storage + "/unzippedFiles/media/" + tree.zips.at(PACKAGE).front().first;
        const QStringList moments{"early", "downloads", "extraction"};
        const QString moment = moments[int(random() % 3)];
        const auto downloads = qsizetype(random() % 12);
        SCOPED_TRACE(moment.toStdString());

        const auto hasCome = [&] {
            if (moment == "downloads")
                return server.DownloadedPaths().size() > downloads;
            if (moment == "extraction")
                return QFileInfo::exists(firstEntry);
            return true;
        };
        // The moment may never come, for instance when the run makes fewer downloads than were
        // drawn; the loop then ends with the process.
        while (!hasCome() && !process.waitForFinished(0))
            std::this_thread::sleep_for(200us);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (moment == "early" ? 60'000 : 100'000)));
        process.kill();
        // The process must be gone before the caller rewrites the served folder and starts another
        // run on the same storage.
        process.waitForFinished();
    }

    void ExpectTheServersTree(const ServedTree& tree)
    {
        const auto [mirror, unzipped] = tree.Expected();
        const Tree localMirror = ReadTree(storage + "/files");
        // Equal sizes, and a match for each local path in the loop below, together prove that both
        // sides name the same files.
        ASSERT_EQ(localMirror.size(), mirror.size());
        for (const auto& [path, content] : localMirror) {
            const bool isZip = tree.zips.contains(path);
            // A manifest's lines are the zip's names, in whatever order the zip keeps them.
            const auto lines = [](const QByteArray& text) {
                QList<QByteArray> sorted = text.split('\n');
                std::ranges::sort(sorted);
                return sorted;
            };
            ASSERT_TRUE(mirror.contains(path)) << path.toStdString();
            ASSERT_TRUE(isZip ? lines(content) == lines(mirror.at(path)) : content == mirror.at(path))
                << path.toStdString();
        }
        const Tree localUnzipped = ReadTree(storage + "/unzippedFiles");
        ASSERT_EQ(localUnzipped.size(), unzipped.size());
        ASSERT_TRUE(localUnzipped == unzipped);
        ASSERT_TRUE(QDir(storage).entryList({"*.part"}).isEmpty());
    }

    // The fixed seed repeats the same trees and picks each time; where exactly the kill lands
    // still depends on timing.
    std::mt19937 random{20261229};
    int _version = 0;
    QTemporaryDir served;
    QTemporaryDir local;
    const QString storage = local.filePath("data");
    Sample::FileSyncServer server{served.path()};
};

TEST_F(KillTrial, AfterAnyKillAndAnyChangeTheNextRunLeavesExactlyTheServersTree)
{
    ServedTree tree;
    // Six files in each of f0 to f3; number 5 is f1/5.txt. The loop leaves _version at 24, so the
    // names that Change later forms from it cannot meet these.
    for (int number = 0; number < 24; ++number)
        tree.files[QString("f%1/%2.txt").arg(number % 4).arg(number)] = Content(int(random() % 60'000));
    // Puts the package into the tree, which Kill relies on when it looks up the first entry.
    Change(tree);

    for (int round = 1; round <= ROUNDS; ++round) {
        SCOPED_TRACE(round);
        Serve(tree);
        server.ClearCalls();
        QProcess killed;
        StartRun(killed);
        Kill(killed, tree);

        Change(tree);
        Serve(tree);
        QProcess next;
        StartRun(next);
        ASSERT_TRUE(next.waitForFinished(60'000));
        ASSERT_EQ(next.exitCode(), 0) << next.readAllStandardError().toStdString();
        ExpectTheServersTree(tree);
        // A fatal assertion in a helper leaves only that helper, so the test has to stop itself
        // here.
        if (HasFatalFailure())
            return;
        // The storage now equals the tree. Without another change the next round's first run would
        // have nothing to fetch, and there would be little to interrupt.
        Change(tree);
    }
}

} // namespace
