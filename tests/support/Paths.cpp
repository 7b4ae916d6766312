/*
 * Anchors relative paths at OZEL_SOURCE_DIR or one level above the running program's folder.
 */
#include "support/Paths.h"

#include <QCoreApplication>
#include <QDir>

namespace Testing {

QString SourcePath(const QString& relative)
{
    return QDir(OZEL_SOURCE_DIR).filePath(relative);
}

QString BuildPath(const QString& relative)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../" + relative);
}

} // namespace Testing
