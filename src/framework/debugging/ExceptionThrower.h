#pragma once

#include "platform/Log.h"
#include "platform/scene/Component.h"

/// For trying out what becomes of an exception.
class ExceptionThrower : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    [[noreturn]] static void ThrowDummy(const QString& message = "DUMMY")
    {
        Platform::Log::Info("Throw Dummy Exception : " + message);
        throw std::runtime_error(message.toStdString());
    }

    /// For a button: the exception ends in the log.
    Q_INVOKABLE void OnClick()
    {
        Platform::Guarded([] { ThrowDummy(); });
    }
};
