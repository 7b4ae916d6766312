#pragma once

#include "support/Printers.h"

#include <gmock/gmock.h>

#include <map>

namespace Testing {

/// Files by their relative paths.
using Tree = std::map<QString, QByteArray>;

void WriteTree(const QString& folder, const Tree& files);
Tree ReadTree(const QString& folder);

/// A zip with exactly these entries, however they are named, stored without compression.
QByteArray ZipOf(const std::vector<std::pair<QString, QByteArray>>& entries);

/// The message of what a call throws; "no failure" when it returns.
QString FailureOf(const std::function<void()>& call);

} // namespace Testing
