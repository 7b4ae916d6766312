#pragma once

#include "platform/Log.h"

/// The plug-in's diagnostic lines. Its errors and warnings go straight to the log.
struct VuforiaLogger {
    static inline bool LoggingEnabled = false;

    static void Log(const QString& message)
    {
        if (LoggingEnabled)
            Platform::Log::Info(message);
    }
};
