#pragma once

#include <QColor>

#include <initializer_list>

/// Contrast as the accessibility guidelines measure it: from 1:1 (the same) to 21:1 (black on white).
namespace VONK::Utils::ColorUtil {

inline constexpr double legibleContrast = 4.5;

/// 0 for black to 1 for white, by how bright the eye sees the colour.
double RelativeLuminance(const QColor& color);

double ContrastRatio(const QColor& first, const QColor& second);

/// The colour itself when it keeps `legibleContrast` against every one of `others`, else the lightest colour of its
/// hue and saturation that does.
QColor DarkenedToContrast(const QColor& color, std::initializer_list<QColor> others);

} // namespace VONK::Utils::ColorUtil
