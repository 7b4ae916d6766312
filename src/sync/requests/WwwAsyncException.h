#pragma once

#include <QString>

#include <stdexcept>

namespace VONK::AsyncWww {

/// A request that ended with an error text.
class WwwAsyncException : public std::runtime_error {
public:
    explicit WwwAsyncException(const QString& message = {}) : runtime_error(message.toStdString())
    {
        const std::string start = message.left(3).toStdString();
        if (start.size() == 3 && start.find_first_not_of("0123456789") == std::string::npos)
            _errorCode = std::stoi(start);
    }

    /// The HTTP status that the text begins with, or 0.
    int ErrorCode() const { return _errorCode; }

private:
    int _errorCode = 0;
};

/// Nothing came for longer than the request's time-out.
class RequestTimeout : public std::runtime_error {
public:
    RequestTimeout() : runtime_error("Timeout") {}
};

} // namespace VONK::AsyncWww
