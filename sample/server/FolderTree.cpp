/*
 * Describes a folder on disk as JSON, walking it anew for each metadata request. A server path is
 * first normalised, then matched to a real entry, then described from the bottom up, so that sizes
 * and hashes of entries flow into their folder. Two tables outlive a request: the paths behind the
 * ids given out, and the hashes of files already read. Both are used under one mutex. An id can be
 * turned back into a path only after a description has given it out.
 */
#include "sample/server/FolderTree.h"

#include <QCryptographicHash>
#include <QDir>
#include <QtEndian>

namespace Sample {
namespace {

// Reserved for the served folder itself; IdOf passes over derived ids that are not above it.
constexpr int ROOT_ID = 1;

/// A file this young may be written again without its time stamp moving on.
constexpr qint64 SETTLE_TIME_MS = 100;

// Gives one spelling per path: "a//b/" becomes "/a/b" and an empty path becomes "/". Dots stay in,
// and Find turns them away.
QString Normalised(const QString& path)
{
    return '/' + path.split('/', Qt::SkipEmptyParts).join('/');
}

// "/a/b" gives "/a". For "/a" the section is empty, which normalises to "/".
QString ParentOf(const QString& path)
{
    return Normalised(path.section('/', 0, -2));
}

} // namespace

// A missing folder has an empty canonical path and so fails the check below. Find relies on the
// root being canonical, as it compares whole paths.
FolderTree::FolderTree(const QString& folder) : _root(QFileInfo(folder).canonicalFilePath())
{
    if (!QFileInfo(_root).isDir())
        throw std::invalid_argument("There is no folder " + folder.toStdString());
}

std::optional<nlohmann::ordered_json> FolderTree::MetaData(const QString& requestedPath, bool deep)
{
    const QString path = Normalised(requestedPath);
    const auto entry = Find(path);
    if (!entry)
        return std::nullopt;

    const std::scoped_lock lock(_mutex);
    // The lock must be held here, because Describe, IdOf and HashOf use the tables without
    // locking. The root has the parent 0, which IdOf gives to no path.
    auto resource = Describe(*entry, path, path == "/" ? 0 : IdOf(ParentOf(path), true));
    // Even a shallow answer walks all levels, since a folder's size and hash depend on them; the
    // deeper ones are cut off afterwards. A file's null children make this loop do nothing.
    if (!deep) {
        for (auto& child : resource["children"])
            child["children"] = nullptr;
    }
    return resource;
}

std::optional<QString> FolderTree::LocalFile(const QString& path) const
{
    const auto entry = Find(Normalised(path));
    return entry && entry->isFile() ? std::optional(entry->filePath()) : std::nullopt;
}

std::optional<QString> FolderTree::PathOf(int id) const
{
    const std::scoped_lock lock(_mutex);
    return _paths.contains(id) ? std::optional(_paths.value(id)) : std::nullopt;
}

std::optional<QFileInfo> FolderTree::Find(const QString& path) const
{
    // Only an existing path without dots and links is its own canonical form.
    const QFileInfo entry(path == "/" ? _root : _root + path);
    // A missing entry has an empty canonical path, so it fails the comparison too.
    return entry.canonicalFilePath() == entry.filePath() ? std::optional(entry) : std::nullopt;
}

nlohmann::ordered_json FolderTree::Describe(const QFileInfo& entry, const QString& path, int parentId)
{
    const int id = IdOf(path, entry.isDir());
    // Stays null for a file, while an empty folder gets an empty array.
    nlohmann::ordered_json children;
    qint64 size = 0;
    QByteArray hash;

    if (entry.isDir()) {
        children = nlohmann::ordered_json::array();
        QCryptographicHash content(QCryptographicHash::Md5);
        const auto filter = QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks;
        // The hash depends on the order of the entries, so they are sorted by name.
        for (const QFileInfo& info : QDir(entry.filePath()).entryInfoList(filter, QDir::Name)) {
            auto child = Describe(info, Normalised(path + '/' + info.fileName()), id);
            size += child["size"].get<qint64>();
            // Ids come from full paths, so moving a folder that has entries changes its hash even
            // if their contents stay the same.
            content.addData(
                QByteArray::fromStdString(child["name"].dump() + child["id"].dump() + child["hash"].dump()));
            children.push_back(std::move(child));
        }
        hash = content.result().toHex();
    } else {
        size = entry.size();
        hash = HashOf(entry);
    }

    nlohmann::ordered_json resource{{"id", id},
                                    {"directory", entry.isDir()},
                                    {"name", id == ROOT_ID ? "/" : entry.fileName().toStdString()},
                                    {"extension", entry.isDir() ? "" : entry.suffix().toStdString()},
                                    {"path", path.toStdString()},
                                    {"parentId", parentId},
                                    {"size", size},
                                    {"platform", ""},
                                    {"version", 0},
                                    {"lastModified", entry.lastModified().toSecsSinceEpoch()},
                                    {"hash", hash.toStdString()}};
    resource["children"] = std::move(children);
    return resource;
}

int FolderTree::IdOf(const QString& path, bool isDirectory)
{
    if (path == "/")
        return ROOT_ID;

    // The added slash gives a file and a folder of the same path different starting digests.
    QByteArray digest = (isDirectory ? path + '/' : path).toUtf8();
    while (true) {
        digest = QCryptographicHash::hash(digest, QCryptographicHash::Md5);
        // The shift clears the sign bit: 0xFFFFFFFF becomes 2147483647, the largest int.
        const int id = int(qFromBigEndian<quint32>(digest.constData()) >> 1);
        // An unused id yields the default, which is the path itself, and so counts as free. If
        // another path holds the id, the digest is hashed again for the next candidate.
        if (id > ROOT_ID && _paths.value(id, path) == path) {
            _paths.insert(id, path);
            return id;
        }
    }
}

QByteArray FolderTree::HashOf(const QFileInfo& file)
{
    const QDateTime changed = file.metadataChangeTime();
    const auto known = _hashes.constFind(file.filePath());
    if (known != _hashes.cend() && known->changed == changed && known->size == file.size())
        return known->hash;

    // Judged before the file is read. A file changed 40 ms ago is hashed but not remembered, so
    // the next request reads it again.
    const bool isSettled = changed.msecsTo(QDateTime::currentDateTimeUtc()) > SETTLE_TIME_MS;
    QFile content(file.filePath());
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!content.open(QIODevice::ReadOnly) || !hash.addData(&content))
        throw std::runtime_error("Cannot read " + file.fileName().toStdString());

    if (isSettled)
        _hashes.insert(file.filePath(), {changed, file.size(), hash.result().toHex()});
    return hash.result().toHex();
}

} // namespace Sample
