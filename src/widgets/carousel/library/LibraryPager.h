#pragma once

#include "platform/ui/Control.h"

namespace VONK::Library::UI {

class PagerDot;

/// One dot for each child of the observed object, and previous and next buttons that are there only with more than one
/// page. The dots are made anew whenever the number of children changes.
class Pager : public Platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(LibraryPager)
    Q_PROPERTY(Platform::SceneObject* observedTransform MEMBER _observedTransform)
    Q_PROPERTY(Platform::Control* buttonPrev MEMBER _buttonPrev)
    Q_PROPERTY(Platform::Control* buttonNext MEMBER _buttonNext)
    /// The dots' parent; the pager's own object unless set.
    Q_PROPERTY(Platform::SceneObject* dotsTransform MEMBER _dotsTransform)
    /// Placed by its left edge, with its pivot at (0, 0.5).
    Q_PROPERTY(Platform::SceneObject* morphEffectRT MEMBER _morphEffectRT)
    /// A SceneObject that carries a PagerDot.
    Q_PROPERTY(QQmlComponent* dotTemplate MEMBER _dotTemplate)
    Q_PROPERTY(AnimationMode animationMode MEMBER _animationMode)

public:
    enum class AnimationMode {
        None = 0,           ///< the current dot lights up at once
        MoveAndStretch = 1, ///< a highlight stretches from the old dot over to the new one, then shrinks onto it
    };
    Q_ENUM(AnimationMode)

    Q_INVOKABLE void Init();
    /// Does not raise dotSelected.
    Q_INVOKABLE void SetActiveIndex(int index);
    int DotCount() const { return int(_pagerDots.size()); }

signals:
    void dotSelected(int index);

private:
    void Awake() override;
    void Start() override { Init(); }
    void Update() override;

    int ObservedCount() const { return _observedTransform ? _observedTransform->ChildCount() : 0; }
    void Morph(int index);
    void EndMorph(int index);
    void SetButtons(int index);
    void MakeDots(int count);

    QPointer<Platform::SceneObject> _observedTransform;
    QPointer<Platform::Control> _buttonPrev;
    QPointer<Platform::Control> _buttonNext;
    QPointer<Platform::SceneObject> _dotsTransform;
    QPointer<Platform::SceneObject> _morphEffectRT;
    QQmlComponent* _dotTemplate = nullptr;
    AnimationMode _animationMode = AnimationMode::None;
    std::vector<QPointer<PagerDot>> _pagerDots;
    int _lastIndex = 0;
    /// The number of pages that the dots were last made for; one page or none has no dots.
    int _builtFor = -1;
};

using AnimationMode = Pager::AnimationMode;

} // namespace VONK::Library::UI
