/*
 * Keeps the app's wishes for the status bar in a view model and offers them to QML through a view.
 * A call such as Show goes from the view to a setter of the model, and the view answers a model
 * update with one signal that does not say which value changed. The plugin functions are stubs
 * that ignore their arguments and report neither a notch nor a height.
 */
#pragma once

#include "framework/mvvm/ViewBase.h"

namespace VONK::Library::StatusBar {

enum class StatusBarStyle { Default, LightContent, BlackTranslucent, BlackOpaque };
enum class StatusBarAnimation { None, Fade, Slide };
enum class StatusBarActivation { WithNotch, Always, Never };

/// The system's status bar. Neither Android nor a desktop lets the app steer it, and it covers nothing there.
struct StatusBarPluginManager {
    static bool IsNotchDevice() { return false; }
    static void Show(bool /*isShow*/) {}
    static void SetBarStyle(StatusBarStyle /*style*/) {}
    static void SetBarAnimation(StatusBarAnimation /*anim*/) {}
    /// In screen pixels.
    static float GetStatusBarHeight() { return 0; }
};

class StatusBarServiceViewModel : public MVVM::ViewModelBase {
public:
    StatusBarActivation Activation() const { return _activation; }
    void SetActivation(StatusBarActivation activation) { SetProperty(_activation, activation, "Activation"); }
    bool IsActive() const { return _isActive; }
    void SetIsActive(bool active) { SetProperty(_isActive, active, "IsActive"); }
    StatusBarStyle Style() const { return _style; }
    void SetStyle(StatusBarStyle style) { SetProperty(_style, style, "Style"); }
    StatusBarAnimation Animation() const { return _animation; }
    void SetAnimation(StatusBarAnimation animation) { SetProperty(_animation, animation, "Animation"); }

private:
    // The view has no invokable for this value, unlike the other three, so it is changed through
    // the view model.
    StatusBarActivation _activation = StatusBarActivation::WithNotch;
    // Stays false until Show(true) is called, whatever the activation says, since no setter here
    // touches another's value.
    bool _isActive = false;
    StatusBarStyle _style = StatusBarStyle::Default;
    StatusBarAnimation _animation = StatusBarAnimation::None;
};

/// Holds what the app wants of the status bar, for the rest of the run: its object survives scene changes.
class StatusBarServiceView : public MVVM::ViewBase<StatusBarServiceViewModel> {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Show(bool active) { ViewModel()->SetIsActive(active); }
    Q_INVOKABLE void SetAnimationToNone() { ViewModel()->SetAnimation(StatusBarAnimation::None); }
    Q_INVOKABLE void SetAnimationToFade() { ViewModel()->SetAnimation(StatusBarAnimation::Fade); }
    Q_INVOKABLE void SetAnimationToSlide() { ViewModel()->SetAnimation(StatusBarAnimation::Slide); }
    Q_INVOKABLE void SetStyleDefault() { ViewModel()->SetStyle(StatusBarStyle::Default); }
    Q_INVOKABLE void SetStyleLightContent() { ViewModel()->SetStyle(StatusBarStyle::LightContent); }
    Q_INVOKABLE void SetStyleBlackTranslucent() { ViewModel()->SetStyle(StatusBarStyle::BlackTranslucent); }
    Q_INVOKABLE void SetStyleBlackOpaque() { ViewModel()->SetStyle(StatusBarStyle::BlackOpaque); }

signals:
    void statusBarChanged();

private:
    void Awake() override;
    // Listeners have to read the view model again, as the signal carries no value.
    void ViewModelUpdated() override { emit statusBarChanged(); }
};

} // namespace VONK::Library::StatusBar
