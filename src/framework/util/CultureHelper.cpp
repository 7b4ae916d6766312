#include "framework/util/CultureHelper.h"

#include "framework/util/FormatError.h"

#include <QLocale>
#include <charconv>

namespace CultureHelper {

namespace {

using VONK::Library::FormatError;

QString Grouped(double value, int decimals)
{
    return QLocale(Culture).toString(value, 'f', decimals);
}

QString Scientific(double value, char letter, int decimals)
{
    QString text = QString::number(value, letter, decimals);
    const qsizetype exponentStart = text.indexOf(letter) + 2;
    return text.left(exponentStart) + text.mid(exponentStart).rightJustified(3, '0');
}

QString General(double value, char letter, int digits)
{
    // Written out up to 15 digits, even where an exponent would be shorter.
    const bool isPlain = digits == 0 && (value == 0 || (qAbs(value) >= 1e-4 && qAbs(value) < 1e15));
    return QString::number(value, isPlain ? 'f' : letter, digits == 0 ? QLocale::FloatingPointShortest : digits);
}

QString Standard(double value, QChar letter, std::optional<int> precision)
{
    switch (letter.toUpper().toLatin1()) {
    case 'C':
        return (value < 0 ? "-$" : "$") + Grouped(qAbs(value), precision.value_or(2));
    case 'E':
        return Scientific(value, letter.toLatin1(), precision.value_or(6));
    case 'F':
        return QString::number(value, 'f', precision.value_or(2));
    case 'G':
        return General(value, letter.toLatin1(), precision.value_or(0));
    case 'N':
        return Grouped(value, precision.value_or(2));
    case 'P':
        return Grouped(value * 100, precision.value_or(2)) + '%';
    case 'R':
        return General(value, 'G', 0);
    default:
        throw FormatError("Format specifier was invalid.");
    }
}

QString Pictured(double magnitude, const QString& picture)
{
    static const QRegularExpression parts(R"(^([^0#.]*)([0#,]*)(?:\.([0#]*))?([^0#]*)$)");
    const auto match = parts.match(picture);
    if (!match.hasMatch())
        throw FormatError("Format specifier was invalid.");
    const QString wholePicture = match.captured(2);
    const QString fractionPicture = match.captured(3);
    if (wholePicture.isEmpty() && fractionPicture.isEmpty())
        return picture;

    const double scaled = picture.contains('%') ? magnitude * 100 : magnitude;
    const QStringList digits = QString::number(scaled, 'f', int(fractionPicture.size())).split('.');

    const qsizetype firstZero = wholePicture.indexOf('0');
    const qsizetype wholeDigits = firstZero < 0 ? 0 : wholePicture.mid(firstZero).remove(',').size();
    QString whole = (digits[0] == "0" ? QString() : digits[0]).rightJustified(wholeDigits, '0');
    for (qsizetype at = whole.size() - 3; at > 0 && wholePicture.contains(','); at -= 3)
        whole.insert(at, ',');

    QString fraction = digits.value(1);
    while (fraction.size() > fractionPicture.lastIndexOf('0') + 1 && fraction.endsWith('0'))
        fraction.chop(1);

    return match.captured(1) + whole + (fraction.isEmpty() ? "" : '.' + fraction) + match.captured(4);
}

QString Custom(double value, const QString& format)
{
    const QStringList pictures = format.split(';');
    if (const QString special = pictures.value(value < 0 ? 1 : 2); value <= 0 && !special.isEmpty())
        return Pictured(qAbs(value), special);
    const QString text = Pictured(qAbs(value), pictures[0]);
    return value < 0 && text != Pictured(0, pictures[0]) ? '-' + text : text;
}

QString NumberPattern(int styles)
{
    const auto when = [styles](int style, const QString& part) { return styles & style ? part : QString(); };
    const QString currency = when(AllowCurrencySymbol, R"(\$?)");
    return when(AllowLeadingWhite, R"(\s*)") + when(AllowParentheses, R"((?<open>\()?)") + currency
           + when(AllowLeadingSign, "(?<lead>[-+])?") + currency + R"((?<number>(?:\d[\d)" + when(AllowThousands, ",")
           + "]*)?" + when(AllowDecimalPoint, R"((?:\.\d*)?)") + when(AllowExponent, R"((?:[eE][-+]?\d+)?)") + ")"
           + currency + when(AllowTrailingSign, "(?<trail>[-+])?") + when(AllowParentheses, R"((?(open)\)))")
           + when(AllowTrailingWhite, R"(\s*)");
}

} // namespace

QString ToCultureString(double value, const QString& format)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";

    static const QRegularExpression standard(R"(^([A-Za-z])(\d{1,2})?$)");
    const auto match = standard.match(format.isEmpty() ? "G" : format);
    if (!match.hasMatch())
        return Custom(value, format);
    const QString precision = match.captured(2);
    return Standard(value, match.captured(1).front(),
                    precision.isEmpty() ? std::nullopt : std::optional(precision.toInt()));
}

QString ToCultureString(float value, const QString& format)
{
    // By way of its shortest text, so that 0.1f does not become 0.10000000149.
    std::array<char, 32> text{};
    std::to_chars(text.begin(), text.end(), value);
    return ToCultureString(std::isfinite(value) ? QByteArray(text.data()).toDouble() : value, format);
}

bool TryParseFloat(const QString& text, float& value, int styles)
{
    const auto match = QRegularExpression(QRegularExpression::anchoredPattern(NumberPattern(styles))).match(text);
    const QString signs = match.captured("open") + match.captured("lead") + match.captured("trail");
    bool isNumber = false;
    const float magnitude = match.captured("number").remove(',').toFloat(&isNumber);

    const bool parsed = isNumber && signs.size() <= 1;
    value = !parsed ? 0 : signs == "-" || signs == "(" ? -magnitude : magnitude;
    return parsed;
}

} // namespace CultureHelper
