/*
 * Exercises Fetch and FetchBlocking, mostly against servers on the loopback interface, and checks
 * the status, body and error text that come back. The plain HTTP cases script a HttpServer first
 * and send afterwards; some then look at what it recorded. Errors are compared with exact texts,
 * so rewording one in the client breaks these tests.
 */
#include "platform/web/Http.h"

#include "support/HttpServer.h"
#include "support/Printers.h"

#include <QProcess>
#include <QSslKey>
#include <QSslServer>

using namespace Platform;
using namespace std::chrono_literals;
using Testing::HttpServer;

namespace {

HttpResponse Send(const HttpRequest& request)
{
    // waitFor runs this thread's event loop until the coroutine ends, so Qt objects that live on
    // this thread keep working meanwhile.
    return QCoro::waitFor(Fetch(request));
}

TEST(Http, APostCarriesItsBodyHeadersAndUserAgent)
{
    HttpServer server;
    server.Answer({.status = 201, .body = "angelegt"});
    const HttpRequest request{
        .url = server.Url("/a?b=c"), .body = "Größe", .headers = {{"Accept-Language", "de-de"}}, .userAgent = "OZEL"};

    for (const HttpResponse& response : {Send(request), FetchBlocking(request)}) {
        EXPECT_EQ(response.error, "");
        EXPECT_EQ(response.status, 201);
        EXPECT_EQ(response.body, "angelegt");
    }

    // The loop sent two requests. This is the one from Send, since a braced list is evaluated from
    // left to right.
    const auto seen = server.Requests().at(0);
    EXPECT_EQ(seen.method + seen.target + seen.body, "POST/a?b=cGröße");
    EXPECT_EQ(seen.Header("Accept-Language"), "de-de");
    EXPECT_EQ(seen.Header("User-Agent"), "OZEL");
}

TEST(Http, ABodyLargerThanTheReadAheadArrivesWholeBehindARedirect)
{
    // 11 bytes a million times make 11,000,000. The server's thread reads them by reference, so
    // they are declared before the server and outlive it.
    const QByteArray body = QByteArray("0123456789a").repeated(1'000'000);
    HttpServer server;
    server.AnswerWith([&](const HttpServer::Request& request) -> HttpServer::Reply {
        if (request.target == "/old")
            return {.status = 302, .body = "moved", .headers = "Location: /new\r\n"};
        return {.body = body};
    });

    const HttpResponse response = Send({.url = server.Url("/old")});

    EXPECT_EQ(response.error, "");
    EXPECT_TRUE(response.body == body);
}

TEST(Http, BadAnswersEndWithFixedTexts)
{
    const std::pair<HttpServer::Reply, QString> cases[] = {
        {{.status = 404, .body = "disk full"}, "404 not found"},
        {{.status = 418}, "418 unexpected status"},
        {{.status = 304}, "304 unexpected status"},
        {{.body = "half", .announcedLength = 8}, "The network connection was lost"},
        {{.announcedLength = 8}, "The network connection was lost"},
        {{.status = 302, .headers = "Location: file:///etc/passwd\r\n"}, "Unsupported protocol"},
        {{.status = 302, .headers = "Location: /\r\n"}, "The redirect was not followed"},
    };
    HttpServer server;
    for (const auto& [reply, text] : cases) {
        // Each request gets the same reply, so following the redirect to "/" meets another 302.
        server.Answer(reply);
        EXPECT_EQ(Send({.url = server.Url("/full/timeout")}).error, text) << reply.body.data();
    }

    // Announces 5 bytes, sends none and keeps the connection open, which leaves the timeout to end
    // the request.
    server.Answer({.body = "never", .holdAfter = 0});
    EXPECT_EQ(Send({.url = server.Url(), .timeout = 20ms}).error, "The request timed out");
}

TEST(Http, BadAddressesEndWithFixedTexts)
{
    EXPECT_EQ(Send({.url = QUrl("http://127.0.0.1:1/")}).error, "Cannot connect to destination host");
    // The top-level domain "invalid" is reserved and does not resolve. With a proxy, the proxy
    // could be the one to look the name up, and the error would differ.
    EXPECT_EQ(Send({.url = QUrl("http://nowhere.invalid/"), .proxy = QNetworkProxy::NoProxy}).error,
              "Cannot resolve destination host");
    EXPECT_EQ(Send({.url = QUrl("file:///etc/passwd")}).error, "Unsupported protocol");
}

TEST(Http, ASelfSignedCertificateIsRefused)
{
    QProcess openssl;
    // Key and certificate both go to standard output, hence one text for both parsers below.
    // subjectAltName matches the address, so a wrong host name is not what gets the certificate
    // refused.
    openssl.startCommand("openssl req -x509 -newkey rsa:2048 -nodes -keyout - -subj /CN=127.0.0.1 "
                         "-addext subjectAltName=IP:127.0.0.1");
    ASSERT_TRUE(openssl.waitForFinished());
    const QByteArray pem = openssl.readAllStandardOutput();

    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(pem));
    configuration.setPrivateKey(QSslKey(pem, QSsl::Rsa));
    // waitForFinished is also true when openssl exits with an error; output without a usable key
    // shows here.
    ASSERT_FALSE(configuration.privateKey().isNull());
    // Lives on the test's own thread, so its handshake depends on the event loop that Send runs.
    QSslServer server;
    server.setSslConfiguration(configuration);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));

    const QUrl url(QString("https://127.0.0.1:%1/").arg(server.serverPort()));
    EXPECT_EQ(Send({.url = url, .timeout = 30s}).error, "Unable to complete SSL connection");
}

} // namespace
