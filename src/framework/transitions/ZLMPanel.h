#pragma once

#include "framework/panels/IPanel.h"
#include "framework/transitions/ZLMTransition.h"
#include "platform/ui/CanvasGroup.h"

namespace VONK::Library::Navigation {

/// A panel whose animation is a transition: its own, one from a ZLMTransitionSetter, or one given for a single call.
///
/// It counts as open only once its show has completed, and ignores a show while open and a hide while not.
class ZLMPanel : public IPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<VONK::Library::Navigation::TweenParametersObject> tweens READ Tweens)
    Q_PROPERTY(QQmlListProperty<VONK::Library::Navigation::ExtensionParametersObject> extensions READ Extensions)
    Q_PROPERTY(bool isOpenOnStart MEMBER _isOpenOnStart)
    /// Keeps the panel's own transition, whatever a setter offers.
    Q_PROPERTY(bool overrideTransition MEMBER _overrideTransition)
    Q_PROPERTY(bool disableInteractiblesOnHide MEMBER _disableInteractiblesOnHide)

public:
    Q_INVOKABLE void Show() { Show(true); }
    Q_INVOKABLE void Hide() { Hide(true); }
    void Show(bool animate, NavigationDirection direction = NavigationDirection::Forward) override;
    void Hide(bool animate, NavigationDirection direction = NavigationDirection::Back) override;
    void Show(const ZLMTransitionPtr& transition, bool animate = true,
              NavigationDirection direction = NavigationDirection::Forward);
    void Hide(const ZLMTransitionPtr& transition, bool animate = true,
              NavigationDirection direction = NavigationDirection::Back);
    bool IsOpen() const override { return _isOpen; }

    void SetTransition(ZLMTransitionPtr transition);
    /// Stops the running transition and hides the panel without animation. IsOpen() does not change.
    void KillTweens();

    Platform::CanvasGroup* Group() const { return Object()->RequireComponent<Platform::CanvasGroup>(); }
    QQmlListProperty<TweenParametersObject> Tweens() { return {this, &_records.tweens}; }
    QQmlListProperty<ExtensionParametersObject> Extensions() { return {this, &_records.extensions}; }

private:
    void Start() override;
    bool Begin(const ZLMTransitionPtr& transition, bool open);
    void SetOpen(bool open);

    ZLMTransitionRecords _records;
    ZLMTransitionPtr _ownTransition;
    ZLMTransitionPtr _currentTransition;
    bool _isOpen = true;
    bool _isOpenOnStart = false;
    bool _overrideTransition = false;
    bool _disableInteractiblesOnHide = true;
};

/// Builds one transition when it wakes, and gives it to every ZLMPanel that does not insist on its own.
class ZLMTransitionSetter : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<VONK::Library::Navigation::TweenParametersObject> tweens READ Tweens)
    Q_PROPERTY(QQmlListProperty<VONK::Library::Navigation::ExtensionParametersObject> extensions READ Extensions)

public:
    const ZLMTransitionPtr& Transition() const { return _transition; }
    Q_INVOKABLE void CreateNew() { _transition = _records.Build(); }
    Q_INVOKABLE void BroadcastTransition();

    QQmlListProperty<TweenParametersObject> Tweens() { return {this, &_records.tweens}; }
    QQmlListProperty<ExtensionParametersObject> Extensions() { return {this, &_records.extensions}; }

private:
    void Awake() override;

    ZLMTransitionRecords _records;
    ZLMTransitionPtr _transition;
};

} // namespace VONK::Library::Navigation
