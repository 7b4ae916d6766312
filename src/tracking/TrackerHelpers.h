#pragma once

#include <QString>

namespace VONK::Tracking::CryptoExtensions {

/// In lower-case hexadecimal. A text is hashed as UTF-8.
QString ToSha1(const QByteArray& valueToEncrypt);
QString ToSha1(const QString& valueToEncrypt);

} // namespace VONK::Tracking::CryptoExtensions

/// What both tracking stacks need.
namespace VONK::Tracking::TrackerHelpers {

QString GetUserAgent();
QString GetGuid();
QString GetSha1Guid(int length);
QString Base64Encode(const QString& text);
QString Base64Decode(const QString& text);
QString GetLocaleFromSystemLanguage();

inline bool IsBlank(const QString& text)
{
    return QStringView(text).trimmed().isEmpty();
}

} // namespace VONK::Tracking::TrackerHelpers
