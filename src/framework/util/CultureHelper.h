#pragma once

#include <QString>

/// Number texts that are the same on every device: "." is the decimal point and "," separates thousands.
namespace CultureHelper {

inline constexpr auto Culture = "en-US";

/// What TryParseFloat accepts besides digits.
enum NumberStyles {
    AllowLeadingWhite = 1,
    AllowTrailingWhite = 2,
    AllowLeadingSign = 4,
    AllowTrailingSign = 8,
    AllowParentheses = 16,
    AllowDecimalPoint = 32,
    AllowThousands = 64,
    AllowExponent = 128,
    AllowCurrencySymbol = 256,
    Any = 511,
};

/// The format is a letter with an optional precision: C(urrency), E(xponent), F(ixed), G(eneral, the default),
/// N(umber, with separators), P(ercent) or R(ound trip). Or it is a picture such as "#,##0.0# kg", with ";" between the
/// pictures for positive numbers, negative numbers and zero. Throws FormatError for anything else.
QString ToCultureString(double value, const QString& format = {});
QString ToCultureString(float value, const QString& format = {});

/// On failure the value is 0.
bool TryParseFloat(const QString& text, float& value, int styles = Any);

} // namespace CultureHelper
