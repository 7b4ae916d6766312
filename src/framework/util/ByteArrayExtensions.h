#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace VONK::Library::Extensions::ByteArrayExtensions {

/// "0aff"
QString ToHexString(const QByteArray& bytes);
/// "0x0a, 0xff"
QString ToString(const QByteArray& bytes);

/// Throws std::invalid_argument for an odd length, and FormatError for anything but hexadecimal digits. Keys pass
/// through here, so neither message quotes the text.
QByteArray ToByteArray(const QString& hex);

/// One to eight hexadecimal digits and nothing else: no sign, prefix or white space.
std::optional<quint32> ParseHex(QStringView digits);

} // namespace VONK::Library::Extensions::ByteArrayExtensions
