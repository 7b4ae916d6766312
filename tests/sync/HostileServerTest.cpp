/*
 * Feeds the synchroniser false metadata, rows, links and bodies, and checks that it neither
 * touches anything outside its folder nor loses good files. Answer replaces the reply to one
 * method and Node builds the metadata for it, while the other methods still reach the sample
 * server. One test swaps in a plain HTTP server to control lengths and headers. The last one turns
 * the roles round and sends bad requests to the sample server.
 */
#include "SyncFixture.h"

#include "support/HttpServer.h"

using namespace Testing;
using namespace VONK::FileSync;
using Platform::Json;

namespace {

class HostileServer : public SyncFixture {
protected:
    /// Every call of this method gets this content.
    void Answer(const QString& method, const Json& content)
    {
        const QByteArray reply = Platform::PrintJson({{"status", "Success"}, {"details", ""}, {"content", content}});
        server.SetFaults([=](const Sample::Call& call) {
            return call.method == method ? std::optional(Fault::Reply(reply)) : std::nullopt;
        });
    }

    // Null children make a file; an array, even an empty one, makes a folder. The parent is id -
    // 1, so Node(3) belongs under Node(2).
    static Json Node(int id, const QString& path, const Json& children = nullptr)
    {
        return {{"id", id},       {"parentId", id - 1},   {"path", path.toStdString()},
                {"hash", "evil"}, {"children", children}, {"directory", !children.is_null()}};
    }
};

TEST_F(HostileServer, APathThatLeavesItsFolderFailsTheRun)
{
    const QString outside = stage.DataDir() + "/outside";
    // Each path is tried as a child of /a, both as a file and as a folder, and then as the answer
    // to a request for /c. /a and /b/outside are well formed but still wrong in both places.
    for (const QString& path : QStringList{"/../../outside", "/a/../../../outside", "/a/..\\..\\..\\outside",
                                           '/' + outside, "/", "/a", "/b/outside", "a/outside", ""}) {
        for (const Json& children : {Json(), Json::array()}) {
            Answer("getMetaData", Node(2, "/a", Json::array({Node(3, path, children)})));
            EXPECT_THROW(Sync("/a"), FileSyncException) << path.toStdString();
        }
        Answer("getMetaData", Node(2, path, Json::array()));
        EXPECT_THROW(Sync("/c"), FileSyncException) << path.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(outside));
    EXPECT_EQ(QDir(syncer->FilesRoot()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"a"});
}

TEST_F(HostileServer, AStoredPathDeletesNothingOutsideItsFolder)
{
    Publish({{"a/1", "1"}, {"b/2", "2"}});
    Sync();
    WriteTree(stage.DataDir(), {{"own/terms", "mine"}});
    const int folderId = syncer->StorageDb().GetResourceByPath("/a")->Id;

    for (const QString path : {"/../../own", "/b", "/"}) {
        // Row 7 claims to be a child of /a that the server does not list, so the sync drops the
        // row. What its path names must survive: own lies outside the mirror, and /b and / hold
        // other files.
        syncer->StorageDb().Store({.Id = 7, .Path = path, .ParentId = folderId, .IsDirectory = true});
        Sync("/a");
        EXPECT_EQ(syncer->StorageDb().GetResourceById(7), std::nullopt);
    }
    syncer->StorageDb().Store({.Id = 7, .Path = "/../../own", .IsDirectory = true});
    stage.Await(syncer->RemoveLocal("/../../own"));

    EXPECT_TRUE(QFile::exists(stage.DataDir() + "/own/terms"));
    EXPECT_EQ(Mirror(), Served());
}

TEST_F(HostileServer, AFolderThatIsNeverListedKeepsItsFiles)
{
    Publish({{"kept", "1"}});
    Sync();

    // This folder has no children field. A missing list must not pass for an empty one, which
    // would mean that the server had dropped the file.
    Answer("getMetaData", {{"id", 1}, {"path", "/"}, {"directory", true}, {"hash", "other"}});

    EXPECT_EQ(FailureOfSync(), "The server does not list the content of /");
    EXPECT_EQ(Mirror(), Served());
}

TEST_F(HostileServer, AFolderWithANewIdKeepsItsFilesInTheEnd)
{
    Publish({{"a/1", "1"}});
    Sync("/a");
    // Row 7 looks like a folder that the server no longer lists, but its path is one that the
    // server does list under another id.
    syncer->StorageDb().Store({.Id = 7, .Path = "/a", .ParentId = Resource::ROOT_ID, .IsDirectory = true});

    Sync();

    EXPECT_EQ(Mirror(), Served());
}

TEST_F(HostileServer, OnlyWebLinksAreFollowedAndFilesWithoutOneAreAskedFor)
{
    Publish({{"1", "1"}, {"2", "2"}});
    const int id = stage.Await(syncer->GetMetaDataAsync("/2")).Id;

    // Only /2 is given a link, so /1 has to be asked for directly and arrives. The link to a local
    // file then ends the run.
    Answer("getFileLinks", Json::array({{{"id", id}, {"link", "file:///etc/passwd"}}}));

    EXPECT_EQ(FailureOfSync(), "Unsupported protocol");
    EXPECT_EQ(Mirror(), (Tree{{"1", "1"}}));
}

TEST_F(HostileServer, ABodyOfUnannouncedLengthMustBeAsLongAsItsMetadataSays)
{
    HttpServer service;
    syncer.emplace(root, service.Url(), server.ApiKey());
    const auto sendFile = [&](const HttpServer::Reply& file) {
        service.AnswerWith([file](const HttpServer::Request& request) -> HttpServer::Reply {
            if (request.body.contains("getFile"))
                return file;
            return {.body = R"({"status":"Success","content":{"id":2,"path":"/file","size":8}})"};
        });
        return FailureOfSync("/file");
    };

    // With no length announced, 4 bytes fall short of the 8 in the metadata. The chunked body also
    // lacks its closing zero chunk.
    EXPECT_EQ(sendFile({.body = "1234", .announcedLength = -1}), "The network connection was lost");
    EXPECT_EQ(sendFile({.body = "4\r\n1234\r\n", .headers = "Transfer-Encoding: chunked\r\n", .announcedLength = -1}),
              "The network connection was lost");
    EXPECT_THAT(Mirror(), testing::IsEmpty());
    EXPECT_EQ(sendFile({.body = "12345678", .announcedLength = -1}), "no failure");
    EXPECT_EQ(sendFile({.body = "1234"}), "no failure");
    EXPECT_EQ(service.Requests().back().Header("Accept-Encoding"), "identity");
}

TEST_F(HostileServer, SizesBeyondFourGibibytesAddUp)
{
    Json file = Node(2, "/film");
    file["size"] = 5'000'000'000;
    // Each size is above 4294967296, the limit of 32 bits, and the two listed entries add up to
    // 10000000000.
    Answer("getMetaData", Node(1, "/", Json::array({file, file})));

    EXPECT_EQ(stage.Await(syncer->GetUpdateInfoAsync()).DownloadSize, 10'000'000'000);
}

using SampleServer = SyncFixture;

TEST_F(SampleServer, ServesNothingWithoutTheKeyOrOutsideItsFolder)
{
    WriteTree(stage.DataDir(), {{"secret", "1"}});
    Publish({{"public", "2"}});
    // The link puts the folder that holds the secret inside the served one. The upward path aims
    // at the same file by climbing out.
    QFile::link(stage.DataDir(), served.filePath("link"));
    const QString upwards = '/' + QDir(served.path()).relativeFilePath(stage.DataDir() + "/secret");

    for (const QString& path : {upwards, QString("/link/secret")}) {
        EXPECT_EQ(FailureOf([&] { stage.Await(syncer->Client().GetFileAsync(path)); }),
                  "Unexpected response status: Error: PathNotFound");
    }
    EXPECT_EQ(Sync(), QStringList{"/public"});

    syncer.emplace(root, server.Uri(), Sample::FileSyncServer::NewKey());
    EXPECT_EQ(FailureOfSync(), "403 forbidden");
}

} // namespace
