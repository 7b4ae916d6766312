#include "platform/media/VideoPlane.h"
#include "platform/media/VideoPlayerExtentions.h"
#include "platform/storage/Files.h"
#include "support/LogRecorder.h"
#include "support/SampleMedia.h"
#include "support/Stage.h"

#include <QElapsedTimer>
#include <QMediaPlayer>

#include <gtest/gtest.h>

using namespace Platform;
using namespace Testing;

namespace {

class PlaybackTest : public testing::Test {
protected:
    PlaybackTest()
    {
        stage.Load(R"(import Ozel.Platform.Media
            SceneObject {
                VideoPlayer {}
                AudioSource {}
                VideoPlane { objectName: "Upper"; width: 400; height: 225; color: "black" }
                VideoPlane { objectName: "Lower"; y: 300; width: 400; height: 225; color: "black" }
            })");
        video = stage.Get<VideoPlayer>();
        audio = stage.Get<AudioSource>();
    }

    bool Prepare(Playback& playback, const QString& path)
    {
        playback.Prepare(QUrl::fromLocalFile(path));
        EXPECT_TRUE(stage.StepUntil([&] { return playback.IsPrepared() || !playback.Error().isEmpty(); }, 60));
        return playback.IsPrepared();
    }

    /// Media runs by the sound card's clock: it needs real time to move.
    void Wait(double seconds)
    {
        QElapsedTimer timer;
        timer.start();
        (void)stage.StepUntil([&] { return timer.elapsed() > seconds * 1000; });
    }

    VideoPlane& Plane(const char* name) const { return *qobject_cast<VideoPlane*>(stage.Object(name)); }

    Stage stage;
    VideoPlayer* video;
    AudioSource* audio;
};

TEST_F(PlaybackTest, AudioSeeksRestsWithTheAppAndStartsOverAfterItsEnd)
{
    ASSERT_TRUE(Prepare(*audio, SampleMedia("zelle-audio.mp3")));
    EXPECT_GT(audio->Length(), 20);
    audio->Play();
    ASSERT_TRUE(stage.StepUntil([&] { return audio->CurrentTime() > 0.1; }));

    stage.device.SetPaused(true);
    EXPECT_TRUE(audio->IsPlaying()) << "a pause of the app must not look like the end";
    stage.device.SetPaused(false);

    audio->SetTime(audio->Length() - 0.3);
    ASSERT_TRUE(stage.StepUntil([&] { return !audio->IsPlaying(); }));
    audio->Play();
    EXPECT_TRUE(stage.StepUntil([&] { return audio->CurrentTime() > 0.1 && audio->CurrentTime() < 15; }));
}

TEST_F(PlaybackTest, AVideoAtItsEndStartsOverAndSeeksAsOften)
{
    ASSERT_TRUE(Prepare(*video, SampleMedia("zelle-video.mp4")));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        video->SetTime(video->Length() - 0.3);
        video->Play();
        ASSERT_TRUE(stage.StepUntil([&] { return !video->IsPlaying(); }));
        video->Play();
        ASSERT_TRUE(stage.StepUntil([&] { return video->CurrentTime() > 0.5 && video->CurrentTime() < 5; }, 10));
        EXPECT_LT(video->Frame(), 5 * 25);
        video->SetTime(7);
        ASSERT_TRUE(stage.StepUntil([&] { return video->CurrentTime() > 7.3 && video->Frame() > 7 * 25; }, 10));
    }
}

TEST_F(PlaybackTest, PlayAfterASeekToTheEndStartsOverAtOnce)
{
    for (Playback* playback : std::initializer_list<Playback*>{video, audio}) {
        SCOPED_TRACE(playback == video ? "video" : "audio");
        ASSERT_TRUE(Prepare(*playback, SampleMedia(playback == video ? "zelle-video.mp4" : "zelle-audio.mp3")));
        LogRecorder log;
        playback->SetTime(playback->Length() + 5);
        ASSERT_TRUE(stage.StepUntil([&] { return playback->CurrentTime() >= playback->Length() - 0.05; }, 5));
        playback->Play();
        EXPECT_TRUE(stage.StepUntil([&] { return playback->CurrentTime() > 0.3 && playback->CurrentTime() < 5; }, 10))
            << "at " << playback->CurrentTime() << " s";
        EXPECT_TRUE(playback->IsPlaying());
        EXPECT_FALSE(log.Contains("asked again")) << "it waited at the end before starting over";
    }
}

/// Presses that follow a replay at the end at once, as a reader's fingers do: "play", "pause", "stop", "seek 0.5", and
/// "frame" for one frame between them. Each ends as its last press asked.
struct Presses {
    const char* steps;
    bool playing;
    double share;
};

class PressesAfterTheEnd : public PlaybackTest, public testing::WithParamInterface<Presses> {
protected:
    void RunToTheEnd(Playback& playback)
    {
        playback.SetTime(playback.Length() - 0.3);
        playback.Play();
        ASSERT_TRUE(stage.StepUntil([&] { return !playback.IsPlaying(); }, 10)) << "the end is not reached";
    }

    void Press(Playback& playback, const QString& steps)
    {
        for (const QString& step : steps.split('+')) {
            if (step == "play")
                playback.Play();
            else if (step == "pause")
                playback.Pause();
            else if (step == "stop")
                playback.Stop();
            else if (step == "frame")
                stage.Step();
            else
                playback.SetTime(step.mid(5).toDouble() * playback.Length());
        }
    }

    void ExpectsToRest(Playback& playback, const Presses& presses)
    {
        const double asked = presses.share * playback.Length();
        const auto settled = [&] {
            return playback.IsPlaying() == presses.playing && playback.CurrentTime() >= asked - 0.1
                   && playback.CurrentTime() < asked + (presses.playing ? 1.5 : 0.25);
        };
        ASSERT_TRUE(stage.StepUntil([&] { return settled() || !playback.Error().isEmpty(); }, 10))
            << "playing " << playback.IsPlaying() << " at " << playback.CurrentTime() << " s";
        ASSERT_EQ(playback.Error(), QString());
        if (presses.playing) {
            const double time = playback.CurrentTime();
            EXPECT_TRUE(stage.StepUntil([&] { return playback.CurrentTime() > time + 0.3; }, 5))
                << "it stands still at " << time << " s";
        } else {
            Wait(0.3);
            EXPECT_TRUE(settled()) << "playing " << playback.IsPlaying() << " at " << playback.CurrentTime() << " s";
        }
    }
};

TEST_P(PressesAfterTheEnd, EndAsTheLastPressAskedForVideoAndAudio)
{
    constexpr int ROUNDS = 2;
    for (Playback* playback : std::initializer_list<Playback*>{video, audio}) {
        SCOPED_TRACE(playback == video ? "video" : "audio");
        ASSERT_TRUE(Prepare(*playback, SampleMedia(playback == video ? "zelle-video.mp4" : "zelle-audio.mp3")));
        for (int round = 0; round < ROUNDS; ++round) {
            SCOPED_TRACE(round);
            RunToTheEnd(*playback);
            Press(*playback, GetParam().steps);
            ExpectsToRest(*playback, GetParam());
            if (playback == video && GetParam().share > 0.1 && !HasFailure()) {
                EXPECT_TRUE(
                    stage.StepUntil([&] { return video->Frame() >= GetParam().share * video->Length() * 25 - 5; }, 5))
                    << "the picture stays at frame " << video->Frame();
            }
            if (HasFailure())
                return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Playback, PressesAfterTheEnd,
                         testing::Values(Presses{"play+seek 0.5", true, 0.5}, Presses{"play+frame+seek 0.5", true, 0.5},
                                         Presses{"play+frame+pause+seek 0.4+play", true, 0.4},
                                         Presses{"play+pause+seek 0.4", false, 0.4},
                                         Presses{"play+frame+pause", false, 0.0},
                                         Presses{"play+seek 0.6+pause", false, 0.6},
                                         Presses{"seek 0.3+play", true, 0.3}, Presses{"stop+play+seek 0.5", true, 0.5},
                                         Presses{"stop+frame+play+frame+pause+seek 0.4+play", true, 0.4},
                                         Presses{"play+frame+frame+frame+pause+seek 0.7+frame+play", true, 0.7}));

/// A video whose backend, when asked, breaks down, loses a seek, hangs in its next load or learns the length late, as
/// GStreamer now and then does.
class BreakingVideo : public VideoPlayer {
public:
    BreakingVideo()
    {
        QObject::connect(Texture(), &VideoTexture::frameChanged, [this] { ++_picturesOfThisLoad; });
    }

    void BreakDown() { emit Player()->errorOccurred(QMediaPlayer::ResourceError, "Internal data stream error"); }
    void LoseTheSeek() { Player()->setPosition(0); }

    /// The next load neither ends nor fails, and is given up after `limit`.
    void HangTheNextLoad(std::chrono::milliseconds limit)
    {
        SetLoadTimeLimit(limit);
        _hangs = true;
    }

    /// For the next Prepare: the length stays unknown until TellTheLength.
    void HideTheLength() { _lengthHidden = true; }
    void TellTheLength()
    {
        _lengthHidden = false;
        emit Player()->durationChanged(Player()->duration());
    }

    /// Those decoded since the player was made anew.
    int PicturesOfThisLoad() const { return _picturesOfThisLoad; }

    /// It stands outside the scene, which would tell it.
    using VideoPlayer::OnApplicationPause;

private:
    void Attach(QMediaPlayer& player) override
    {
        VideoPlayer::Attach(player);
        _picturesOfThisLoad = 0;
        // Nothing of what the backend does reaches the playback.
        if (std::exchange(_hangs, false))
            player.blockSignals(true);
    }

    qint64 KnownLengthMs(const QMediaPlayer& player) const override
    {
        return _lengthHidden ? 0 : VideoPlayer::KnownLengthMs(player);
    }

    bool _hangs = false;
    bool _lengthHidden = false;
    int _picturesOfThisLoad = 0;
};

TEST_F(PlaybackTest, ALostSeekIsAskedAgain)
{
    BreakingVideo video;
    ASSERT_TRUE(Prepare(video, SampleMedia("zelle-video.mp4")));
    for (const bool playing : {true, false}) {
        SCOPED_TRACE(playing);
        playing ? video.Play() : video.Pause();
        video.SetTime(10);
        video.LoseTheSeek();
        ASSERT_TRUE(stage.StepUntil([&] { return video.CurrentTime() >= 9.9 && video.Frame() >= 10 * 25 - 2; }, 10))
            << "it stays at " << video.CurrentTime() << " s";
        EXPECT_LT(video.CurrentTime(), 12);
        EXPECT_EQ(video.IsPlaying(), playing);
    }
}

TEST_F(PlaybackTest, ABreakdownAfterASeekIsMendedWhereThePressesLeftIt)
{
    BreakingVideo broken;
    QStringList errors;
    QObject::connect(&broken, &Playback::errorReceived, [&](const QString& message) { errors << message; });
    ASSERT_TRUE(Prepare(broken, SampleMedia("zelle-video.mp4")));

    struct Case {
        double seconds;
        bool playing;
    };
    for (const Case& asked : {Case{10, true}, Case{6, false}, Case{12, true}}) {
        SCOPED_TRACE(asked.seconds);
        asked.playing ? broken.Play() : broken.Pause();
        broken.SetTime(asked.seconds);
        broken.BreakDown();
        stage.Step();
        EXPECT_TRUE(broken.IsPrepared());
        EXPECT_EQ(broken.IsPlaying(), asked.playing) << "while it loads anew";
        const double upTo = asked.seconds + (asked.playing ? 3 : 0.2);
        ASSERT_TRUE(stage.StepUntil(
            [&] {
                return broken.PicturesOfThisLoad() > 0 && broken.Frame() >= asked.seconds * 25 - 2
                       && broken.CurrentTime() > asked.seconds - 0.1;
            },
            10))
            << "the picture stands at frame " << broken.Frame();
        EXPECT_LT(broken.CurrentTime(), upTo);
        const double time = broken.CurrentTime();
        Wait(0.5);
        EXPECT_EQ(broken.IsPlaying(), asked.playing);
        EXPECT_EQ(broken.CurrentTime() > time + 0.2, asked.playing) << "at " << broken.CurrentTime() << " s";
    }
    EXPECT_EQ(errors, QStringList());

    // A media that breaks down again and again, without a press between, reports it once.
    for (int again = 0; again < 3 && errors.isEmpty(); ++again) {
        ASSERT_TRUE(stage.StepUntil([&] { return broken.PicturesOfThisLoad() > 0 || !errors.isEmpty(); }, 10));
        if (errors.isEmpty())
            broken.BreakDown();
        stage.Step();
    }
    ASSERT_TRUE(stage.StepUntil([&] { return !errors.isEmpty(); }, 10));
    EXPECT_EQ(errors, QStringList{"Internal data stream error"});
    EXPECT_FALSE(broken.IsPrepared());
}

TEST_F(PlaybackTest, AnEndedMediaLoadedAnewStartsOverWhenPlayIsPressed)
{
    BreakingVideo video;
    ASSERT_TRUE(Prepare(video, SampleMedia("zelle-video.mp4")));
    for (const bool duringTheReload : {true, false}) {
        SCOPED_TRACE(duringTheReload);
        video.SetTime(video.Length() - 0.3);
        video.Play();
        ASSERT_TRUE(stage.StepUntil([&] { return !video.IsPlaying(); }, 10));
        video.BreakDown();
        stage.Step();
        if (!duringTheReload) {
            ASSERT_TRUE(stage.StepUntil([&] { return video.PicturesOfThisLoad() > 0 && video.Frame() < 25; }, 10));
        }
        EXPECT_FALSE(video.IsPlaying());
        video.Play();
        EXPECT_TRUE(stage.StepUntil([&] { return video.CurrentTime() > 0.5 && video.CurrentTime() < 5; }, 10))
            << "playing " << video.IsPlaying() << " at " << video.CurrentTime() << " s";
        EXPECT_TRUE(video.IsPlaying());
        EXPECT_EQ(video.Error(), QString());
    }
}

TEST_F(PlaybackTest, APausedAppStaysSilentThroughALostSeekAndABreakdown)
{
    BreakingVideo video;
    ASSERT_TRUE(Prepare(video, SampleMedia("zelle-video.mp4")));
    video.Play();
    ASSERT_TRUE(stage.StepUntil([&] { return video.CurrentTime() > 0.1; }));
    const auto staysStill = [&](const char* after) {
        const double time = video.CurrentTime();
        Wait(1.5);
        EXPECT_LT(video.CurrentTime(), time + 0.2) << "it plays in the background after " << after;
    };

    video.SetTime(10);
    video.LoseTheSeek();
    video.OnApplicationPause(true);
    ASSERT_TRUE(stage.StepUntil([&] { return video.CurrentTime() >= 9.9; }, 10)) << "the seek stays lost";
    staysStill("a lost seek");

    video.BreakDown();
    stage.Step();
    ASSERT_TRUE(stage.StepUntil([&] { return video.PicturesOfThisLoad() > 0 && video.Frame() >= 10 * 25 - 2; }, 10));
    staysStill("a breakdown");
    EXPECT_TRUE(video.IsPlaying());

    video.OnApplicationPause(false);
    const double time = video.CurrentTime();
    EXPECT_TRUE(stage.StepUntil([&] { return video.CurrentTime() > time + 0.3; }, 5)) << "it does not go on";
    EXPECT_EQ(video.Error(), QString());
}

TEST_F(PlaybackTest, AReloadThatHangsFailsOnceAfterOneWaitWhateverIsPressedMeanwhile)
{
    using namespace std::chrono_literals;
    constexpr auto LIMIT = 1500ms;
    struct Case {
        const char* name;
        std::function<void(BreakingVideo&, int)> press;
    };
    const std::vector<Case> cases{
        {"nothing", [](BreakingVideo&, int) {}},
        {"play and pause", [](BreakingVideo& video, int press) { press % 2 ? video.Pause() : video.Play(); }},
        {"seek", [](BreakingVideo& video, int press) { video.SetTime(2 + press); }},
        {"the app paused and resumed",
         [](BreakingVideo& video, int press) { video.OnApplicationPause(press % 2 == 0); }},
    };
    for (const Case& during : cases) {
        SCOPED_TRACE(during.name);
        BreakingVideo video;
        QElapsedTimer waited;
        QStringList errors;
        qint64 reportedAfter = -1;
        QObject::connect(&video, &Playback::errorReceived, [&](const QString& message) {
            errors << message;
            reportedAfter = waited.elapsed();
        });
        ASSERT_TRUE(Prepare(video, SampleMedia("zelle-video.mp4")));
        video.Play();
        ASSERT_TRUE(stage.StepUntil([&] { return video.CurrentTime() > 0.1; }));

        video.HangTheNextLoad(LIMIT);
        video.BreakDown();
        waited.start();
        for (int press = 0; waited.elapsed() < 2 * LIMIT.count(); ++press) {
            during.press(video, press);
            Wait(0.2);
        }
        EXPECT_EQ(errors, QStringList{"The media did not load in time"});
        EXPECT_LT(reportedAfter, 1.5 * LIMIT.count()) << "it waited more than once";
        EXPECT_FALSE(video.IsPrepared());
        EXPECT_FALSE(video.IsPlaying());
        EXPECT_FALSE(video.Texture()->Frame().isValid()) << "the picture from before the breakdown stays";
    }
}

TEST_F(PlaybackTest, TheLastPictureStaysUntilTheReloadedMediaShowsItsOwn)
{
    BreakingVideo video;
    ASSERT_TRUE(Prepare(video, SampleMedia("zelle-video.mp4")));
    Plane("Upper").Show(video.Texture());
    const auto shown = [&] { return stage.Window().grabWindow().pixelColor(200, 112); };
    for (const bool ended : {false, true}) {
        SCOPED_TRACE(ended ? "ended" : "resting");
        ended ? video.SetTime(video.Length() - 0.3) : video.SetTime(6);
        ended ? video.Play() : video.Pause();
        ASSERT_TRUE(stage.StepUntil([&] { return !video.IsPlaying() && video.Frame() >= 6 * 25; }, 10));
        stage.Step(2);
        ASSERT_NE(shown(), QColor(Qt::black));

        video.BreakDown();
        stage.Step();
        int blackFrames = 0;
        ASSERT_TRUE(stage.StepUntil(
            [&] {
                if (video.PicturesOfThisLoad() > 0)
                    return true;
                blackFrames += shown() == QColor(Qt::black);
                return false;
            },
            10));
        EXPECT_EQ(blackFrames, 0);
        stage.Step(2);
        EXPECT_NE(shown(), QColor(Qt::black));
        EXPECT_EQ(Plane("Upper").PictureSize(), QSize(1280, 720));
    }
}

TEST_F(PlaybackTest, ASeekBeforeTheLengthIsKnownLandsOnceItIs)
{
    struct Case {
        const char* name;
        bool playing;
        bool onTheTimeline;
        bool duringAReload;
    };
    for (const Case& asked : {Case{"resting", false, false, false}, Case{"playing", true, false, false},
                              Case{"on the timeline", false, true, false}, Case{"during a reload", true, false, true},
                              Case{"on the timeline during a reload", false, true, true}}) {
        SCOPED_TRACE(asked.name);
        BreakingVideo video;
        video.HideTheLength();
        ASSERT_TRUE(Prepare(video, SampleMedia("zelle-video.mp4")));
        EXPECT_EQ(video.Length(), 0);
        asked.playing ? video.Play() : video.Pause();
        if (asked.duringAReload) {
            video.BreakDown();
            stage.Step();
        }
        asked.onTheTimeline ? video.SetShare(0.5) : video.SetTime(7);
        Wait(0.3);

        video.TellTheLength();
        ASSERT_TRUE(stage.StepUntil(
            [&] { return video.PicturesOfThisLoad() > 0 && video.Frame() >= 7 * 25 - 2 && video.CurrentTime() > 6.9; },
            10))
            << "the picture stands at frame " << video.Frame() << ", the media at " << video.CurrentTime() << " s";
        EXPECT_LT(video.CurrentTime(), asked.playing ? 10 : 7.3);
        EXPECT_EQ(video.IsPlaying(), asked.playing);
        EXPECT_EQ(video.Error(), QString());
    }
}

TEST_F(PlaybackTest, StopRewindsAtOnceAlsoBeforeTheLengthIsKnown)
{
    BreakingVideo video;
    video.HideTheLength();
    ASSERT_TRUE(Prepare(video, SampleMedia("zelle-video.mp4")));
    video.Play();
    ASSERT_TRUE(stage.StepUntil([&] { return video.CurrentTime() > 1; }));

    video.Stop();
    EXPECT_TRUE(stage.StepUntil([&] { return video.CurrentTime() < 0.2 && video.Frame() < 5; }, 5))
        << "it rests at " << video.CurrentTime() << " s";
    video.Play();
    Wait(0.5);
    video.TellTheLength();
    Wait(0.5);
    EXPECT_TRUE(video.IsPlaying());
    EXPECT_GT(video.CurrentTime(), 0.5) << "the length took it back to the start";
}

TEST_F(PlaybackTest, APlaceHeldForTheLengthGivesWayToThePressesAfterIt)
{
    struct Case {
        const char* name;
        std::function<void(BreakingVideo&)> press;
        int seeks;
        bool playing;
        double at;
    };
    const std::vector<Case> cases{
        {"play after a press at the end", [](BreakingVideo& video) { video.SetShare(1), video.Play(); }, 1, true, 0},
        {"play after a seek past the end", [](BreakingVideo& video) { video.SetTime(100), video.Play(); }, 1, true, 0},
        {"play during a reload after a press at the end",
         [&](BreakingVideo& video) {
             video.BreakDown();
             stage.Step();
             video.SetShare(1);
             video.Play();
         },
         1, true, 0},
        {"the later of two seeks", [](BreakingVideo& video) { video.SetShare(0.2), video.SetTime(7); }, 2, false, 7},
        {"stop", [](BreakingVideo& video) { video.SetTime(7), video.Stop(); }, 2, false, 0},
    };
    for (const Case& asked : cases) {
        SCOPED_TRACE(asked.name);
        BreakingVideo video;
        int seeks = 0;
        QObject::connect(&video, &Playback::seekCompleted, [&] { ++seeks; });
        video.HideTheLength();
        ASSERT_TRUE(Prepare(video, SampleMedia("zelle-video.mp4")));
        asked.press(video);
        Wait(0.5);
        EXPECT_EQ(seeks, asked.seeks) << "one notice for each press, and none waits for the length";

        video.TellTheLength();
        Wait(1);
        EXPECT_EQ(video.IsPlaying(), asked.playing) << "at " << video.CurrentTime() << " s";
        EXPECT_GE(video.CurrentTime(), asked.at - 0.1);
        EXPECT_LT(video.CurrentTime(), asked.at + (asked.playing ? 5 : 0.3));
        EXPECT_EQ(video.Error(), QString());
    }
}

TEST_F(PlaybackTest, APlayerMayGoWithAReloadOrAHeldSeekPending)
{
    using namespace std::chrono_literals;
    for (const std::string pending : {"reload", "hanging reload", "held seek"}) {
        SCOPED_TRACE(pending);
        auto video = std::make_unique<BreakingVideo>();
        if (pending == "held seek")
            video->HideTheLength();
        ASSERT_TRUE(Prepare(*video, SampleMedia("zelle-video.mp4")));
        video->Play();
        if (pending == "held seek") {
            video->SetTime(7);
            video->TellTheLength();
        } else {
            if (pending == "hanging reload")
                video->HangTheNextLoad(200ms);
            video->BreakDown();
            stage.Step();
        }
        video.reset();
        Wait(0.4);
    }
}

TEST_F(PlaybackTest, APausedPictureMovesToAnotherPlane)
{
    ASSERT_TRUE(Prepare(*video, SampleMedia("zelle-video.mp4")));
    Plane("Upper").Show(video->Texture());
    video->SetTime(6);
    ASSERT_TRUE(stage.StepUntil([&] { return video->Frame() >= 6 * 25; }));
    const QImage before = stage.Window().grabWindow();

    Plane("Upper").Show(QImage());
    Plane("Lower").Show(video->Texture());
    stage.Step();
    const QImage after = stage.Window().grabWindow();

    EXPECT_EQ(Plane("Lower").PictureSize(), QSize(1280, 720));
    EXPECT_NE(before.pixelColor(200, 112), QColor(Qt::black));
    EXPECT_EQ(after.pixelColor(200, 412), before.pixelColor(200, 112));
    EXPECT_EQ(after.pixelColor(200, 112), QColor(Qt::black));
}

TEST_F(PlaybackTest, EachBrokenFileFailsOnceAndLeavesThePlayerUsable)
{
    const QByteArray whole = *ReadFile(SampleMedia("zelle-video.mp4"));
    const std::map<QString, QByteArray> files{{"empty", {}},
                                              {"text", "This is no video."},
                                              {"cut short", whole.first(2000)},
                                              {"sound alone", *ReadFile(SampleMedia("zelle-audio.mp3"))}};
    int errors = 0;
    QObject::connect(video, &Playback::errorReceived, [&] { ++errors; });

    EXPECT_FALSE(Prepare(*video, stage.DataDir() + "/missing.mp4"));
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name.toStdString());
        WriteFileAtomically(stage.DataDir() + "/broken.mp4", bytes);
        EXPECT_FALSE(Prepare(*video, stage.DataDir() + "/broken.mp4"));
    }

    WriteFileAtomically(stage.DataDir() + "/50% #1?.mp4", whole);
    EXPECT_TRUE(Prepare(*video, stage.DataDir() + "/50% #1?.mp4"));
    EXPECT_EQ(errors, 1 + std::ssize(files));
}

TEST_F(PlaybackTest, StopAndRewindRestsOnTheFirstPicture)
{
    ASSERT_TRUE(Prepare(*video, SampleMedia("zelle-video.mp4")));
    video->SetTime(10);
    video->Play();
    ASSERT_TRUE(stage.StepUntil([&] { return video->Frame() >= 10 * 25; }));

    int calls = 0;
    VONK::Library::Extensions::VideoPlayerExtentions::StopAndRewind(*video, [&] { ++calls; });
    ASSERT_TRUE(stage.StepUntil([&] { return calls > 0; }));

    EXPECT_FALSE(video->IsPlaying());
    EXPECT_FALSE(video->SendsFrameReadyEvents());
    EXPECT_LT(video->Frame(), 5 * 25);
}

} // namespace
