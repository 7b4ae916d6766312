/*
 * Turns tween and extension records into objects and plays them on whichever panel is passed in. A
 * show or hide signals its start, runs the before extensions and builds one sequence from the
 * tweens; when that completes, the completed signal goes out and the after extensions act. The
 * latest sequence of each kind is stored for KillTweens. A transition must be owned by a shared
 * pointer, or its after extensions are skipped.
 */
#include "framework/transitions/ZLMTransition.h"

#include "framework/transitions/ZLMPanel.h"

using namespace Platform;

namespace VONK::Library::Navigation {

ZLMComponentCreator::Tweens ZLMComponentCreator::CreateTweeningObjects(const std::vector<TweenParameters>& records)
{
    Tweens tweens;
    // A record of type None, or of another type not listed here, yields no tween.
    for (const TweenParameters& record : records) {
        if (record.type == TweenType::AlphaFade)
            tweens.push_back(std::make_unique<ZLMAlphaFadeTween>(record));
        else if (record.type == TweenType::SlideToSide)
            tweens.push_back(std::make_unique<ZLMSlideToSideTween>(record));
        else if (record.type == TweenType::Scale)
            tweens.push_back(std::make_unique<ZLMScaleTween>(record));
    }
    return tweens;
}

ZLMComponentCreator::Extensions
ZLMComponentCreator::CreateExtensionObjects(const std::vector<ExtensionParameters>& records)
{
    Extensions extensions;
    for (const ExtensionParameters& record : records) {
        // Extensions with the same trigger keep the order of their records, and act in it.
        auto& triggered = extensions[record.trigger];
        if (record.type == ExtensionType::DisableAfterHide)
            triggered.push_back(std::make_unique<ZLMSetInactiveExt>(record));
        else if (record.type == ExtensionType::SetSiblingIndex)
            triggered.push_back(std::make_unique<ZLMSetSiblingIndexExt>(record));
    }
    return extensions;
}

ZLMTransition::ZLMTransition(const std::vector<TweenParameters>& tweens,
                             const std::vector<ExtensionParameters>& extensions)
    : _tweens(ZLMComponentCreator::CreateTweeningObjects(tweens)),
      _extensions(ZLMComponentCreator::CreateExtensionObjects(extensions))
{}

void ZLMTransition::Show(ZLMPanel& panel, bool animate, NavigationDirection direction)
{
    emit panel.showStarted();
    Trigger(ExtensionTrigger::BeforeShow, panel);
    // Comes after the before extensions, so a deactivation by one of them is undone and the tweens
    // start on an active object.
    panel.Object()->SetActive(true);

    _showSequence = Play(&IZLMTransitionTween::Show, panel, animate, direction);
    // The weak pointer avoids a cycle, as the transition itself stores this sequence. The signal
    // goes first, so the panel already counts as open when the after extensions act. If a listener
    // drops the last owner, lock returns null and they are skipped.
    _showSequence.OnComplete(&panel, [transition = weak_from_this(), &panel] {
        emit panel.showCompleted();
        if (const auto alive = transition.lock())
            alive->Trigger(ExtensionTrigger::AfterShow, panel);
    });
}

void ZLMTransition::Hide(ZLMPanel& panel, bool animate, NavigationDirection direction)
{
    emit panel.hideStarted();
    Trigger(ExtensionTrigger::BeforeHide, panel);

    _hideSequence = Play(&IZLMTransitionTween::Hide, panel, animate, direction);
    _hideSequence.OnComplete(&panel, [transition = weak_from_this(), &panel] {
        // Listeners hear of the completed hide before an extension can deactivate the panel.
        emit panel.hideCompleted();
        if (const auto alive = transition.lock())
            alive->Trigger(ExtensionTrigger::AfterHide, panel);
    });
}

void ZLMTransition::KillTweens()
{
    _showSequence.Kill();
    _hideSequence.Kill();
}

Tween ZLMTransition::Play(Contribute contribute, ZLMPanel& panel, bool animate, NavigationDirection direction) const
{
    Sequence sequence(&panel);
    for (const auto& tween : _tweens) {
        // This call already sets the panel's starting values, so where several tweens set the same
        // property, the later record has the last word.
        const auto contribution = std::invoke(contribute, *tween, panel, animate, direction);
        // Inserted at 0, the tweens start together. The step is appended to the sequence as built
        // so far: with records of 0.4 s and then 1 s, the first step is added while the sequence
        // holds just the 0.4 s tween, so the order of records matters.
        sequence.Insert(0, contribution.tween).AppendCallback(contribution.completionStep);
    }
    return sequence;
}

void ZLMTransition::Trigger(ExtensionTrigger trigger, ZLMPanel& panel)
{
    // For a trigger without extensions this lookup inserts an empty list, which is why the method
    // cannot be const.
    for (const auto& extension : _extensions[trigger])
        extension->Act(panel);
}

ZLMTransitionPtr ZLMTransitionRecords::Build() const
{
    std::vector<TweenParameters> tweenRecords;
    // Copies just the plain record out of each scene object, so the transition neither follows
    // later edits nor needs those objects to live on. The lists must hold no null pointers.
    for (const TweenParameters* record : tweens)
        tweenRecords.push_back(*record);
    std::vector<ExtensionParameters> extensionRecords;
    for (const ExtensionParameters* record : extensions)
        extensionRecords.push_back(*record);
    return std::make_shared<ZLMTransition>(tweenRecords, extensionRecords);
}

} // namespace VONK::Library::Navigation
