/*
 * Converts dates, numbers and texts for display or further use.
 */
#include "framework/util/ValueExtensions.h"

#include "framework/util/ByteArrayExtensions.h"
#include "framework/util/CultureHelper.h"
#include "framework/util/FormatError.h"

namespace VONK::Library::Extensions {

QDateTime DateTimeExtensions::TrimMilliseconds(const QDateTime& time)
{
    return time.addMSecs(-time.time().msec());
}

QString DoubleExtensions::ToStringWithMetricPrefix(double value, unsigned maxDecimals)
{
    // Zero, subnormal numbers, infinities and NaN have no usable logarithm here: the first two are
    // shown as 0, the others as themselves.
    if (!std::isnormal(value))
        return CultureHelper::ToCultureString(std::isfinite(value) ? 0 : value) + METRIC_UNIT_SEPARATOR;

    constexpr QStringView LARGE = u"kMGTPEZY";
    constexpr QStringView SMALL = u"m\u03BCnpfazy";
    // 0.002 has a logarithm near -2.7, a third of it floors to -1, and the text becomes 2 with the
    // first small prefix. Rounding to float absorbs a tiny error just below a whole step.
    const int degree = std::clamp(int(std::floor(float(std::log10(qAbs(value))) / 3)), -8, 8);

    QString text = CultureHelper::ToCultureString(value * std::pow(1000, -degree), 'F' + QString::number(maxDecimals));
    // Needs the point, so 100 keeps its zeros while 2.00 shrinks to 2.
    while (text.contains('.') && (text.endsWith('0') || text.endsWith('.')))
        text.chop(1);

    text += METRIC_UNIT_SEPARATOR;
    if (degree != 0)
        text += (degree > 0 ? LARGE : SMALL).at(qAbs(degree) - 1);
    return text;
}

QString StringExtensions::StripSpaces(QString text)
{
    return text.remove(' ');
}

QColor StringExtensions::ToColor(const QString& text)
{
    const QString digits = text.mid(text.startsWith('#') ? 1 : 0);
    const auto rgba = ByteArrayExtensions::ParseHex(digits.size() == 6 ? digits + "FF" : digits);
    if (!rgba)
        throw FormatError("Not a colour: " + text.toStdString());
    // Moves alpha from the last byte to the first, where QColor expects it: 11223344 becomes
    // 44112233.
    return QColor::fromRgba(std::rotr(*rgba, 8));
}

} // namespace VONK::Library::Extensions
