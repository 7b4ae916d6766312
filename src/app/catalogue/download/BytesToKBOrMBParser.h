#pragma once

#include <QString>

#include <cmath>

namespace OZEL::Helpers {

/// How the app writes a size: whole megabytes or kilobytes, rounded up, and never less than 1 KB.
class BytesToKBOrMBParser {
public:
    static QString GetBytesProgressAsText(qint64 bytes)
    {
        constexpr double KB = 1024;
        constexpr double MB = 1024 * 1024;
        const auto size = double(bytes);
        if (size / MB >= 1)
            return QString::number(qint64(std::ceil(size / MB))) + " MB";
        if (size / KB >= 1)
            return QString::number(qint64(std::ceil(size / KB))) + " KB";
        return "1 KB";
    }

    /// A run's files and its size, the size written as everywhere else: "12 Dateien, 35 MB".
    static QString FilesAndSizeText(int files, qint64 bytes)
    {
        const QString count = files == 1 ? QStringLiteral("1 Datei") : QStringLiteral("%1 Dateien").arg(files);
        return count + ", " + GetBytesProgressAsText(bytes);
    }
};

} // namespace OZEL::Helpers
