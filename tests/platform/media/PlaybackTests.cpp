#include "platform/media/VideoPlane.h"
#include "platform/media/VideoPlayerExtentions.h"
#include "platform/storage/Files.h"
#include "support/SampleMedia.h"
#include "support/Stage.h"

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
