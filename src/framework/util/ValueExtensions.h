#pragma once

#include <QColor>
#include <QDateTime>
#include <QString>

namespace VONK::Library::Extensions {

namespace DateTimeExtensions {

QDateTime TrimMilliseconds(const QDateTime& time);

} // namespace DateTimeExtensions

namespace DoubleExtensions {

/// A hair space.
inline constexpr QChar METRIC_UNIT_SEPARATOR{0x200A};

/// 1500 is "1.5 k". The separator is there even without a prefix, since the caller appends a unit.
QString ToStringWithMetricPrefix(double value, unsigned maxDecimals = 2);

} // namespace DoubleExtensions

namespace StringExtensions {

/// Other white space stays.
QString StripSpaces(QString text);
/// RRGGBB or RRGGBBAA, with or without a "#". Throws FormatError.
QColor ToColor(const QString& text);

} // namespace StringExtensions

} // namespace VONK::Library::Extensions
