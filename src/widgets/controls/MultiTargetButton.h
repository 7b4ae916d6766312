#pragma once

#include "platform/scene/Tween.h"
#include "platform/ui/Button.h"

#include <QVector4D>

namespace VONK::Library::UI {

/// A button that shows its state by tinting every visible item with a colour below its object. It is selected from a
/// press on it until a press elsewhere.
class MultiTargetButton : public Platform::Button {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Transition transition MEMBER _transition)
    /// Without one, nothing is tinted.
    Q_PROPERTY(QQuickItem* targetGraphic MEMBER _targetGraphic)
    Q_PROPERTY(QColor normalColor MEMBER _normalColor)
    Q_PROPERTY(QColor highlightedColor MEMBER _highlightedColor)
    Q_PROPERTY(QColor pressedColor MEMBER _pressedColor)
    Q_PROPERTY(QColor selectedColor MEMBER _selectedColor)
    Q_PROPERTY(QColor disabledColor MEMBER _disabledColor)
    Q_PROPERTY(float colorMultiplier MEMBER _colorMultiplier)
    Q_PROPERTY(double fadeDuration MEMBER _fadeDuration)

public:
    enum class Transition { None, ColorTint };
    Q_ENUM(Transition)

    Q_INVOKABLE void OnClick() { emit clicked(); }

private:
    /// An item has only one colour, so its own is kept here while it shows the tinted one.
    struct TintedGraphic {
        QPointer<QQuickItem> item;
        QColor own;
        QColor shown;
    };

    void Awake() override;
    void OnEnable() override;
    void Update() override { FadeToState(_fadeDuration); }

    QColor StateColor() const;
    void FadeToState(double seconds);
    void CollectGraphics(const QQuickItem& item);
    void ApplyTint(QVector4D tint);

    Transition _transition = Transition::ColorTint;
    QPointer<QQuickItem> _targetGraphic;
    QColor _normalColor = Qt::white;
    QColor _highlightedColor{245, 245, 245};
    QColor _pressedColor{200, 200, 200};
    QColor _selectedColor{245, 245, 245};
    QColor _disabledColor{200, 200, 200, 128};
    float _colorMultiplier = 1;
    double _fadeDuration = 0.1;

    bool _isSelected = false;
    QColor _stateColor;
    QVector4D _tint{1, 1, 1, 1};
    std::vector<TintedGraphic> _graphics;
    Platform::Tween _fade;
};

} // namespace VONK::Library::UI
