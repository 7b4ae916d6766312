#include "support/Stage.h"

#include <gtest/gtest.h>

#include <QColor>

#include <algorithm>
#include <cmath>
#include <span>

using namespace Testing;

namespace {

double Luminance(const QColor& color)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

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
                property real disabledOpacity: Theme.disabledOpacity })");
        theme = stage.Object("ThemeValues");
    }

    QColor Color(const char* name) const { return theme->property(name).value<QColor>(); }
    double Real(const char* name) const { return theme->property(name).toDouble(); }

    Stage stage;
    QObject* theme = nullptr;
};

} // namespace

TEST_F(ControlContrast, ThePlayersControlsKeepFourAndAHalfToOneNormalHoveredPressedAndDisabled)
{
    // The full-screen controls lie over the video, whose frame may be white.
    const QColor bar = Over(Color("controlScrim"), Qt::white);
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
    ASSERT_EQ(Color("text").name(), QColor("#18212B").name()) << "the theme is read";
    for (const auto& [name, icon, fill, tint, pressable] : controls) {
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
        for (const auto& [state, shown, behind] : std::span(states, pressable ? std::size(states) : 1))
            EXPECT_GE(Contrast(shown, behind), 4.5) << name << ", " << state;
    }
}
