#pragma once

#include <QString>

namespace VONK::Utils::AppVersionTool {

/// Compares dotted versions part by part. A part that is missing or no number counts as -1, so 1.2 is older than 1.2.0.
bool IsAppVersionOutdated(const QString& appVersion, const QString& versionToCompareTo);

} // namespace VONK::Utils::AppVersionTool
