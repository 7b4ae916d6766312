/*
 * Turns bytes into hexadecimal text and back; both readers test the characters with IsHex before
 * Qt converts them.
 */
#include "framework/util/ByteArrayExtensions.h"

#include "framework/util/FormatError.h"

namespace VONK::Library::Extensions::ByteArrayExtensions {

namespace {

bool IsHex(QStringView text)
{
    // A character outside Latin-1 becomes 0 here, so it fails the test.
    return std::ranges::all_of(text, [](QChar digit) { return std::isxdigit(uchar(digit.toLatin1())) != 0; });
}

} // namespace

QString ToHexString(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

QString ToString(const QByteArray& bytes)
{
    return "0x" + QString::fromLatin1(bytes.toHex(' ')).replace(" ", ", 0x");
}

QByteArray ToByteArray(const QString& hex)
{
    if (hex.size() % 2 != 0)
        throw std::invalid_argument("A hexadecimal text must have an even number of digits.");
    if (!IsHex(hex))
        throw FormatError("The text is not hexadecimal.");
    // fromHex skips characters that are not hexadecimal, so a bad text has to be refused before
    // this point.
    return QByteArray::fromHex(hex.toLatin1());
}

std::optional<quint32> ParseHex(QStringView digits)
{
    // Nine digits would not fit 32 bits, and IsHex alone accepts an empty text.
    if (digits.isEmpty() || digits.size() > 8 || !IsHex(digits))
        return std::nullopt;
    return digits.toUInt(nullptr, 16);
}

} // namespace VONK::Library::Extensions::ByteArrayExtensions
