/*
 * Measures the contrast between what the controls draw and what lies behind it, and asks for at
 * least 4.5 to 1. A small scene exposes the theme's colours and opacities as properties, beside
 * four buttons that take a book's colour. The first test composes the states of the player's
 * controls from theme values alone. The second sets bookColor, steps the stage and reads the
 * colours back from the buttons while the pointer hovers and presses. Translucent layers go
 * through Over first, since Contrast knows nothing of alpha.
 */
#include "app/content/state/ColorBranding.h"
#include "support/Reader.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

#include <QColor>

#include <algorithm>
#include <cmath>
#include <span>

using namespace Testing;

namespace {

// Relative luminance as WCAG defines it: each sRGB channel from 0 to 1 is made linear, then
// weighted by its share in perceived brightness. The weights add up to 1, so black gives 0 and
// white 1. Alpha is ignored.
double Luminance(const QColor& color)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

// The order of the arguments does not matter, as the lighter colour always goes on top of the
// fraction. The 0.05 also keeps black from dividing by zero: white on black gives 1.05 / 0.05 =
// 21, two equal colours give 1.
double Contrast(const QColor& a, const QColor& b)
{
    const double first = Luminance(a);
    const double second = Luminance(b);
    const double dark = std::min(first, second);
    const double light = std::max(first, second);
    return (light + 0.05) / (dark + 0.05);
}

// A colour laid over another at an opacity, times the colour's own alpha.
QColor Over(const QColor& top, const QColor& below, double opacity = 1)
{
    // An alpha of 0.5 at an opacity of 0.4 lets the top colour count 0.2 and the one below 0.8.
    // The lower colour's own alpha is not looked at and the result is opaque, so layers have to be
    // laid from the bottom up.
    const double alpha = top.alphaF() * opacity;
    const auto mix = [&](double up, double down) { return alpha * up + (1 - alpha) * down; };
    return QColor::fromRgbF(float(mix(top.redF(), below.redF())), float(mix(top.greenF(), below.greenF())),
                            float(mix(top.blueF(), below.blueF())));
}

class ControlContrast : public testing::Test {
protected:
    ControlContrast()
    {
        stage.Load(R"(import Ozel.Theme
            SceneObject {
                objectName: "ThemeValues"
                property color text: Theme.text; property color secondaryText: Theme.secondaryText
                property color inverseText: Theme.inverseText; property color surface: Theme.surface
                property color background: Theme.background; property color field: Theme.field
                property color brand: Theme.brand; property color controlScrim: Theme.controlScrim
                property real hoverTint: Theme.hoverTint; property real pressedTint: Theme.pressedTint
                property real disabledOpacity: Theme.disabledOpacity
                property color bookColor
                Column {
                    y: 100; spacing: 20
                    ActionButton { objectName: "Filled"; text: "Öffnen"; accent: bookColor }
                    ActionButton { objectName: "Outlined"; text: "Laden"; accent: bookColor; kind: ActionButton.Outlined }
                    IconButton { objectName: "IconOnCard"; icon: "closed-caption"; iconColor: bookColor }
                    IconButton { objectName: "IconOnBar"; icon: "menu"; color: bookColor; iconColor: Theme.inverseText }
                } })");
        theme = stage.Object("ThemeValues");
    }

    // The name must match a property of "ThemeValues" exactly. For an unknown one
    // QObject::property returns an invalid variant, which turns into an invalid colour here and
    // into 0 in Real, without any error.
    QColor Color(const char* name) const { return theme->property(name).value<QColor>(); }
    double Real(const char* name) const { return theme->property(name).toDouble(); }

    Stage stage;
    // Found in the loaded scene, so it can be used only after Load.
    QObject* theme = nullptr;
};

} // namespace

TEST_F(ControlContrast, ThePlayersControlsKeepFourAndAHalfToOneNormalHoveredPressedAndDisabled)
{
    // The full-screen controls lie over the video, whose frame may be white.
    const QColor bar = Over(Color("controlScrim"), Qt::white);
    // The tint is what a hover or a press lays over the fill. Controls that cannot be pressed
    // leave it out and are checked in their normal state only.
    struct Control {
        const char* name;
        QColor icon;
        QColor fill;
        QColor tint;
        bool pressable = true;
    };
    const Control controls[] = {
        {"full-screen close, subtitles and times", Color("inverseText"), bar, Color("inverseText")},
        {"full-screen play button", Color("text"), Color("surface"), Color("text")},
        {"inline play button", Color("inverseText"), Color("brand"), Color("text")},
        {"inline subtitles switch", Color("brand"), Color("surface"), Color("brand")},
        {"inline times", Color("secondaryText"), Color("surface"), {}, false},
        {"inline times on the page", Color("secondaryText"), Color("background"), {}, false},
        {"audio not ready", Color("secondaryText"), Color("field"), {}, false},
    };
    // Ends the test at once if the theme did not come through, instead of reporting contrast
    // failures that hide the cause.
    ASSERT_EQ(Color("text").name(), QColor("#18212B").name()) << "the theme is read";
    for (const auto& [name, icon, fill, tint, pressable] : controls) {
        // Hovering and pressing change only what lies behind the icon, while disabling fades the
        // icon itself into an unchanged fill.
        const struct {
            const char* state;
            QColor icon;
            QColor behind;
        } states[] = {
            {"normal", icon, fill},
            {"hovered", icon, Over(tint, fill, Real("hoverTint"))},
            {"pressed", icon, Over(tint, fill, Real("pressedTint"))},
            {"disabled", Over(icon, fill, Real("disabledOpacity")), fill},
        };
        // "normal" has to stay first in the array: a span of length 1 then leaves just that state
        // for controls that cannot be pressed.
        for (const auto& [state, shown, behind] : std::span(states, pressable ? std::size(states) : 1))
            EXPECT_GE(Contrast(shown, behind), 4.5) << name << ", " << state;
    }
}

// A publisher may give a book any colour: the app draws white on it and draws it as text, and both stay legible.
TEST_F(ControlContrast, ABooksOwnColourKeepsFourAndAHalfToOneWhereverItIsDrawn)
{
    // The sample books' colours must come through unchanged. The others may be altered for
    // legibility as long as the hue stays within 2 degrees. Qt reports a hue of -1 for a colour
    // that has none, so white passes with a grey accent.
    const struct {
        const char* hex;
        bool isSample;
    } catalogueColours[] = {
        {"FFD54F", false}, {"8BC34A", false}, {"F8BBD0", false}, {"FFFFFF", false}, {"B0BEC5", false}, {"00695C", true},
        {"1565C0", true},  {"2E7D32", true},  {"6A3FA0", true},  {"A85400", true},  {"B23A2A", true},
    };
    Reader reader(stage);
    for (const auto& [hex, isSample] : catalogueColours) {
        // The entries carry no '#'. The parser takes them like that, whereas QColor needs the
        // sign, which the checks below therefore put in front.
        const QColor accent = OZEL::UI::ColorBranding::ParseOrAppColor(hex);
        if (isSample)
            EXPECT_EQ(accent.name(), QColor('#' + QString(hex)).name()) << "a sample book keeps its own colour";
        else
            EXPECT_NEAR(accent.hslHue(), QColor('#' + QString(hex)).hslHue(), 2) << hex << " keeps its hue";
        theme->setProperty("bookColor", accent);
        // The buttons are bound to bookColor; the step lets the scene take the new colour up
        // before anything is read from it.
        stage.Step();

        const QColor background = Color("background");
        // These pull in opposite directions: the accent has to be dark enough to carry the inverse
        // text and still stand out itself from the page and the card.
        const struct {
            const char* name;
            QColor shown;
            QColor behind;
        } pairs[] = {
            {"the header and the inline play button", Color("inverseText"), accent},
            {"a link or an accent as text on the page", accent, background},
            {"an accent as text on a card", accent, Color("surface")},
        };
        for (const auto& [name, shown, behind] : pairs)
            EXPECT_GE(Contrast(shown, behind), 4.5) << hex << ": " << name;

        // The ground is what a button's own fill is laid over, and it shows through wherever that
        // fill is translucent.
        const struct {
            const char* kind;
            QColor ground;
        } buttons[] = {{"Filled", background},
                       {"Outlined", background},
                       {"IconOnCard", Color("surface")},
                       {"IconOnBar", background}};
        for (const auto& [kind, ground] : buttons) {
            const QString path = QString("ThemeValues/") + kind;
            const QObject* button = stage.Object(path);
            const QPointF on = reader.Reach(path);
            const auto drawn = [&](const char* state, double tintOpacity) {
                // Makes sure that the button really is in the state about to be measured. A failed
                // ASSERT leaves only this lambda, so the remaining states are still tried.
                ASSERT_EQ(button->property("touched").toBool(), tintOpacity > 0) << kind << ", " << state;
                const QColor ink = button->property("ink").value<QColor>();
                // Same order as on the screen: ground, fill, tint. A fully transparent fill leaves
                // the bare ground under the tint.
                const QColor fill = Over(button->property("color").value<QColor>(), ground);
                const QColor behind = Over(button->property("tint").value<QColor>(), fill, tintOpacity);
                EXPECT_GE(Contrast(ink, behind), 4.5) << hex << ": " << kind << ", " << state;
            };
            // The corner lies above the column, which starts at y 100, so no button is hovered
            // from the round before.
            reader.MoveTo({1, 1});
            drawn("normal", 0);
            reader.MoveTo(on);
            drawn("hovered", Real("hoverTint"));
            reader.Press(on);
            drawn("pressed", Real("pressedTint"));
            // Without the release the next button would be measured with the pointer still held
            // down.
            reader.Release();
        }
    }
}
