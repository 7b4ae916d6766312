/*
 * Measures the contrast of two colours by their relative luminance, and darkens a colour until it
 * stands out from others. DarkenedToContrast tests its candidates with IsLegibleOnAll, which asks
 * ContrastRatio about each of the other colours. One of them that is too close is enough to fail a
 * candidate.
 */
#include "framework/util/ColorContrast.h"

#include <algorithm>
#include <cmath>

namespace VONK::Utils::ColorUtil {

namespace {

double Linear(double channel)
{
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

bool IsLegibleOnAll(const QColor& color, std::initializer_list<QColor> others)
{
    return std::ranges::all_of(others,
                               [&](const QColor& other) { return ContrastRatio(color, other) >= legibleContrast; });
}

} // namespace

double RelativeLuminance(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& first, const QColor& second)
{
    // Sorting makes the order of the arguments irrelevant: white and black give 1.05 / 0.05 = 21
    // either way.
    const auto [dark, light] = std::minmax({RelativeLuminance(first), RelativeLuminance(second)});
    return (light + 0.05) / (dark + 0.05);
}

QColor DarkenedToContrast(const QColor& color, std::initializer_list<QColor> others)
{
    if (IsLegibleOnAll(color, others))
        return color;
    // Lightness is monotonic in luminance at a fixed hue and saturation, and black is legible on every light colour.
    const QColor hsl = color.toHsl();
    // A grey has the hue -1, which is raised to 0; without saturation the hue changes nothing.
    const auto withLightness = [&](double lightness) {
        // As it is drawn: eight bits a channel.
        return QColor::fromRgba(
            QColor::fromHslF(std::max(hsl.hslHueF(), 0.f), hsl.hslSaturationF(), float(lightness), hsl.alphaF())
                .rgba());
    };
    // Bisection: `legible` is black or a lightness that passed, `illegible` one that failed, at
    // first the colour's own. Sixteen halvings bring them within 1/65536 of each other.
    double legible = 0;
    double illegible = hsl.lightnessF();
    for (int step = 0; step < 16; ++step) {
        const double middle = (legible + illegible) / 2;
        (IsLegibleOnAll(withLightness(middle), others) ? legible : illegible) = middle;
    }
    return withLightness(legible);
}

} // namespace VONK::Utils::ColorUtil
