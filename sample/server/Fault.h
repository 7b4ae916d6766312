#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace Sample {

/// One request as the server understood it.
struct Call {
    QString method; ///< "getMetaData", "getSize", "getFileLinks", "getFile", or "GET" for a file link
    QString path;   ///< for a file link, the path of the file behind it
    bool deep = false;
    std::vector<int> ids;

    bool IsDownload() const { return method == "getFile" || method == "GET"; }
};

/// A way to answer badly.
struct Fault {
    enum class Kind { Stall, CutBody, HttpError, Reply };

    Kind kind;
    int status = 200;
    QByteArray body;

    /// Sends half of the body, and the rest only once the faults are changed or cleared.
    static Fault Stall() { return {Kind::Stall}; }
    /// Announces the whole body, sends half of it and hangs up.
    static Fault CutBody() { return {Kind::CutBody}; }
    static Fault HttpError(int status) { return {Kind::HttpError, status}; }
    /// Answers "200 OK" with this body instead of the right one.
    static Fault Reply(QByteArray body) { return {Kind::Reply, 200, std::move(body)}; }
    /// Answers with the protocol's envelope of status "Error".
    static Fault ErrorReply(const QString& details);
};

/// Decides how a call goes wrong, if at all. It runs on the server's threads, but for one call at a time.
using FaultRule = std::function<std::optional<Fault>(const Call&)>;

} // namespace Sample
