/*
 * Turns the service's JSON envelope into a Response and its content into typed values. Parse
 * checks the envelope and keeps the content as raw JSON; the ContentAs methods convert it on
 * demand, once the status has proved to be Success. A malformed envelope surfaces as
 * ResponseFormatException, a bad status or content as FileSyncClientException. FindInFile uses the
 * same parser but returns none where it finds no envelope.
 */
#include "sync/client/Response.h"

#include "platform/storage/JsonMapping.h"
#include "sync/client/FileSyncClientException.h"

#include <QStringList>

namespace VONK::FileSync {
namespace {

using Platform::Json;

// Indexed by the numeric value of ResponseStatus, so order and length must follow that enum.
const QStringList STATUS_NAMES{"Unset", "Success", "Error"};

// Takes the name in any letter case or the number as text: "success" and "1" both give Success,
// while "01" throws.
ResponseStatus ToStatus(const QString& text)
{
    for (int index = 0; index < STATUS_NAMES.size(); ++index) {
        if (text.compare(STATUS_NAMES[index], Qt::CaseInsensitive) == 0 || text == QString::number(index))
            return ResponseStatus(index);
    }
    throw Platform::JsonError("the status is unknown");
}

Response ToResponse(Json envelope)
{
    if (!envelope.is_object())
        throw Platform::JsonError("it is not a JSON object");

    // Members that the envelope lacks keep their defaults, so one without a status stays Unset and
    // later fails ThrowUnlessSuccess.
    Response response;
    for (auto& [key, value] : envelope.get_ref<Json::object_t&>()) {
        const QString name = QString::fromStdString(key).toLower();
        if (name == "status")
            response.Status = ToStatus(Platform::FromJson<QString>(value));
        else if (name == "details")
            response.Details = Platform::FromJson<QString>(value);
        else if (name == "content")
            response.Content = std::move(value);
        else
            throw Platform::JsonError("it has an unknown member");
    }
    return response;
}

template <class T>
T ContentAs(const Response& response)
{
    response.ThrowUnlessSuccess();
    try {
        // An empty optional makes value() throw, and the catch below reports that like content of
        // a wrong type.
        return Platform::FromJson<std::optional<T>>(response.Content).value();
    } catch (const std::exception&) {
        throw FileSyncClientException("Response content could not be parsed.");
    }
}

std::optional<Response> TryParse(const QByteArray& text)
{
    try {
        return Response::Parse(text);
    } catch (const ResponseFormatException&) {
        return std::nullopt;
    }
}

} // namespace

Response Response::Parse(const QByteArray& text)
{
    try {
        return ToResponse(Platform::ParseJson(text));
    } catch (const Platform::JsonError& error) {
        throw ResponseFormatException(error.what());
    }
}

std::optional<Response> Response::FindInFile(const QByteArray& body)
{
    if (auto response = TryParse(body))
        return response;

    // The second attempt needs all three names in lower case with the colon attached, and one of
    // them right after the first brace. From Notice {"status":"Error","details":"","content":null}
    // it parses the part from that brace to the last closing one.
    const QByteArrayList keys{R"("status":)", R"("details":)", R"("content":)"};
    const qsizetype start = body.indexOf('{');
    const auto isInBody = [&](const QByteArray& key) { return body.contains(key); };
    const auto comesFirst = [&](const QByteArray& key) { return body.mid(start + 1).startsWith(key); };
    if (start < 0 || !std::ranges::all_of(keys, isInBody) || std::ranges::none_of(keys, comesFirst))
        return std::nullopt;
    return TryParse(body.left(body.lastIndexOf('}') + 1).mid(start));
}

void Response::ThrowUnlessSuccess() const
{
    if (Status != ResponseStatus::Success)
        throw FileSyncClientException(
            QString("Unexpected response status: %1: %2").arg(STATUS_NAMES[int(Status)], Details), Details);
}

ResourceMetaData Response::ContentAsMetaData() const
{
    return ContentAs<ResourceMetaData>(*this);
}

qint64 Response::ContentAsSize() const
{
    return ContentAs<qint64>(*this);
}

std::vector<ResourceFileLink> Response::ContentAsFileLinks() const
{
    // Checked here as well, since null content gives an empty list without passing through
    // ContentAs.
    ThrowUnlessSuccess();
    return Content.is_null() ? std::vector<ResourceFileLink>() : ContentAs<std::vector<ResourceFileLink>>(*this);
}

QString Response::GetJsonString(bool indentation) const
{
    const Json envelope{
        {"status", STATUS_NAMES[int(Status)].toStdString()}, {"details", Details.toStdString()}, {"content", Content}};
    return QString::fromStdString(envelope.dump(indentation ? 2 : -1));
}

} // namespace VONK::FileSync
