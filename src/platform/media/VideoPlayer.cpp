#include "platform/media/VideoPlayer.h"

#include "platform/media/FrameReceiver.h"

#include <QAudioOutput>
#include <QMediaMetaData>
#include <QMediaPlayer>

namespace Platform {

VideoPlayer::VideoPlayer()
{
    // The picture kept through a reload must not outlast a reload that fails.
    connect(this, &Playback::errorReceived, &_texture, [this] { _texture.SetFrame({}); });
}

qint64 VideoPlayer::Frame() const
{
    if (!Player() || !_texture.Frame().isValid())
        return -1;
    constexpr double USUAL_RATE = 25;
    const double rate = Player()->metaData().value(QMediaMetaData::VideoFrameRate).toDouble();
    return qRound64(double(_texture.Frame().startTime()) / 1e6 * (rate > 0 ? rate : USUAL_RATE));
}

void VideoPlayer::Attach(QMediaPlayer& player)
{
    // Loaded anew, it goes on showing the last picture until its own first one comes, rather than flash black.
    if (!IsReloading())
        _texture.SetFrame({});
    auto* receiver = new FrameReceiver(&player);
    connect(receiver, &FrameReceiver::frameReceived, this, &VideoPlayer::OnFrame);
    connect(&player, &QMediaPlayer::positionChanged, receiver,
            [receiver](qint64 milliseconds) { receiver->DropStaleFrame(double(milliseconds) / 1000); });
    player.setVideoSink(receiver->Sink());

    if (_audioOutputMode == AudioOutputMode::AudioSource && _targetAudioSource)
        player.audioOutput()->setVolume(_targetAudioSource->Volume());
}

bool VideoPlayer::HasRequiredTrack(const QMediaPlayer& player) const
{
    return player.hasVideo();
}

void VideoPlayer::OnFrame(const QVideoFrame& frame)
{
    _texture.SetFrame(frame);
    if (_sendFrameReadyEvents)
        emit frameReady();
}

} // namespace Platform
