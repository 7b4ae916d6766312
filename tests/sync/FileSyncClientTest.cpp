/*
 * Checks the file sync client against a local HTTP server with prepared replies. A test sets a
 * reply, runs the client's task to its end through the stage, and compares the result, the
 * failure's text or the request that the server recorded.
 */
#include "Folders.h"

#include "support/HttpServer.h"
#include "support/Stage.h"
#include "sync/client/FileSyncClient.h"
#include "sync/client/FileSyncClientException.h"

using namespace Testing;
using namespace VONK::FileSync;

namespace {

class Client : public testing::Test {
protected:
    // `content` is inserted as raw JSON, so a string needs its own quotes.
    void Succeed(const QByteArray& content)
    {
        server.Answer({.body = R"({"status":"Success","details":"","content":)" + content + "}"});
    }

    Stage stage;
    HttpServer server;
    // Needs the server's address, so `server` has to be declared before it.
    FileSyncClient implementation{server.Url("/api/"), QByteArray(20, '\x0b'), PlatformType::Android};
    IFileSyncClient& client = implementation;
};

TEST_F(Client, SignsExactlyWhatItSendsAndReadsContentLeniently)
{
    // Lenient means that an upper-case "ID", a number given as a string and an unknown key are all
    // accepted.
    Succeed(R"({"ID":"7","directory":true,"platform":"ios","lastModified":86400,"extra":1,"children":[{"id":8}]})");

    const ResourceMetaData folder = stage.Await(client.GetMetaDataAsync("/a/b"));

    const auto request = server.Requests().at(0);
    EXPECT_EQ(request.method + request.target, "POST/api/");
    // Length and hash belong to the exact bytes of the body: a different spacing or field order
    // fails here.
    EXPECT_EQ(request.body.size(), 170);
    EXPECT_EQ(request.Header("X-Auth-Hash"), "d43ab64b4da00d1afadde8adb9a3507fa2df0639603463fe344a955f2efa7493");
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    EXPECT_EQ(folder.Id, 7);
    EXPECT_EQ(folder.Platform, PlatformType::iOS);
    // 86400 seconds are one day after the start of 1970.
    EXPECT_EQ(folder.DateTme().date(), QDate(1970, 1, 2));
    // The child names no children, which has to stay distinct from an empty list.
    EXPECT_FALSE(folder.Children.value().at(0).Children);
}

TEST_F(Client, AsksForLinksByIdAndResolvesThem)
{
    Succeed(R"([{"id":2,"link":"b"},null,{"id":1,"link":"a"}])");

    const auto links = stage.Await(client.GetFileLinksAsync({1, 2}, {}, 10, true));
    stage.Await(client.DownloadFileWithFileLinkAsync("get?name=a%20b", stage.DataDir() + "/file"));

    const QString api = server.Url("/api/").toString();
    // The null entry is dropped, the server's order is kept although 1 was asked for first, and
    // the links are resolved against the API address.
    EXPECT_EQ(links, (std::vector<ResourceFileLink>{{2, api + "b"}, {1, api + "a"}}));
    EXPECT_TRUE(server.Requests().at(0).body.contains("\"path\": \"/\",\n  \"ids\": [\n    1,\n    2\n  ],\n"));
    const auto download = server.Requests().at(1);
    // The header adds nothing to the string, so this also checks that the download carries no
    // hash. The "%20" must arrive neither decoded nor encoded again.
    EXPECT_EQ(download.method + download.target + download.Header("X-Auth-Hash"), "GET/api/get?name=a%20b");
}

TEST_F(Client, RefusesWhatIsNoSuccessfulEnvelope)
{
    // A status other than success is quoted with its details, missing or mistyped content cannot
    // be parsed, and an extra key, an array or an empty body is no envelope at all. The last case
    // nests 100,000 unclosed objects, which must end in an ordinary failure rather than exhaust
    // the stack.
    const std::pair<QByteArray, const char*> cases[] = {
        {R"({"status":"Error","details":"Gesperrt","content":null})", "Unexpected response status: Error: Gesperrt"},
        {R"({"status":"Success"})", "Response content could not be parsed."},
        {R"({"status":"Success","content":[]})", "Response content could not be parsed."},
        {R"({"status":"Success","content":{},"more":1})", "The server's reply could not be read"},
        {"[]", "The server's reply could not be read"},
        {"", "The server's reply could not be read"},
        {QByteArray(R"({"content":)").repeated(100'000), "The server's reply could not be read"},
    };
    for (const auto& [reply, message] : cases) {
        server.Answer({.body = reply});
        EXPECT_THAT(FailureOf([&] { stage.Await(client.GetMetaDataAsync("/")); }).toStdString(),
                    testing::StartsWith(message));
    }
}

TEST_F(Client, RecognisesAnErrorInPlaceOfASmallFile)
{
    const QByteArray error = R"({"status":"Error","details":"No","content":null})";
    const QString refused = "Unexpected response status: Error: No";
    // An error padded to 300 bytes is still recognised; at 301 it counts as a file. Text around
    // the object is tolerated, but not together with a space after its opening brace. An
    // unexpected key such as "title" marks a real file, and an empty file is valid.
    const std::pair<QByteArray, QString> cases[] = {
        {error.leftJustified(300, ' '), refused},
        {error.leftJustified(301, ' '), "no failure"},
        {"Warning: line 3\n" + error + "<br>", refused},
        {"Warning: line 3\n{ " + error.mid(1), "no failure"},
        {"{}", "Unexpected response status: Unset: "},
        {R"({"status":"Error","title":"a content file"})", "no failure"},
        {"", "no failure"},
    };
    const QString path = stage.DataDir() + "/file";
    for (const auto& [body, outcome] : cases) {
        server.Answer({.body = body});
        EXPECT_EQ(FailureOf([&] { stage.Await(client.GetFileAsync("/f")); }), outcome);
        EXPECT_EQ(FailureOf([&] { stage.Await(client.DownloadFileAsync("/f", path)); }), outcome);
        // The body is on disk in every case, even when the call was refused.
        EXPECT_EQ(ReadTree(stage.DataDir())["file"], body);
    }
}

} // namespace
