/*
 * Runs tweens from a list that TweenPlayer::Advance() walks. A Tween handle shares its State with
 * that list, so the setters still reach a tween that is already playing. Advance() adds the
 * frame's time to a state, and Seek() turns the total into progress and passes it on to the
 * members of a sequence. Tweens that have ended, lost their target or joined a sequence leave the
 * list after the pass.
 */
#include "platform/scene/Tween.h"

#include "platform/Log.h"
#include "platform/scene/FrameLoop.h"

#include <QVariantAnimation>

namespace Platform {

struct Tween::State {
    struct Member {
        double start;
        std::shared_ptr<State> state;
    };

    QPointer<QObject> target;
    double duration = 0;
    double delay = 0;
    double elapsed = 0;
    qint64 firstFrame = 0;
    QEasingCurve ease = QEasingCurve::OutQuad;
    bool unscaled = false;
    bool ended = false;
    bool inSequence = false;
    std::function<Apply()> begin;
    Apply apply;
    std::vector<Member> members;
    QPointer<QObject> completionContext;
    std::function<void()> completion;

    bool IsActive() const { return !ended && target; }
    double Length() const { return delay + duration; }

    void Seek(double time)
    {
        // Takes off the delay and adds the tolerance: with a delay of 0.5, an elapsed 0.5 gives
        // 0.000001 and the tween starts.
        time += Time::TOLERANCE - delay;
        if (!IsActive() || time < 0)
            return;

        // A duration of zero is at its end at once, so the division below is not reached.
        const bool atEnd = time >= duration;
        if (begin)
            apply = std::exchange(begin, {})();
        if (apply)
            apply(atEnd ? 1.0 : ease.valueForProgress(time / duration));
        for (std::size_t i = 0; i < members.size() && !ended; ++i)
            members[i].state->Seek(time - members[i].start);

        // ended is set before the completion runs, so a Complete() from inside it does nothing. A
        // tween killed by its own apply has ended already, and its completion is skipped.
        if (atEnd && !std::exchange(ended, true) && completionContext)
            std::exchange(completion, {})();
    }
};

Tween::Tween(QObject* target, double duration, std::function<Apply()> begin) : _state(std::make_shared<State>())
{
    _state->target = target;
    _state->duration = duration;
    _state->firstFrame = Time::FrameCount();
    _state->begin = std::move(begin);
    FrameLoop::Current().Tweens()._playing.push_back(_state);
}

Tween& Tween::SetDelay(double seconds)
{
    _state->delay = seconds;
    return *this;
}

Tween& Tween::SetEase(const QEasingCurve& curve)
{
    _state->ease = curve;
    return *this;
}

Tween& Tween::SetUnscaled()
{
    _state->unscaled = true;
    return *this;
}

Tween& Tween::OnComplete(QObject* context, std::function<void()> call)
{
    _state->completionContext = context;
    _state->completion = std::move(call);
    return *this;
}

bool Tween::IsActive() const
{
    return _state && _state->IsActive();
}

void Tween::Kill()
{
    if (_state)
        _state->ended = true;
}

void Tween::Complete()
{
    // A copy, since the completion may assign another tween to this handle.
    if (const auto state = _state)
        state->Seek(state->Length());
}

void Tween::KillAllOf(const QObject* target)
{
    for (const auto& state : FrameLoop::Current().Tweens()._playing) {
        // Members of a sequence are left alone, since their time comes from the sequence and stops
        // with it.
        if (state->target == target && !state->inSequence)
            state->ended = true;
    }
}

Sequence::Sequence(QObject* owner) : Tween(owner, 0, {}) {}

Sequence& Sequence::Insert(double time, const Tween& tween)
{
    if (tween._state) {
        tween._state->inSequence = true;
        _state->members.push_back({time, tween._state});
        // The length is read now, so a delay must be set before the tween is inserted. After a
        // tween with delay 0.2 and duration 0.3 in an empty sequence, Append() starts the next one
        // at 0.5.
        _state->duration = std::max(_state->duration, time + tween._state->Length());
    }
    return *this;
}

Sequence& Sequence::Append(const Tween& tween)
{
    return Insert(_state->duration, tween);
}

Sequence& Sequence::AppendCallback(std::function<void()> call)
{
    return call ? Append(Tween(_state->target, 0, {}).OnComplete(_state->target, std::move(call))) : *this;
}

Tween TweenProperty(QObject* target, const char* name, const QVariant& end, double duration)
{
    return {target, duration, [=, name = QByteArray(name)]() -> Tween::Apply {
                const QVariant start = target->property(name);
                QVariant typedEnd = end;
                // Interpolation needs both ends in one type, as when an int 1 is given for a
                // double property.
                typedEnd.convert(start.metaType());

                constexpr int STEPS = 10000;
                const auto interpolator = std::make_shared<QVariantAnimation>();
                interpolator->setDuration(STEPS);
                interpolator->setKeyValues({{0, start}, {1, typedEnd}});
                return [=](double progress) {
                    // The animation is never started and serves only to interpolate. Its clock
                    // takes whole milliseconds, so progress 0.25 becomes 2500.
                    interpolator->setCurrentTime(qRound(progress * STEPS));
                    target->setProperty(name, interpolator->currentValue());
                };
            }};
}

void TweenPlayer::Advance()
{
    // Tweens that a completion starts are reached in the same pass, so a panel that hides another without animation
    // leaves no frame with both on the screen. The bound ends a chain of empty tweens that restart each other.
    constexpr std::size_t LONGEST_CHAIN = 1000;
    const std::size_t limit = _playing.size() + LONGEST_CHAIN;

    for (std::size_t i = 0; i < std::min(_playing.size(), limit); ++i) {
        // A copy of the pointer and a loop by index, since a completion may add tweens and so move
        // the list's storage.
        const auto state = _playing[i];
        if (state->inSequence)
            continue;
        // The time before the frame in which a tween was made is not its own.
        if (state->firstFrame < Time::FrameCount())
            state->elapsed += state->unscaled ? Time::UnscaledDelta() : Time::Delta();
        Guarded([&] { state->Seek(state->elapsed); });
    }
    std::erase_if(_playing, [](const auto& state) { return state->inSequence || !state->IsActive(); });
}

} // namespace Platform
