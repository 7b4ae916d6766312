/*
 * Turns a request body into a call and a call into an answer, with no knowledge of HTTP beyond a
 * status number. Metadata, sizes and links come back as JSON envelopes in memory, downloads as
 * open files. Links build on metadata: an id leads to a file only once the folder tree has given
 * that id out.
 */
#include "sample/server/Protocol.h"

#include "sample/server/FolderTree.h"

#include <QBuffer>
#include <QFile>
#include <QMessageAuthenticationCode>

namespace Sample {
namespace {

using Json = nlohmann::ordered_json;

// The ordered JSON type keeps the keys in the order status, details, content. Errors carry null as
// their content.
QByteArray Envelope(const char* status, const QString& details, Json content)
{
    Json envelope{{"status", status}, {"details", details.toStdString()}};
    envelope["content"] = std::move(content);
    return QByteArray::fromStdString(envelope.dump());
}

Answer Success(Json content)
{
    return Answer::Of(200, Envelope("Success", "", std::move(content)));
}

/// The service reports its own errors inside a successful HTTP reply; only a link is plain HTTP.
Answer NotFound(const Call& call)
{
    return Answer::Error(call.method == "GET" ? 404 : 200, "PathNotFound");
}

Answer File(const Call& call, const FolderTree& tree)
{
    const auto path = tree.LocalFile(call.path);
    if (!path)
        return NotFound(call);

    // Opened before the answer is made, so a file that vanished after the lookup or cannot be read
    // still ends as "PathNotFound".
    auto file = std::make_shared<QFile>(*path);
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return NotFound(call);
    return {200, std::move(file), "application/octet-stream"};
}

Answer Links(const Call& call, const FolderTree& tree)
{
    Json links = Json::array();
    // Unknown ids, folders and files that are gone are skipped without an error. The reply may
    // thus be shorter than the request, and each entry names its id: 7 gives "files/7".
    for (const int id : call.ids) {
        if (const auto path = tree.PathOf(id); path && tree.LocalFile(*path))
            links.push_back({{"id", id}, {"link", Protocol::LINK_PREFIX + std::to_string(id)}});
    }
    return Success(std::move(links));
}

} // namespace

Fault Fault::ErrorReply(const QString& details)
{
    return Reply(Envelope("Error", details, nullptr));
}

Answer Answer::Of(int status, const QByteArray& body)
{
    auto buffer = std::make_shared<QBuffer>();
    // The data must be set before opening, as QBuffer ignores setData while it is open.
    buffer->setData(body);
    buffer->open(QIODevice::ReadOnly);
    return {status, std::move(buffer)};
}

Answer Answer::Error(int status, const QString& details)
{
    return Of(status, Envelope("Error", details, nullptr));
}

// The signature is the HMAC-SHA256 of the body as lowercase hexadecimal text; the same digits in
// upper case do not match.
bool Protocol::IsSigned(const QByteArray& body, const QByteArray& signature, const QByteArray& apiKey)
{
    // Signing both sides once more keeps the time of the comparison from telling anything.
    const auto sign = [&](const QByteArray& text) {
        return QMessageAuthenticationCode::hash(text, apiKey, QCryptographicHash::Sha256).toHex();
    };
    return sign(signature) == sign(sign(body));
}

std::optional<Call> Protocol::ReadCall(const QByteArray& body)
{
    try {
        // All four keys must be present with fitting types, and only "ids" may be null, which
        // gives an empty list. Anything else throws a JSON exception and ends as no call.
        const auto request = nlohmann::json::parse(body.begin(), body.end());
        const auto& ids = request.at("ids");
        return Call{.method = QString::fromStdString(request.at("method")),
                    .path = QString::fromStdString(request.at("path")),
                    .deep = request.at("filter").at("deep"),
                    .ids = ids.is_null() ? std::vector<int>() : ids.get<std::vector<int>>()};
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

Answer Protocol::Respond(const Call& call, FolderTree& tree)
{
    if (call.IsDownload())
        return File(call, tree);
    if (call.method == "getFileLinks")
        return Links(call, tree);
    if (call.method != "getMetaData" && call.method != "getSize")
        return Answer::Error(200, "UnknownMethod");

    // A size request also builds the full description, hashes included, and then answers with the
    // bare number.
    auto resource = tree.MetaData(call.path, call.deep);
    if (!resource)
        return NotFound(call);
    return Success(std::move(call.method == "getSize" ? resource->at("size") : *resource));
}

} // namespace Sample
