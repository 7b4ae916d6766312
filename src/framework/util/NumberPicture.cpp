/*
 * Compiles a picture format into tokens once and then draws any number of magnitudes from them.
 * Read walks the section, counting places and scale factors while Add stores the tokens in written
 * order. Draw scales the magnitude, has Qt round it to the number of fraction places, trims or
 * pads the two halves, and deals the digits out to the tokens. Drawing changes no state, so a
 * picture can be used repeatedly.
 */
#include "framework/util/NumberPicture.h"

#include "framework/util/FormatError.h"

#include <QtMath>

namespace CultureHelper {

namespace {

constexpr QChar PerMille(0x2030);

bool IsPlace(QChar c)
{
    return c == '0' || c == '#';
}

} // namespace

NumberPicture::NumberPicture(const QString& section)
{
    Read(section);
}

void NumberPicture::Read(const QString& section)
{
    int pendingCommas = 0;
    int firstRequiredWholePlace = -1;
    // Has to run once, where the whole part ends: commas still pending there scale the number, and
    // the places from the first "0" onwards become required. "#0##" thus requires three digits.
    const auto endWholePart = [&] {
        _thousandsDivisions += std::exchange(pendingCommas, 0);
        _requiredWholePlaces = firstRequiredWholePlace < 0 ? 0 : _wholePlaces - firstRequiredWholePlace;
    };

    for (qsizetype at = 0; at < section.size(); ++at) {
        const QChar c = section[at];
        const bool inWholePart = !_hasPoint && !_exponent;
        if (c == '\\') {
            // The escaped character is added as text, so it is not read as a place, a point or a
            // percent sign.
            if (++at == section.size())
                throw VONK::Library::FormatError("Format specifier was invalid.");
            Add(QString(section[at]));
        } else if (c == '\'' || c == '"') {
            const qsizetype end = section.indexOf(c, at + 1);
            if (end < 0)
                throw VONK::Library::FormatError("Format specifier was invalid.");
            Add(section.mid(at + 1, end - at - 1));
            at = end;
        } else if (IsPlace(c) && inWholePart) {
            if (c == '0' && firstRequiredWholePlace < 0)
                firstRequiredWholePlace = _wholePlaces;
            // A comma between two whole places turns on grouping for the whole number, wherever it
            // stands, and then no longer counts as a divisor.
            _groups = _groups || (pendingCommas > 0 && _wholePlaces > 0);
            pendingCommas = 0;
            ++_wholePlaces;
            Add(c == '0' ? Place::Required : Place::Optional);
        } else if (IsPlace(c) && !_exponent) {
            ++_fractionPlaces;
            if (c == '0')
                _requiredFractionPlaces = _fractionPlaces;
            Add(c == '0' ? Place::Required : Place::Optional);
        } else if (c == ',') {
            // Commas before the first whole place or after the whole part have no effect. Each one
            // left at the end of the whole part divides by 1000, so "0,," draws 12000000 as "12".
            pendingCommas += inWholePart && _wholePlaces > 0;
        } else if (c == '.') {
            if (inWholePart) {
                endWholePart();
                _hasPoint = true;
                Add(DecimalPoint{});
            }
        } else if ((c == 'E' || c == 'e') && !_exponent) {
            const QString rest = section.mid(at + 1);
            const bool signed_ = rest.startsWith('+') || rest.startsWith('-');
            // Without a "0" after it and its optional sign, the letter is plain text, as in "0
            // EUR".
            if (!rest.mid(signed_ ? 1 : 0).startsWith('0')) {
                Add(QString(c));
                continue;
            }
            if (inWholePart)
                endWholePart();
            Exponent exponent{c, rest.startsWith('+'), 0};
            for (at += signed_ ? 2 : 1; at < section.size() && section[at] == '0'; ++at)
                ++exponent.minimumDigits;
            // The loop stopped one past the last zero, and the outer loop is about to advance
            // again.
            --at;
            _exponent = exponent;
            Add(exponent);
        } else {
            _percents += c == '%';
            _perMilles += c == PerMille;
            Add(QString(c));
        }
    }
    // Without a point or an exponent, the whole part lasts to the end of the section.
    if (!_hasPoint && !_exponent)
        endWholePart();
}

void NumberPicture::Add(Token token)
{
    // Neighbouring pieces of text are merged into one token.
    if (auto* text = std::get_if<QString>(&token); text && !_tokens.empty())
        if (auto* last = std::get_if<QString>(&_tokens.back())) {
            *last += *text;
            return;
        }
    _tokens.push_back(std::move(token));
}

double NumberPicture::Scaled(double magnitude) const
{
    return magnitude * qPow(100, _percents) * qPow(1000, _perMilles) / qPow(1000, _thousandsDivisions);
}

QString NumberPicture::WholeDigits(const QString& digits) const
{
    QString whole = digits;
    // Zeros in front go first, and only required places bring them back: 0.5 is "0.5" in "0.0" but
    // ".5" in "#.0".
    while (whole.startsWith('0'))
        whole.remove(0, 1);
    return whole.rightJustified(_requiredWholePlaces, '0');
}

QString NumberPicture::FractionDigits(const QString& digits) const
{
    QString fraction = digits;
    // Zeros at the end survive only in required places: 1.5 arrives as "1.50" for "0.0#" and is
    // drawn as "1.5".
    while (fraction.size() > _requiredFractionPlaces && fraction.endsWith('0'))
        fraction.chop(1);
    return fraction;
}

QString NumberPicture::Draw(double magnitude) const
{
    const double scaled = Scaled(magnitude);
    int exponent = 0;
    QString digits;
    if (_exponent) {
        // Qt rounds the mantissa; moving its point right gives as many whole digits as the picture has places.
        const int wholeDigits = std::max(_wholePlaces, 1);
        const QString scientific = QString::number(scaled, 'e', wholeDigits - 1 + _fractionPlaces);
        const qsizetype letter = scientific.indexOf('e');
        // Each whole digit beyond the first takes one off the exponent: 1234 in "00.0E+0" is
        // 1.23e+03, drawn as "12.3E+2". Zero is set apart, as it would otherwise get a negative
        // exponent.
        exponent = scaled == 0 ? 0 : scientific.mid(letter + 1).toInt() - (wholeDigits - 1);
        const QString mantissa = scientific.left(letter).remove('.');
        digits = mantissa.left(wholeDigits) + '.' + mantissa.mid(wholeDigits);
    } else {
        digits = QString::number(scaled, 'f', _fractionPlaces);
    }
    const QString whole = WholeDigits(digits.section('.', 0, 0));
    const QString fraction = FractionDigits(digits.section('.', 1));

    QString text;
    // Positive when there are more digits than places, negative when there are fewer. 12345 in
    // "00-00" has a surplus of 1: the first place draws "12" and the result is "123-45". With a
    // negative surplus the first places have no digit and draw nothing.
    const qsizetype surplus = whole.size() - _wholePlaces;
    const auto drawWholeDigit = [&](qsizetype index) {
        text += whole[index];
        // Groups are counted from the right end of the digits, not from where the commas stood in
        // the picture.
        const qsizetype toTheRight = whole.size() - 1 - index;
        if (_groups && toTheRight > 0 && toTheRight % 3 == 0)
            text += ',';
    };
    int wholePlace = 0;
    int fractionPlace = 0;
    for (const Token& token : _tokens) {
        // Whole places come before fraction places among the tokens, so counting them tells the
        // two apart.
        if (std::holds_alternative<Place>(token) && wholePlace < _wholePlaces) {
            // The first place takes every digit that the picture has no place for.
            for (qsizetype index = wholePlace == 0 ? 0 : wholePlace + surplus; index <= wholePlace + surplus; ++index)
                if (index >= 0)
                    drawWholeDigit(index);
            ++wholePlace;
        } else if (std::holds_alternative<Place>(token)) {
            if (fractionPlace < fraction.size())
                text += fraction[fractionPlace];
            ++fractionPlace;
        } else if (std::holds_alternative<DecimalPoint>(token)) {
            // A picture such as ".00" has no place to carry the whole digits, so they are drawn at
            // the point: 12.5 gives "12.50".
            if (_wholePlaces == 0)
                for (qsizetype index = 0; index < whole.size(); ++index)
                    drawWholeDigit(index);
            // The point disappears with the last fraction digit: 3 in "0.#" is "3".
            if (!fraction.isEmpty())
                text += '.';
        } else if (const auto* exponentPlace = std::get_if<Exponent>(&token)) {
            text += exponentPlace->letter;
            text += exponent < 0 ? "-" : exponentPlace->alwaysSigned ? "+" : "";
            text += QString::number(qAbs(exponent)).rightJustified(exponentPlace->minimumDigits, '0');
        } else {
            text += std::get<QString>(token);
        }
    }
    return text;
}

} // namespace CultureHelper
