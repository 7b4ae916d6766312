/*
 * Defines what one animation contributes to the shared sequence of a transition. The transition
 * calls show or hide through the interface and merges the returned tween and end step with those
 * of its other animations. The middle base class keeps the record and applies its timing, so a
 * subclass decides just what changes on the panel.
 */
#pragma once

#include "framework/transitions/ZLMTypes.h"
#include "platform/scene/Tween.h"

namespace VONK::Library::Navigation {

class ZLMPanel;

class IZLMTransitionTween {
public:
    /// Either may be empty.
    struct Contribution {
        // Empty when the record turns this animation off for the show or hide in question.
        Platform::Tween tween;
        // May be set without a tween, so that a hide whose tween is turned off still gets its
        // final state.
        std::function<void()> completionStep;
    };

    virtual ~IZLMTransitionTween() = default;
    // Const, since one object may serve several panels: whatever belongs to a single run goes into
    // the returned contribution.
    virtual Contribution Show(ZLMPanel& panel, bool animate, NavigationDirection direction) const = 0;
    virtual Contribution Hide(ZLMPanel& panel, bool animate, NavigationDirection direction) const = 0;
};

class ZLMDefineTween : public IZLMTransitionTween {
public:
    explicit ZLMDefineTween(const TweenParameters& parameters) : _parameters(parameters) {}

protected:
    /// When the tween is wanted, makes it for the duration in force and gives it its delay.
    Platform::Tween Timed(bool wanted, bool animate, const std::function<Platform::Tween(double duration)>& make) const;

    // A copy, so later changes to the source record have no effect.
    TweenParameters _parameters;
};

// Leaves position and scale alone, and needs no end step because the fade itself ends at 0 or 1.
class ZLMAlphaFadeTween final : public ZLMDefineTween {
public:
    using ZLMDefineTween::ZLMDefineTween;
    Contribution Show(ZLMPanel& panel, bool animate, NavigationDirection direction) const override;
    Contribution Hide(ZLMPanel& panel, bool animate, NavigationDirection direction) const override;
};

// Fades as well as scales, and moves the panel to its local origin before a show.
class ZLMScaleTween final : public ZLMDefineTween {
public:
    using ZLMDefineTween::ZLMDefineTween;
    Contribution Show(ZLMPanel& panel, bool animate, NavigationDirection direction) const override;
    Contribution Hide(ZLMPanel& panel, bool animate, NavigationDirection direction) const override;
};

// Moves the panel sideways by one screen width; its alpha is switched, not faded.
class ZLMSlideToSideTween final : public ZLMDefineTween {
public:
    using ZLMDefineTween::ZLMDefineTween;
    Contribution Show(ZLMPanel& panel, bool animate, NavigationDirection direction) const override;
    Contribution Hide(ZLMPanel& panel, bool animate, NavigationDirection direction) const override;

private:
    /// The screen's width, negative when the panel moves to the left.
    qreal Travel(NavigationDirection direction) const;
};

} // namespace VONK::Library::Navigation
