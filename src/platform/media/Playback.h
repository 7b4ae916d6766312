#pragma once

#include "platform/media/SeekWatch.h"
#include "platform/scene/Component.h"

#include <QUrl>

#include <chrono>

class QMediaPlayer;

namespace Platform {

/// What audio and video have in common: one file or stream that is prepared in the background and then played. Times
/// are seconds of the media, which runs by the sound card's clock, not the app's. It rests while the app is paused.
///
/// The backend may lose a seek that comes while it still settles from the one before, or fail with a stream error in
/// the middle of one. So a seek is watched and asked again when it is lost; a failure after the media had loaded is
/// mended by loading it anew at the asked place, playing or not as the last press asked. Only a media that keeps
/// failing without a press between reports its error. Some streams tell their length only after they have loaded: a
/// place asked before is kept, and sought once the length is known.
class Playback : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    Playback();
    ~Playback() override;

    /// Starts the media backend, which the first Prepare would otherwise have to wait for.
    static void WarmUp();

    /// Ends in IsPrepared() or in errorReceived, never inside this call, and within LOAD_TIME_LIMIT of real time.
    void Prepare(const QUrl& url);
    static constexpr std::chrono::seconds LOAD_TIME_LIMIT{30};
    void Unload();
    QUrl Url() const { return _url; }
    bool IsPrepared() const { return _prepared; }
    /// Why the media failed; empty while it has not.
    QString Error() const { return _error; }

    /// These do nothing until the media is prepared. At its end, Play starts over.
    void Play();
    void Pause();
    /// Pauses and rewinds. The media stays prepared.
    void Stop();
    /// Turns false by itself at the end.
    bool IsPlaying() const;

    /// 0 while the backend does not know it yet, as for some streams until they have loaded.
    double Length() const;
    double CurrentTime() const;
    /// Before the length is known, the place is kept and sought once it is.
    void SetTime(double seconds);
    /// A place on the timeline, from 0 to 1.
    void SetShare(double share);

signals:
    /// At most once for each Prepare, also in the middle of playing. The media is no longer prepared then.
    void errorReceived(const QString& message);
    void seekCompleted();

protected:
    /// Sets up the new player of a Prepare.
    virtual void Attach(QMediaPlayer& player) = 0;
    virtual bool HasRequiredTrack(const QMediaPlayer& player) const = 0;

    /// Null while unloaded.
    QMediaPlayer* Player() const { return _player.get(); }
    /// Loading anew after a failure, at the place where it was.
    bool IsReloading() const { return _recovering; }
    /// In milliseconds; 0 while the backend does not know it.
    virtual qint64 KnownLengthMs(const QMediaPlayer& player) const;
    /// For the loads that follow; a test need not wait as long as a pupil.
    void SetLoadTimeLimit(std::chrono::milliseconds limit) { _loadTimeLimit = limit; }

    /// The backend starts with the scene that has a player, not with the reader's first tap.
    void Start() override { WarmUp(); }
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override { Unload(); }

private:
    void Load();
    void OnLoaded();
    void Fail(const QString& message);
    void Recover();
    void Hold(std::function<qint64(qint64 lengthMs)> place);
    void SeekHeldPlace();
    void Seek(qint64 milliseconds);
    void MoveTo(qint64 milliseconds);
    bool PlaysNow() const;

    std::unique_ptr<QMediaPlayer> _player;
    QUrl _url;
    QString _error;
    std::chrono::milliseconds _loadTimeLimit = LOAD_TIME_LIMIT;
    bool _prepared = false;
    bool _suspended = false;

    /// The last press: play, or rest.
    bool _playWanted = false;
    qint64 _lengthMs = 0;
    SeekWatch _seekWatch;
    /// Loading anew after a failure; the media counts as prepared meanwhile.
    bool _recovering = false;
    qint64 _resumeAtMs = 0;
    int _recoveries = 0;
    /// A place asked before the length was known, from that length: sought once it is known.
    std::function<qint64(qint64 lengthMs)> _heldPlace;
};

} // namespace Platform
