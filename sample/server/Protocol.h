#pragma once

#include "sample/server/Fault.h"

#include <QIODevice>

#include <memory>

namespace Sample {

class FolderTree;

/// What to send back: a JSON envelope in memory, or an open file.
struct Answer {
    int status = 200;
    std::shared_ptr<QIODevice> body;
    std::string contentType = "application/json";

    static Answer Of(int status, const QByteArray& body);
    static Answer Error(int status, const QString& details);
};

/// The service's side of the file-sync protocol, apart from HTTP.
namespace Protocol {

/// Followed by an id, the relative address of a file.
inline constexpr char LINK_PREFIX[] = "files/";

bool IsSigned(const QByteArray& body, const QByteArray& signature, const QByteArray& apiKey);

/// None when the body is no request.
std::optional<Call> ReadCall(const QByteArray& body);

Answer Respond(const Call& call, FolderTree& tree);

} // namespace Protocol
} // namespace Sample
