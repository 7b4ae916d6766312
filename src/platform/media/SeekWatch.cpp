/*
 * Polls the player every 100 ms, from Expect until it stands near the target. A seek that has not
 * arrived after 600 ms is reported through lost, and the listener has to move the player again.
 * Forget ends the watch.
 */
#include "platform/media/SeekWatch.h"

#include "platform/Log.h"

#include <QMediaPlayer>

namespace Platform {

namespace {

constexpr qint64 PATIENCE_MS = 600;
constexpr qint64 NEAR_ENOUGH_MS = 300;
constexpr int MAX_LOSSES = 3;

} // namespace

SeekWatch::SeekWatch()
{
    _timer.setInterval(100);
    connect(&_timer, &QTimer::timeout, this, [this] { Guarded([this] { Check(); }); });
}

void SeekWatch::Expect(QMediaPlayer& player, qint64 milliseconds)
{
    _player = &player;
    _target = milliseconds;
    _losses = 0;
    _sinceAsked.restart();
    _timer.start();
}

void SeekWatch::Forget()
{
    _target.reset();
    _timer.stop();
}

void SeekWatch::Check()
{
    if (!_player || !_target || IsThere())
        return Forget();
    if (_sinceAsked.elapsed() < PATIENCE_MS)
        return;

    const QString where = QString("The media stands at %1 ms instead of %2 ms").arg(_player->position()).arg(*_target);
    // Three misses are reported; the fourth, after some 2.4 seconds in all, gives up.
    if (++_losses > MAX_LOSSES) {
        Log::Warning(where);
        return Forget();
    }
    Log::Warning(where + ", and is asked again");
    _sinceAsked.restart();
    emit lost(*_target);
}

bool SeekWatch::IsThere() const
{
    // Playing, it may have moved on since.
    const qint64 moved = _player->playbackState() == QMediaPlayer::PlayingState ? _sinceAsked.elapsed() : 0;
    const qint64 at = _player->position();
    // For a target of 10000 asked 2000 ms ago, 9700 to 12300 counts while playing, otherwise 9700
    // to 10300.
    return at >= *_target - NEAR_ENOUGH_MS && at <= *_target + NEAR_ENOUGH_MS + moved;
}

} // namespace Platform
