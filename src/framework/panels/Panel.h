#pragma once

#include "framework/panels/IPanel.h"
#include "platform/ui/Tweens.h"

namespace VONK::Library::Navigation {

/// The packaged asset "PanelsDefaultSettings".
struct PanelsDefaultSettings {
    double tweenTimeDefault = 0.4;

    void MapJson(auto& map) { map("tweenTimeDefault", tweenTimeDefault); }
};

/// A panel with a fixed animation, which its subclass supplies and which runs in unscaled time. IsOpen() changes at
/// once; the completion signals come when the animation ends.
///
/// Leave its object active in the scene, so that everything in it wakes: at its first enable the panel closes itself,
/// unless it is open on start.
class Panel : public IPanel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool isOpenOnStart MEMBER _isOpenOnStart)
    Q_PROPERTY(bool overrideTweenTime READ OverrideTweenTime WRITE SetOverrideTweenTime)
    Q_PROPERTY(double tweenTimeOverride READ TweenTimeOverride WRITE SetTweenTimeOverride)
    Q_PROPERTY(bool isOpen READ IsOpen NOTIFY isOpenChanged)

public:
    Q_INVOKABLE void Show() { Show(true); }
    Q_INVOKABLE void Hide() { Hide(true); }
    Q_INVOKABLE void Toggle(bool animate = true) { _isOpen ? Hide(animate) : Show(animate); }
    void Show(bool animate, NavigationDirection direction = NavigationDirection::Forward) override;
    void Hide(bool animate, NavigationDirection direction = NavigationDirection::Forward) override;

    /// True until the first show or hide.
    bool IsOpen() const override { return _isOpen; }

    bool IsInteractable() const;
    void SetInteractable(bool interactable) { Group()->SetInteractable(interactable); }

    bool OverrideTweenTime() const { return _overrideTweenTime; }
    void SetOverrideTweenTime(bool override) { _overrideTweenTime = override; }
    double TweenTimeOverride() const { return _tweenTimeOverride; }
    void SetTweenTimeOverride(double seconds) { _tweenTimeOverride = seconds; }
    double TweenTimeInUse() const { return _overrideTweenTime ? _tweenTimeOverride : TweenTimeDefault(); }

    static double TweenTimeDefault() { return DefaultSettings().tweenTimeDefault; }
    static const PanelsDefaultSettings& DefaultSettings();

signals:
    void isOpenChanged();

protected:
    /// A duration of 0 stands for no animation.
    virtual void DoShow(double duration, NavigationDirection direction) = 0;
    virtual void DoHide(double duration, NavigationDirection direction) = 0;
    /// Ends the running animation, before each show and hide.
    virtual void KillTweens() { Platform::Tween::KillAllOf(Group()); }

    void Awake() override { Group(); }
    void OnEnable() override;
    void OnDestroy() override { KillTweens(); }

    Platform::CanvasGroup* Group() const { return Object()->RequireComponent<Platform::CanvasGroup>(); }

    /// Activates the object and fades it to full alpha; the fade completes the show.
    void FadeIn(double duration);
    /// The fade completes the hide.
    void FadeOut(qreal alpha, double duration, bool deactivate);
    void CompleteHide(bool deactivate);

    bool _isOpenOnStart = false;

private:
    void SetOpen(bool open);

    bool _overrideTweenTime = false;
    double _tweenTimeOverride = 0.4;
    bool _isInitialized = false;
    bool _isOpen = true;
};

} // namespace VONK::Library::Navigation
