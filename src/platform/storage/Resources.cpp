/*
 * Looks up packaged files by name in a per-run list of folders, which starts with the assets
 * folder of each QML module in the Qt resource system. The folders are searched in order and the
 * first match wins, so a folder that AddFolder puts in front takes precedence over the packaged
 * ones.
 */
#include "platform/storage/Resources.h"

#include "platform/RunState.h"
#include "platform/storage/Files.h"

#include <QCoreApplication>
#include <QDir>

namespace Platform::Resources {

namespace {

struct Folders {
    Folders()
    {
        for (const QFileInfo& module : QDir(":/qt/qml/Ozel").entryInfoList(QDir::Dirs))
            paths.append(module.filePath() + "/assets");
    }

    QStringList paths;
};

} // namespace

std::optional<QString> Find(const QString& name)
{
    for (const QString& folder : PerRun<Folders>().paths) {
        const auto path = PathInside(folder, name);
        // The refusal depends on the name alone, so no other folder would accept it.
        if (!path)
            break;
        const QFileInfo wanted(*path);
        for (const QFileInfo& file : wanted.dir().entryInfoList(QDir::Files)) {
            // Only the last extension may be left out: "icons/logo" finds "logo.png" in icons, and
            // "a.b" finds "a.b.png", but "a" does not.
            if (file.fileName() == wanted.fileName() || file.completeBaseName() == wanted.fileName())
                return file.filePath();
        }
    }
    return std::nullopt;
}

std::optional<QByteArray> Read(const QString& name)
{
    const auto path = Find(name);
    return path ? ReadFile(*path) : std::nullopt;
}

QString StreamingAssetsFolder()
{
    const QString name = "/StreamingAssets";
    for (const QString& folder : PerRun<Folders>().paths) {
        if (QFileInfo(folder + name).isDir())
            return folder + name;
    }
    // The fallback is returned whether or not it exists.
    return QCoreApplication::applicationDirPath() + name;
}

void AddFolder(const QString& folder)
{
    PerRun<Folders>().paths.prepend(folder);
}

} // namespace Platform::Resources
