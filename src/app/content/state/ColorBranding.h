#pragma once

#include "app/content/state/Branding.h"
#include "platform/scene/Component.h"

namespace OZEL::UI {

/// The app's palette, and a component that keeps the `color` of its target at one of the palette's colours.
class ColorBranding : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* target MEMBER _target)
    Q_PROPERTY(Color color MEMBER _color)
    Q_PROPERTY(bool updateOnAwake MEMBER _updateOnAwake)
    Q_PROPERTY(bool updateOnEnable MEMBER _updateOnEnable)

public:
    enum class Color {
        NONE,
        SELECTED_BOOK_OR_SERIES,
        BLACK,
        WHITE,
        GREEN,
        LIGHT_GREY_1,
        BASIC_APP_COLOR,
        RED,
        LIGHT_GREY_2,
        GREY_1,
        LIGHT_GREY_3,
        GREY_SCROLLBAR,
        SELECTION_COLOR_LEARNINGCARDS,
        SELECTED_BOOK
    };
    Q_ENUM(Color)

    ColorBranding();

    static QColor GetColor(Color color);

    static QColor BasicAppColor() { return Branding::Current()._basicAppColor; }
    static QColor SelectedBookOrSeriesColor() { return Branding::Current()._selectedBookOrSeriesColor; }
    static QColor SelectedBookColor() { return Branding::Current()._selectedBookColor; }
    static QColor SelectionColorLearningCards() { return Branding::Current()._selectionColorLearningCards; }

    /// Each repaints.
    static void SetBasicAppColor(const QColor& color) { Set(&Branding::_basicAppColor, color); }
    static void SetSelectedBookOrSeriesColor(const QColor& color) { Set(&Branding::_selectedBookOrSeriesColor, color); }
    static void SetSelectedBookColor(const QColor& color) { Set(&Branding::_selectedBookColor, color); }
    static void SetSelectionColorLearningCards(const QColor& color)
    {
        Set(&Branding::_selectionColorLearningCards, color);
    }

    /// For the pop-ups of code that serves both app modes: the book's or series' colour in a book, else the app's.
    static QColor HighlightColorOfAppMode();

    /// A colour of a content file as an accent of the app, or the app's colour when the text is none.
    static QColor ParseOrAppColor(const QString& hex);

    /// The colour, darkened where a light one would leave white text on it, or it as text, hard to read.
    static QColor LegibleAccent(const QColor& color);

    /// Repaints every branded graphic, active or not.
    static void UpdateColors() { emit Branding::Current().colorsChanged(); }
    void UpdateColor();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    static void Set(QColor Branding::*member, const QColor& color);

    QPointer<QObject> _target;
    Color _color = Color::NONE;
    bool _updateOnAwake = true;
    bool _updateOnEnable = false;
};

} // namespace OZEL::UI
