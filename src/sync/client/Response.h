#pragma once

#include "platform/storage/Json.h"
#include "sync/client/ResourceMetaData.h"

namespace VONK::FileSync {

enum class ResponseStatus { Unset = 0, Success = 1, Error = 2 };

/// The envelope around every answer of the service. The envelope is read strictly, its content leniently; in both,
/// member names match in any letter case.
struct Response {
    ResponseStatus Status = ResponseStatus::Unset;
    QString Details;
    Platform::Json Content;

    /// Throws ResponseFormatException unless the text is one JSON object with no other members than these three.
    static Response Parse(const QByteArray& text);

    /// The envelope that a server has sent in place of a file, perhaps behind a warning of its own.
    static std::optional<Response> FindInFile(const QByteArray& body);

    /// These four throw FileSyncClientException.
    void ThrowUnlessSuccess() const;
    ResourceMetaData ContentAsMetaData() const;
    qint64 ContentAsSize() const;
    std::vector<ResourceFileLink> ContentAsFileLinks() const;

    QString GetJsonString(bool indentation = false) const;
};

} // namespace VONK::FileSync
