#pragma once

#include <QString>

#include <stdexcept>

namespace VONK::Library {

/// A scene or a caller has asked for something that the framework does not do.
struct NotImplementedError : std::logic_error {
    explicit NotImplementedError(const QString& message = "The method or operation is not implemented.")
        : std::logic_error(message.toStdString())
    {}
};

/// A scene lacks a link or a component that the operation needs.
struct MissingReferenceError : std::logic_error {
    explicit MissingReferenceError(const QString& message) : std::logic_error(message.toStdString()) {}
};

} // namespace VONK::Library
