#pragma once

#include "platform/storage/Settings.h"

#include <QSize>
#include <QStringList>

namespace Platform {

/// What is wrong with the command line or the settings file, in one line.
struct UsageError : std::runtime_error {
    explicit UsageError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// How the desktop program was called.
struct CommandLine {
    /// Reads the settings file too. Throws UsageError; prints and exits for --help and --version.
    static CommandLine Parse(const QStringList& arguments);

    Settings::Values settings;
    QSize screenSize{400, 840};
    double dpi = 160;
};

} // namespace Platform
