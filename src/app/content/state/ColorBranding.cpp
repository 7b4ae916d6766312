/*
 * Answers colour requests from the shared Branding object and repaints the components that show
 * them. The four setters go through Set, which writes one colour and emits colorsChanged; each
 * component listens to that signal and copies its colour to its target again.
 */
#include "app/content/state/ColorBranding.h"

#include "app/content/state/AppValues.h"
#include "framework/util/ColorContrast.h"
#include "framework/util/ColorUtil.h"

namespace OZEL::UI {

ColorBranding::ColorBranding()
{
    connect(&Branding::Current(), &Branding::colorsChanged, this, &ColorBranding::UpdateColor);
}

QColor ColorBranding::GetColor(Color color)
{
    switch (color) {
    case Color::SELECTED_BOOK_OR_SERIES:
        return SelectedBookOrSeriesColor();
    case Color::SELECTED_BOOK:
        return SelectedBookColor();
    case Color::SELECTION_COLOR_LEARNINGCARDS:
        return SelectionColorLearningCards();
    case Color::BASIC_APP_COLOR:
        return BasicAppColor();
    case Color::BLACK:
        return Qt::black;
    case Color::GREEN:
        // A QColor made from a QRgb ignores the alpha byte, so these six-digit values come out
        // opaque: 0x40C040 is red 64, green 192, blue 64.
        return QRgb(0x40C040);
    case Color::RED:
        return QRgb(0xC04040);
    case Color::LIGHT_GREY_1:
        return QRgb(0xEDF1F5);
    case Color::LIGHT_GREY_2:
        return QRgb(0xE4EBF0);
    case Color::LIGHT_GREY_3:
        return QRgb(0xFAFAFA);
    case Color::GREY_1:
        return QRgb(0xB6C4CC);
    case Color::GREY_SCROLLBAR:
        return QRgb(0xACBDC9);
    // WHITE ends here, and so does NONE.
    default:
        return Qt::white;
    }
}

QColor ColorBranding::HighlightColorOfAppMode()
{
    namespace AppValues = Meta::AppValues;
    return AppValues::CurrentAppMode() == AppValues::AppMode::BookContent ? SelectedBookOrSeriesColor()
                                                                          : BasicAppColor();
}

QColor ColorBranding::ParseOrAppColor(const QString& hex)
{
    QColor color;
    return VONK::Utils::ColorUtil::HexToColor(hex, color) ? LegibleAccent(color) : BasicAppColor();
}

QColor ColorBranding::LegibleAccent(const QColor& color)
{
    // White text on it, and it as text on the app's background (the theme's inverse text and background).
    return VONK::Utils::ColorUtil::DarkenedToContrast(color, {QColor(Qt::white), QColor(0xF3F5F8)});
}

void ColorBranding::UpdateColor()
{
    // NONE leaves the target's own colour alone, and the pointer turns null when the target is
    // destroyed.
    if (_target && _color != Color::NONE)
        _target->setProperty("color", GetColor(_color));
}

void ColorBranding::Awake()
{
    // The signal reports later changes only, so a new component has to fetch the present colour
    // itself.
    if (_updateOnAwake)
        UpdateColor();
}

void ColorBranding::OnEnable()
{
    if (_updateOnEnable)
        UpdateColor();
}

void ColorBranding::Set(QColor Branding::*member, const QColor& color)
{
    // Assigned before the signal, because the repaint reads the colour back from Branding.
    Branding::Current().*member = color;
    UpdateColors();
}

} // namespace OZEL::UI
