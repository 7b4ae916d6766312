/*
 * Writes numbers as text and reads them back under one fixed culture, whatever the device is set
 * to. ToCultureString sends a letter format to Standard and anything else to Custom, which picks a
 * section by the sign of the value and has NumberPicture draw the magnitude. TryParseFloat works
 * the other way: it peels white space, parentheses, currency and signs off the ends, checks what
 * remains against the styles, and only then converts it.
 */
#include "framework/util/CultureHelper.h"

#include "framework/util/FormatError.h"
#include "framework/util/NumberPicture.h"

#include <QLocale>
#include <charconv>

namespace CultureHelper {

namespace {

using VONK::Library::FormatError;

QLocale TheCulture()
{
    QLocale culture(Culture);
    // This replaces the whole set of options. Group separators are not among those omitted, so the
    // N and C formats show them.
    culture.setNumberOptions(QLocale::OmitLeadingZeroInExponent);
    return culture;
}

QString Scientific(double value, QChar letter, int decimals)
{
    // The exponent has at least three digits: 1.23E+003.
    QString text = QString::number(value, letter.toLatin1(), decimals);
    // Skips the letter and the sign: 1234.5 with two decimals is "1.23E+03", whose "03" is padded
    // to "003". A longer exponent is left as it is.
    const qsizetype exponentStart = text.indexOf(letter) + 2;
    return text.left(exponentStart) + text.mid(exponentStart).rightJustified(3, '0');
}

QString General(double value, QChar letter, int digits)
{
    // Written out up to 15 digits, even where an exponent would be shorter.
    const bool isPlain = digits == 0 && (value == 0 || (qAbs(value) >= 1e-4 && qAbs(value) < 1e15));
    return QString::number(value, isPlain ? 'f' : letter.toLatin1(),
                           digits == 0 ? QLocale::FloatingPointShortest : digits);
}

QString Standard(double value, QChar letter, std::optional<int> precision)
{
    const QLocale culture = TheCulture();
    switch (letter.toUpper().toLatin1()) {
    case 'C':
        // The culture's own negative form is the bookkeepers' "($1.00)".
        return (value < 0 ? culture.negativeSign() : QString())
               + culture.toCurrencyString(qAbs(value), "$", precision.value_or(2));
    case 'E':
        return Scientific(value, letter, precision.value_or(6));
    case 'F':
        return QString::number(value, 'f', precision.value_or(2));
    case 'G':
        return General(value, letter, precision.value_or(0));
    case 'N':
        return culture.toString(value, 'f', precision.value_or(2));
    case 'P':
        return culture.toString(value * 100, 'f', precision.value_or(2)) + culture.percent();
    // Ignores the precision and the case of the letter, and writes the shortest text that reads
    // back as the same double.
    case 'R':
        return General(value, 'G', 0);
    default:
        throw FormatError("Format specifier was invalid.");
    }
}

/// Splits at the ";" that are not quoted or escaped.
QStringList Sections(const QString& format)
{
    // There is one section from the start, so Custom can take the first even from an empty format.
    QStringList sections{QString()};
    QChar quote;
    for (qsizetype at = 0; at < format.size(); ++at) {
        const QChar c = format[at];
        if (quote.isNull() && c == ';') {
            sections.append(QString());
            continue;
        }
        // Quotes and backslashes stay in the section, because NumberPicture interprets them
        // itself.
        sections.back() += c;
        // An escaped character is copied along with its backslash, so it can neither split the
        // format nor open a quote. Within quotes a backslash is an ordinary character, as it is in
        // NumberPicture.
        if (c == '\\' && quote.isNull() && at + 1 < format.size())
            sections.back() += format[++at];
        else if (c == quote)
            quote = QChar();
        else if (quote.isNull() && (c == '\'' || c == '"'))
            quote = c;
    }
    return sections;
}

/// One section for every number, or ones of their own for negative numbers and for zero.
QString Custom(double value, const QString& format)
{
    const QStringList sections = Sections(format);
    // A missing or empty section falls through to the first one. A section for negative numbers
    // gets no minus sign, as it supplies its own mark: -5 with "0;(0)" gives "(5)".
    if (const QString special = sections.value(value < 0 ? 1 : 2); value <= 0 && !special.isEmpty())
        return NumberPicture(special).Draw(qAbs(value));
    const NumberPicture picture(sections[0]);
    const QString text = picture.Draw(qAbs(value));
    // A negative number that looks like zero once rounded loses its sign: -0.001 with "0.00" gives
    // "0.00".
    return value < 0 && text != picture.Draw(0) ? TheCulture().negativeSign() + text : text;
}

/// Takes `part` off the front (or the back) of `text` when it is there and `allowed`.
bool Strip(QStringView& text, QStringView part, bool allowed, bool atBack = false)
{
    // `text` is shortened only on success, so a caller may try one part after another.
    if (!allowed || !(atBack ? text.endsWith(part) : text.startsWith(part)))
        return false;
    text = atBack ? text.chopped(part.size()) : text.mid(part.size());
    return true;
}

/// Tab to carriage return and the space; no other white, such as the no-break space, pads a number.
bool IsPlainWhite(QChar c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

/// Thousands are separated only in the whole part: before the point and the exponent.
bool HasOnly(QStringView number, int styles)
{
    // Captured by reference because the test depends on the characters already seen: "1,234.5"
    // passes and "1.2,3" does not. Whether the parts stand in a sensible order is left to the
    // conversion.
    bool inWholePart = true;
    return std::all_of(number.begin(), number.end(), [styles, &inWholePart](QChar c) {
        const bool isExponent = c == 'e' || c == 'E' || c == '-' || c == '+';
        inWholePart = inWholePart && c != '.' && !isExponent;
        return c.isDigit() || (c == '.' && styles & AllowDecimalPoint)
               || (c == ',' && styles & AllowThousands && inWholePart) || (isExponent && styles & AllowExponent);
    });
}

} // namespace

QString ToCultureString(double value, const QString& format)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";

    // One letter with up to two digits is a standard format, such as "N2"; a letter that Standard
    // does not know throws there and is not tried as a picture.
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
    // The array starts as zeros and is longer than any shortest float text, so the result is
    // terminated.
    std::to_chars(text.begin(), text.end(), value);
    return ToCultureString(std::isfinite(value) ? QByteArray(text.data()).toDouble() : value, format);
}

bool TryParseFloat(const QString& text, float& value, int styles)
{
    // Set first, so that each early return leaves 0 behind.
    value = 0;
    QStringView number(text);
    while ((styles & AllowLeadingWhite) && !number.isEmpty() && IsPlainWhite(number.front()))
        number = number.mid(1);
    while ((styles & AllowTrailingWhite) && !number.isEmpty() && IsPlainWhite(number.back()))
        number.chop(1);

    const bool parenthesised = Strip(number, u"(", styles & AllowParentheses);
    if (parenthesised && !Strip(number, u")", true, true))
        return false;
    const bool hasCurrency = styles & AllowCurrencySymbol;
    // The currency sign may stand on either side of a leading sign, so it is tried before and
    // after: "$-5" and "-$5" both read as -5.
    Strip(number, u"$", hasCurrency);
    const bool leadingMinus = Strip(number, u"-", styles & AllowLeadingSign);
    const bool leadingPlus = !leadingMinus && Strip(number, u"+", styles & AllowLeadingSign);
    Strip(number, u"$", hasCurrency);
    const bool trailingMinus = Strip(number, u"-", styles & AllowTrailingSign, true);
    const bool trailingPlus = !trailingMinus && Strip(number, u"+", styles & AllowTrailingSign, true);
    Strip(number, u"$", hasCurrency, true);
    // Parentheses count as a sign, so "(-5)" is refused just as "-5-" is.
    if (parenthesised + leadingMinus + leadingPlus + trailingMinus + trailingPlus > 1)
        return false;
    // A digit or point must come first. This refuses a second sign, as in "-+5", and words such as
    // "inf".
    if (number.isEmpty() || !(number.front().isDigit() || number.front() == '.') || !HasOnly(number, styles))
        return false;

    QLocale culture = TheCulture();
    culture.setNumberOptions(QLocale::RejectGroupSeparator);
    bool isNumber = false;
    // HasOnly has already refused separators that are not allowed or not in the whole part. The
    // rest are dropped without a look at their spacing, so "1,2,3" reads as 123.
    const float magnitude = culture.toFloat(number.toString().remove(culture.groupSeparator()), &isNumber);
    if (!isNumber)
        return false;
    value = parenthesised || leadingMinus || trailingMinus ? -magnitude : magnitude;
    return true;
}

} // namespace CultureHelper
