#pragma once

#include <QLocale>
#include <QString>

#include <algorithm>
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

    /// A run's files and its size, in tenths of a megabyte: "12 Dateien, 34,5 MB".
    static QString FilesAndSizeText(int files, qint64 bytes)
    {
        const double megabytes = std::max(0.1, std::ceil(double(bytes) * 10 / (1024 * 1024)) / 10);
        const QString count = files == 1 ? QStringLiteral("1 Datei") : QStringLiteral("%1 Dateien").arg(files);
        return count + ", " + QLocale(QLocale::German).toString(megabytes, 'f', 1) + " MB";
    }
};

} // namespace OZEL::Helpers
