#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>

struct zip;

namespace VONK {

class ZipException : public std::runtime_error {
public:
    explicit ZipException(const QString& message) : runtime_error(message.toStdString()) {}
};

/// A zip opened for reading. What is wrong with it is thrown as ZipException, a wrong checksum included.
class ZipReader {
public:
    static ZipReader FromFile(const QString& path);
    static ZipReader FromMemory(QByteArray data);

    qint64 EntryCount() const;

    /// A folder's name ends with a slash.
    QString EntryName(qint64 index) const;

    /// Hands the entry's data to the sink, a buffer at a time.
    void ReadEntry(qint64 index, const std::function<void(QByteArrayView)>& sink);

private:
    ZipReader(::zip* archive, QByteArray data);

    QByteArray _data;
    std::unique_ptr<::zip, void (*)(::zip*)> _archive;
    QByteArray _buffer;
};

} // namespace VONK
