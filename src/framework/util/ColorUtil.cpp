/*
 * Converts colours to and from pairs of hexadecimal digits. The four readers share Parse, which
 * returns a colour together with whether the text was read to the end. The overloads that return a
 * colour keep what was read before a failure, while those that return a bool go through Deliver,
 * which drops it.
 */
#include "framework/util/ColorUtil.h"

#include "framework/util/ByteArrayExtensions.h"
#include "platform/Log.h"

#include <array>
#include <cmath>

namespace VONK::Utils::ColorUtil {

namespace {

struct Parsed {
    QColor color;
    bool isComplete;
};

/// Reads the alpha from the text unless one is given.
Parsed Parse(const QString& hex, std::optional<float> alpha)
{
    const QColor& fallback = hexStringToColorErrorColor;
    // Starting from the error colour lets a failure return at once: "FF80" gives red 255 and green
    // 128, and keeps the error colour's blue and alpha.
    std::array channels{fallback.red(), fallback.green(), fallback.blue(), fallback.alpha()};
    const auto color = [&] { return QColor(channels[0], channels[1], channels[2], channels[3]); };

    for (int i = 0; i < (alpha ? 3 : 4); ++i) {
        const QString pair = hex.mid(2 * i, 2);
        const auto value = Library::Extensions::ByteArrayExtensions::ParseHex(pair.trimmed());
        // The length is that of the pair before trimming, so " F" reads as 15, but a lone "F" at
        // the end fails.
        if (pair.size() < 2 || !value) {
            Platform::Log::Error("HexString could not be parsed to Color : " + hex);
            return {color(), false};
        }
        channels[i] = int(*value);
    }
    // Reached only when all three pairs were read, so a failed text ignores the given alpha. 0.5
    // becomes 127.5 and is rounded to 128.
    if (alpha)
        channels[3] = int(std::nearbyint(std::clamp(*alpha, 0.f, 1.f) * 255));
    return {color(), true};
}

bool Deliver(const Parsed& parsed, QColor& color)
{
    color = parsed.isComplete ? parsed.color : hexStringToColorErrorColor;
    return parsed.isComplete;
}

} // namespace

QString ColorToHex(const QColor& color)
{
    return QString::asprintf("%02X%02X%02X", color.red(), color.green(), color.blue());
}

QString ColorToHexWithAlpha(const QColor& color)
{
    return ColorToHex(color) + QString::asprintf("%02X", color.alpha());
}

QColor HexToColor(const QString& hex, float alpha)
{
    return Parse(hex, alpha).color;
}

QColor HexToColorWithAlpha(const QString& hex)
{
    return Parse(hex, std::nullopt).color;
}

bool HexToColor(const QString& hex, QColor& color, float alpha)
{
    return Deliver(Parse(hex, alpha), color);
}

bool HexToColorWithAlpha(const QString& hex, QColor& color)
{
    return Deliver(Parse(hex, std::nullopt), color);
}

} // namespace VONK::Utils::ColorUtil
