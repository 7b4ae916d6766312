#pragma once

#include "framework/transitions/ZLMTransitionExtensions.h"
#include "framework/transitions/ZLMTransitionTweens.h"

#include <map>

namespace VONK::Library::Navigation {

namespace ZLMComponentCreator {

using Tweens = std::vector<std::unique_ptr<IZLMTransitionTween>>;
using Extensions = std::map<ExtensionTrigger, std::vector<std::unique_ptr<IZLMTransitionExtension>>>;

Tweens CreateTweeningObjects(const std::vector<TweenParameters>& records);
Extensions CreateExtensionObjects(const std::vector<ExtensionParameters>& records);

} // namespace ZLMComponentCreator

/// Tweens that start together, in scaled time, and extensions that act before and after them. Many panels may share
/// one, so it is held in shared pointers.
class ZLMTransition : public std::enable_shared_from_this<ZLMTransition> {
public:
    ZLMTransition(const std::vector<TweenParameters>& tweens, const std::vector<ExtensionParameters>& extensions);

    void Show(ZLMPanel& panel, bool animate, NavigationDirection direction);
    void Hide(ZLMPanel& panel, bool animate, NavigationDirection direction);

    /// Stops the latest show and hide without completing them.
    void KillTweens();
    Platform::Tween ShowSequence() const { return _showSequence; }
    Platform::Tween HideSequence() const { return _hideSequence; }

private:
    using Contribute = decltype(&IZLMTransitionTween::Show);

    Platform::Tween Play(Contribute contribute, ZLMPanel& panel, bool animate, NavigationDirection direction) const;
    void Trigger(ExtensionTrigger trigger, ZLMPanel& panel);

    ZLMComponentCreator::Tweens _tweens;
    ZLMComponentCreator::Extensions _extensions;
    Platform::Tween _showSequence;
    Platform::Tween _hideSequence;
};

using ZLMTransitionPtr = std::shared_ptr<ZLMTransition>;

/// A transition as a scene describes it.
struct ZLMTransitionRecords {
    QList<TweenParametersObject*> tweens;
    QList<ExtensionParametersObject*> extensions;

    bool IsEmpty() const { return tweens.isEmpty() && extensions.isEmpty(); }
    ZLMTransitionPtr Build() const;
};

} // namespace VONK::Library::Navigation
