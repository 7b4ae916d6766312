#include "platform/media/Playback.h"

#include "platform/Log.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QTimer>

namespace Platform {

namespace {

void ChooseBackend()
{
    // The default, FFmpeg, crashes on a machine without a sound card.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

constexpr int MAX_RECOVERIES = 2;

} // namespace

Playback::Playback()
{
    connect(&_seekWatch, &SeekWatch::lost, this, [this](qint64 milliseconds) {
        MoveTo(milliseconds);
        if (PlaysNow() && _player->playbackState() != QMediaPlayer::PlayingState)
            _player->play();
    });
}

Playback::~Playback() = default;

void Playback::WarmUp()
{
    ChooseBackend();
    [[maybe_unused]] static const bool started = QMediaPlayer().isAvailable();
}

void Playback::Prepare(const QUrl& url)
{
    Unload();
    _url = url;
    Load();
}

void Playback::Load()
{
    ChooseBackend();
    // A player of its own for each load, so that no late notice of the previous one is taken for this one's.
    _player = std::make_unique<QMediaPlayer>();
    QMediaPlayer* player = _player.get();
    player->setAudioOutput(new QAudioOutput(player));
    Attach(*player);

    // Listeners may unload, which must not happen inside a signal of the player.
    const auto later = [this, player](std::function<void()> step) {
        const auto unlessReplaced = [alive = QPointer(player), step] {
            if (alive)
                Guarded(step);
        };
        QMetaObject::invokeMethod(this, unlessReplaced, Qt::QueuedConnection);
    };
    connect(player, &QMediaPlayer::errorOccurred, this,
            [this, later](QMediaPlayer::Error, const QString& message) { later([this, message] { Fail(message); }); });
    connect(player, &QMediaPlayer::mediaStatusChanged, this, [this, later](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::LoadedMedia)
            later([this] { OnLoaded(); });
    });
    connect(player, &QMediaPlayer::durationChanged, this, [this, later] { later([this] { SeekHeldPlace(); }); });

    if (_url.isEmpty() || (_url.isLocalFile() && !QFileInfo(_url.toLocalFile()).isFile()))
        later([this] { Fail("File not found"); });
    else
        player->setSource(_url);

    // Now and then the backend neither loads a damaged file nor reports it, on a busy machine more often.
    QTimer::singleShot(_loadTimeLimit, player, [this, later] {
        later([this] {
            // A reload that hangs is not tried once more: the pupil has waited long enough.
            if (_recovering)
                _recoveries = MAX_RECOVERIES;
            if (!_prepared || _recovering)
                Fail("The media did not load in time");
        });
    });
}

void Playback::Unload()
{
    _player.reset();
    _url.clear();
    _error.clear();
    _prepared = _suspended = _playWanted = _recovering = false;
    _seekWatch.Forget();
    _lengthMs = _resumeAtMs = 0;
    _recoveries = 0;
    _heldPlace = nullptr;
}

void Playback::OnLoaded()
{
    if (!_error.isEmpty() || (_prepared && !_recovering))
        return;
    // A file that was cut short loads without complaint, and without tracks.
    if (!HasRequiredTrack(*_player))
        return Fail("The file has no playable track");

    _lengthMs = KnownLengthMs(*_player);
    if (!std::exchange(_recovering, false)) {
        _prepared = true;
        return;
    }
    // A place asked during the reload wins over the one it was loaded for.
    if (!_heldPlace)
        _heldPlace = [resumeAt = _resumeAtMs](qint64 lengthMs) { return std::min(resumeAt, lengthMs); };
    SeekHeldPlace();
    if (PlaysNow())
        _player->play();
}

void Playback::Fail(const QString& message)
{
    if (!_error.isEmpty())
        return;
    if (_prepared && _recoveries < MAX_RECOVERIES) {
        Log::Warning("The media failed while it was open, and is loaded anew: " + message);
        return Recover();
    }
    _player.reset();
    _prepared = _suspended = _playWanted = _recovering = false;
    _seekWatch.Forget();
    _heldPlace = nullptr;
    _error = message.isEmpty() ? "Playback failed" : message;
    emit errorReceived(QString(_error));
}

void Playback::Recover()
{
    ++_recoveries;
    if (!_recovering) {
        // Ended, it does not start again, and rests on its first picture: the backend shows none at the very end.
        const bool ended = _player->mediaStatus() == QMediaPlayer::EndOfMedia;
        _resumeAtMs = ended ? 0 : _seekWatch.Target().value_or(_player->position());
        _lengthMs = KnownLengthMs(*_player);
        _playWanted = _playWanted && !ended;
    }
    _recovering = true;
    _seekWatch.Forget();
    Load();
}

qint64 Playback::KnownLengthMs(const QMediaPlayer& player) const
{
    return player.duration();
}

bool Playback::PlaysNow() const
{
    // The app's pause holds the last press back until it resumes.
    return _playWanted && !_suspended;
}

void Playback::Play()
{
    if (!_prepared || IsPlaying())
        return;
    _playWanted = true;
    _recoveries = 0;
    // A place held at the end would end the media again as soon as its length comes.
    if (_heldPlace) {
        _heldPlace = [place = std::move(_heldPlace)](qint64 lengthMs) {
            const qint64 at = place(lengthMs);
            return at >= lengthMs ? 0 : at;
        };
    }
    if (_recovering) {
        if (_lengthMs > 0 && _resumeAtMs >= _lengthMs)
            _resumeAtMs = 0;
        return;
    }
    // Having ended, the backend rewinds by itself when it is asked to play; a rewind of our own at the same moment may
    // fight it, so it is only watched, and asked for when it does not come. Moved to the end, it does not rewind.
    if (Length() > 0 && CurrentTime() >= Length()) {
        if (_player->mediaStatus() == QMediaPlayer::EndOfMedia)
            _seekWatch.Expect(*_player, 0);
        else
            Seek(0);
    }
    _player->play();
}

void Playback::Pause()
{
    _suspended = _playWanted = false;
    // Pausing a player that has reached its end would rewind it.
    if (_prepared && !_recovering && _player->playbackState() == QMediaPlayer::PlayingState)
        _player->pause();
}

void Playback::Stop()
{
    Pause();
    if (CurrentTime() > 0 || _heldPlace)
        SetTime(0);
}

bool Playback::IsPlaying() const
{
    if (!_prepared)
        return false;
    return _suspended || (_recovering ? _playWanted : _player->playbackState() == QMediaPlayer::PlayingState);
}

double Playback::Length() const
{
    if (!_prepared)
        return 0;
    return double(_recovering ? _lengthMs : KnownLengthMs(*_player)) / 1000;
}

double Playback::CurrentTime() const
{
    if (!_prepared)
        return 0;
    return double(_recovering ? _resumeAtMs : _player->position()) / 1000;
}

void Playback::SetShare(double share)
{
    if (Length() > 0 || share <= 0)
        return SetTime(share * Length());
    Hold([share = std::clamp(share, 0.0, 1.0)](qint64 lengthMs) { return qRound64(share * double(lengthMs)); });
}

void Playback::SetTime(double seconds)
{
    if (!_prepared)
        return;
    // The start needs no length: a rewind is made at once, and overtakes a place held before.
    if (Length() <= 0 && seconds > 0) {
        const qint64 target = qRound64(seconds * 1000);
        return Hold([target](qint64 lengthMs) { return std::min(target, lengthMs); });
    }
    const qint64 target = qRound64(std::clamp(seconds, 0.0, Length()) * 1000);
    _recoveries = 0;
    _heldPlace = nullptr;
    if (_recovering)
        _resumeAtMs = target;
    else
        Seek(target);
    // Qt has no such notice, but it carries out whatever is asked next only after the seek.
    QMetaObject::invokeMethod(this, &Playback::seekCompleted, Qt::QueuedConnection);
}

void Playback::Hold(std::function<qint64(qint64 lengthMs)> place)
{
    if (!_prepared)
        return;
    _recoveries = 0;
    _heldPlace = std::move(place);
    // A seek asked before is overtaken.
    _seekWatch.Forget();
    QMetaObject::invokeMethod(this, &Playback::seekCompleted, Qt::QueuedConnection);
}

void Playback::SeekHeldPlace()
{
    if (!_prepared || _recovering || !_heldPlace)
        return;
    if (const qint64 lengthMs = KnownLengthMs(*_player); lengthMs > 0)
        Seek(std::exchange(_heldPlace, nullptr)(lengthMs));
}

void Playback::Seek(qint64 milliseconds)
{
    _seekWatch.Expect(*_player, milliseconds);
    MoveTo(milliseconds);
}

void Playback::MoveTo(qint64 milliseconds)
{
    // A stopped player moves without showing the picture that it moves to.
    if (_player->playbackState() == QMediaPlayer::StoppedState)
        _player->pause();
    _player->setPosition(milliseconds);
}

void Playback::OnApplicationPause(bool paused)
{
    // While it loads anew there is no player to hold; the reload waits for the resume.
    if (paused && IsPlaying()) {
        if (!_recovering)
            _player->pause();
        _suspended = true;
    } else if (!paused && std::exchange(_suspended, false) && !_recovering && _playWanted) {
        _player->play();
    }
}

} // namespace Platform
