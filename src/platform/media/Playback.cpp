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

} // namespace

Playback::Playback() = default;
Playback::~Playback() = default;

void Playback::WarmUp()
{
    ChooseBackend();
    [[maybe_unused]] static const bool started = QMediaPlayer().isAvailable();
}

void Playback::Prepare(const QUrl& url)
{
    Unload();
    ChooseBackend();
    _url = url;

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

    if (url.isEmpty() || (url.isLocalFile() && !QFileInfo(url.toLocalFile()).isFile()))
        later([this] { Fail("File not found"); });
    else
        player->setSource(url);

    // Now and then the backend neither loads a damaged file nor reports it, on a busy machine more often.
    QTimer::singleShot(LOAD_TIME_LIMIT, player, [this, later] {
        later([this] {
            if (!_prepared)
                Fail("The media did not load in time");
        });
    });
}

void Playback::Unload()
{
    _player.reset();
    _url.clear();
    _error.clear();
    _prepared = _suspended = false;
}

void Playback::OnLoaded()
{
    if (_prepared || !_error.isEmpty())
        return;
    // A file that was cut short loads without complaint, and without tracks.
    if (HasRequiredTrack(*_player))
        _prepared = true;
    else
        Fail("The file has no playable track");
}

void Playback::Fail(const QString& message)
{
    if (!_error.isEmpty())
        return;
    _player.reset();
    _prepared = _suspended = false;
    _error = message.isEmpty() ? "Playback failed" : message;
    emit errorReceived(QString(_error));
}

void Playback::Play()
{
    if (!_prepared || IsPlaying())
        return;
    if (Length() > 0 && CurrentTime() >= Length())
        _player->setPosition(0);
    _player->play();
}

void Playback::Pause()
{
    _suspended = false;
    // Pausing a player that has reached its end would rewind it.
    if (IsPlaying())
        _player->pause();
}

void Playback::Stop()
{
    Pause();
    if (CurrentTime() > 0)
        SetTime(0);
}

bool Playback::IsPlaying() const
{
    return _prepared && (_suspended || _player->playbackState() == QMediaPlayer::PlayingState);
}

double Playback::Length() const
{
    return _prepared ? double(_player->duration()) / 1000 : 0;
}

double Playback::CurrentTime() const
{
    return _prepared ? double(_player->position()) / 1000 : 0;
}

void Playback::SetTime(double seconds)
{
    if (!_prepared)
        return;
    // A stopped player moves without showing the picture that it moves to.
    if (_player->playbackState() == QMediaPlayer::StoppedState)
        _player->pause();
    _player->setPosition(qRound64(std::clamp(seconds, 0.0, Length()) * 1000));
    // Qt has no such notice, but it carries out whatever is asked next only after the seek.
    QMetaObject::invokeMethod(this, &Playback::seekCompleted, Qt::QueuedConnection);
}

void Playback::OnApplicationPause(bool paused)
{
    if (paused && IsPlaying()) {
        _player->pause();
        _suspended = true;
    } else if (!paused && std::exchange(_suspended, false)) {
        _player->play();
    }
}

} // namespace Platform
