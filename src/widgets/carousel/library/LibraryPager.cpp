/*
 * Rebuilds a row of dots whenever the observed child count changes, and marks one of them as
 * active. Update() compares the counts and calls Init(), which clears the old dots, makes new ones
 * and selects the first. SetActiveIndex() either lights a dot directly or starts a morph, whose
 * last tween lights it through EndMorph(). A click on a dot is just passed on as a signal; the
 * receiver has to call SetActiveIndex().
 */
#include "widgets/carousel/library/LibraryPager.h"

#include "framework/util/TransformExtensions.h"
#include "platform/Log.h"
#include "platform/scene/Tween.h"
#include "widgets/carousel/library/PagerDot.h"

using namespace Platform;

namespace VONK::Library::UI {

namespace {

constexpr double MORPH_STEP_SECONDS = 0.2;

Tween ResizeTo(SceneObject* rect, QSizeF size)
{
    return TweenValue(
        rect, [rect] { return rect->size(); }, [rect](QSizeF value) { rect->SetSize(value); }, size,
        MORPH_STEP_SECONDS);
}

Tween MoveScreenXTo(SceneObject* rect, qreal x)
{
    return TweenValue(
        rect, [rect] { return rect->ScreenPosition().x(); },
        [rect](qreal value) {
            // Reads y anew at each step, so the tween changes x alone.
            rect->SetScreenPosition({value, rect->ScreenPosition().y()});
        },
        x, MORPH_STEP_SECONDS);
}

/// On the screen, whatever the dot's pivot.
QPointF CentreOf(const SceneObject& dot)
{
    const auto corners = dot.ScreenCorners();
    return (corners[RectTransform::BottomLeft] + corners[RectTransform::TopRight]) / 2;
}

/// Where the highlight's left edge stands to cover the dot.
qreal LeftEdgeOf(const SceneObject& dot)
{
    const auto corners = dot.ScreenCorners();
    return corners[RectTransform::BottomLeft].x();
}

} // namespace

void Pager::Awake()
{
    if (!_dotsTransform)
        _dotsTransform = Object();
    if (_morphEffectRT)
        _morphEffectRT->SetActive(false);
}

void Pager::Update()
{
    if (ObservedCount() != _builtFor)
        Init();
}

void Pager::Init()
{
    if (_morphEffectRT) {
        // A morph under way refers to dots that are about to be destroyed, so it has to stop
        // first.
        Tween::KillAllOf(_morphEffectRT);
        _morphEffectRT->SetActive(false);
    }
    Extensions::TransformExtensions::DestroyAllChildren(*_dotsTransform);
    _pagerDots.clear();

    // Recorded even if no dots can be made; otherwise Update() would call Init() and log the error
    // again on every pass.
    const int count = _builtFor = ObservedCount();
    if (count > 1 && !_dotTemplate)
        Log::Error("The pager " + Name() + " has no dot template");
    else if (count > 1)
        MakeDots(count);
    for (Control* button : {_buttonPrev.data(), _buttonNext.data()}) {
        if (button)
            button->Object()->SetActive(count > 1);
    }
}

void Pager::MakeDots(int count)
{
    for (int i = 0; i < count; ++i) {
        SceneObject* copy = SceneObject::Instantiate(_dotTemplate, _dotsTransform);
        auto* dot = copy->GetComponent<PagerDot>();
        if (!dot) {
            copy->Destroy();
            return Log::Error("The dot template of " + Name() + " has no PagerDot");
        }
        connect(dot, &PagerDot::selected, this, &Pager::dotSelected);
        _pagerDots.emplace_back(dot);
    }
    SetActiveIndex(0);
}

void Pager::SetActiveIndex(int index)
{
    for (const auto& dot : _pagerDots) {
        if (dot)
            dot->SetActive(false);
    }
    // In this mode the new dot stays unlit until the highlight has reached it.
    if (_animationMode == AnimationMode::MoveAndStretch) {
        Morph(index);
    } else {
        for (const auto& dot : _pagerDots) {
            if (dot && dot->Object()->SiblingIndex() == index)
                dot->SetActive(true);
        }
    }
    SetButtons(index);
}

void Pager::SetButtons(int index)
{
    if (_buttonPrev)
        _buttonPrev->SetInteractable(index > 0);
    if (_buttonNext)
        _buttonNext->SetInteractable(index < DotCount() - 1);
}

void Pager::Morph(int index)
{
    if (_pagerDots.empty() || !_morphEffectRT || index < 0 || index >= DotCount())
        return;
    Tween::KillAllOf(_morphEffectRT);
    // Fewer dots than before: the morph starts from the last one.
    SceneObject* from = _pagerDots[std::min(_lastIndex, DotCount() - 1)]->Object();
    SceneObject* next = _pagerDots[index]->Object();
    const QSizeF size = from->size();

    _morphEffectRT->SetSize(size);
    _morphEffectRT->SetScreenPosition({LeftEdgeOf(*from), CentreOf(*from).y()});
    _morphEffectRT->SetActive(true);
    // Wide enough to cover both dots: with dots 10 wide at x = 0 and x = 40, the highlight grows
    // to 50.
    ResizeTo(_morphEffectRT,
             {size.width() + std::abs(next->LocalPosition().x() - from->LocalPosition().x()), next->height()});

    const auto end = [this, index] { EndMorph(index); };
    // The highlight is placed by its left edge, so the direction decides when that edge moves.
    // Going right, it stretches from 0..10 to 0..50, then the edge moves while it shrinks to
    // 40..50. Going left, the edge moves during the stretch, from 40..50 to 0..50, and the shrink
    // to 0..10 needs no move. In both cases the callback hangs on a tween of the second step.
    if (CentreOf(*next).x() > CentreOf(*from).x()) {
        ResizeTo(_morphEffectRT, size).SetDelay(MORPH_STEP_SECONDS);
        MoveScreenXTo(_morphEffectRT, LeftEdgeOf(*next)).SetDelay(MORPH_STEP_SECONDS).OnComplete(this, end);
    } else {
        MoveScreenXTo(_morphEffectRT, LeftEdgeOf(*next));
        ResizeTo(_morphEffectRT, size).SetDelay(MORPH_STEP_SECONDS).OnComplete(this, end);
    }
    // Set at once rather than in EndMorph(), so a call during the morph starts from this target.
    _lastIndex = index;
}

void Pager::EndMorph(int index)
{
    // The dots may have changed since the morph began, so both the index and the pointer are
    // checked. The dot lights up before the highlight goes, which leaves no gap between them.
    if (index < DotCount() && _pagerDots[index])
        _pagerDots[index]->SetActive(true);
    if (_morphEffectRT)
        _morphEffectRT->SetActive(false);
}

} // namespace VONK::Library::UI
