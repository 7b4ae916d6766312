/*
 * Decides whether one dotted version is older than another by comparing their parts as numbers
 * from left to right.
 */
#include "framework/build/AppVersionTool.h"

namespace VONK::Utils::AppVersionTool {

namespace {

int PartAt(const QStringList& parts, qsizetype index)
{
    bool isNumber = false;
    // Past the end, value() gives an empty text, which is no number.
    const int number = parts.value(index).toInt(&isNumber);
    return isNumber ? number : -1;
}

} // namespace

bool IsAppVersionOutdated(const QString& appVersion, const QString& versionToCompareTo)
{
    const QStringList own = appVersion.split('.');
    const QStringList other = versionToCompareTo.split('.');
    for (qsizetype i = 0; i < std::max(own.size(), other.size()); ++i) {
        // The first part that differs decides: for 1.9 against 1.10, 9 is less than 10, so 1.9 is
        // outdated.
        if (PartAt(own, i) != PartAt(other, i))
            return PartAt(own, i) < PartAt(other, i);
    }
    return false;
}

} // namespace VONK::Utils::AppVersionTool
