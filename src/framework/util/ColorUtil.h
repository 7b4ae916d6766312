#pragma once

#include <QColor>
#include <QString>

/// Colours as the catalogue writes them: RRGGBB or RRGGBBAA, without a "#". Whatever follows the last pair is ignored,
/// and a text that does not parse is logged.
namespace VONK::Utils::ColorUtil {

inline constexpr QColor hexStringToColorErrorColor{255, 0, 255, 255};

QString ColorToHex(const QColor& color);
QString ColorToHexWithAlpha(const QColor& color);

/// From the first bad pair on, the channels are those of the error colour.
QColor HexToColor(const QString& hex, float alpha = 1);
QColor HexToColorWithAlpha(const QString& hex);

/// On failure, `color` is the error colour as a whole.
bool HexToColor(const QString& hex, QColor& color, float alpha = 1);
bool HexToColorWithAlpha(const QString& hex, QColor& color);

} // namespace VONK::Utils::ColorUtil
