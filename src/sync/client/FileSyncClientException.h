#pragma once

#include <QString>

#include <stdexcept>

namespace VONK::FileSync {

/// The service answered, but not with what was asked for.
class FileSyncClientException : public std::runtime_error {
public:
    explicit FileSyncClientException(const QString& message = {}, QString details = {})
        : runtime_error(message.toStdString()), _details(std::move(details))
    {}

    /// What the server said of its failure, in its own words.
    const QString& Details() const { return _details; }

private:
    QString _details;
};

/// The answer is not an envelope of the protocol at all.
class ResponseFormatException : public std::runtime_error {
public:
    explicit ResponseFormatException(const std::string& problem)
        : runtime_error("The server's reply could not be read: " + problem)
    {}
};

} // namespace VONK::FileSync
