#pragma once

#include <QEasingCurve>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

namespace Platform {

/// A value that changes over time, or a Sequence of such. This is a handle: dropping it leaves the tween running.
///
/// A tween plays from its creation on, in scaled time, and dies with its target. It reads its start value when its
/// delay is over. One of length zero completes with the next update of the tweens, never inside the call that made it.
class Tween {
public:
    using Apply = std::function<void(double progress)>;
    struct State;

    Tween() = default;

    /// `begin` runs once, and answers the function that is then given the eased progress.
    Tween(QObject* target, double duration, std::function<Apply()> begin);

    Tween& SetDelay(double seconds);
    Tween& SetEase(const QEasingCurve& curve);
    /// Independent of the time scale.
    Tween& SetUnscaled();
    /// Not called once the context is gone.
    Tween& OnComplete(QObject* context, std::function<void()> call);

    bool IsActive() const;
    /// Stops the tween where it is, without its completion.
    void Kill();
    /// Jumps to the end and completes, inside this call.
    void Complete();

    static void KillAllOf(const QObject* target);

protected:
    std::shared_ptr<State> _state;

private:
    friend class Sequence;
};

/// Tweens and calls on one time line. What is added to it no longer plays by itself; an empty Tween adds nothing.
class Sequence : public Tween {
public:
    explicit Sequence(QObject* owner);

    Sequence& Insert(double time, const Tween& tween);
    Sequence& Append(const Tween& tween);
    Sequence& AppendCallback(std::function<void()> call);
};

/// Moves any value that can be added and multiplied from where it is to `end`.
template <class T, class Getter, class Setter>
Tween TweenValue(QObject* target, Getter get, Setter set, T end, double duration)
{
    return Tween(target, duration, [=]() -> Tween::Apply {
        return
            [=, start = T(get())](double progress) { set(progress == 1 ? end : T(start + (end - start) * progress)); };
    });
}

/// The same for a Qt property holding a number, a point, a size or a colour.
Tween TweenProperty(QObject* target, const char* name, const QVariant& end, double duration);

class TweenPlayer {
public:
    void Advance();

private:
    friend class Tween;

    std::vector<std::shared_ptr<Tween::State>> _playing;
};

} // namespace Platform
