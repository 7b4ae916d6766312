/*
 * Plays the media of the sample book and checks both what the players report and what is on the
 * screen. One journey goes from audio to a video with subtitles and on to a link; the other
 * watches the full screen controls, the frame rate and the sleep timeout. The players are fetched
 * once from the running app, and their state is read again after each tap. Whether a video really
 * shows a picture is judged from the grey levels of a screenshot.
 */
#include "app/media/audio/AudioPlayerController.h"
#include "app/media/fullscreen/FullScreenVideoPlayerController.h"
#include "platform/media/AudioSource.h"
#include "platform/media/VideoPlayer.h"
#include "platform/scene/FrameLoop.h"
#include "support/app/BookSteps.h"

using namespace Testing;
using OZEL::Controllers::FullScreenVideoPlayerController;

namespace {

/// How much the grey levels of the picture's middle vary: a decoded frame has detail, a black plane none.
double Detail(const QImage& screenshot, QRect area)
{
    // Gathers what the standard deviation needs: the root of the mean square less the squared
    // mean. One grey gives 0; half the samples at 0 and half at 100 give the root of 5000 - 2500,
    // which is 50. The area must not be empty and must lie within the screenshot.
    double sum = 0;
    double squares = 0;
    // Every fourth pixel in both directions is enough for a measure of detail and reads a
    // sixteenth of them.
    for (int y = area.top(); y < area.bottom(); y += 4) {
        for (int x = area.left(); x < area.right(); x += 4) {
            const int grey = qGray(screenshot.pixel(x, y));
            sum += grey;
            squares += grey * grey;
        }
    }
    // Worked out from the area instead of counted: 400 x 200 pixels give 100 * 50 = 5000 samples.
    const double count = (area.width() / 4.0) * (area.height() / 4.0);
    return std::sqrt(squares / count - std::pow(sum / count, 2));
}

} // namespace

using Media = OnPhoneAndTablet;
OZEL_RUN_ON_EVERY_SCREEN(Media);

TEST_P(Media, AReaderListensWatchesWithSubtitlesAndFollowsALink)
{
    app.Start();
    OpenSampleBook(app, "bio1");
    ChooseBookScreen(app, "MediaButton");
    app.WaitFor(Text("Reise in die Pflanzenzelle"));
    app.Screenshot("media-list");

    const auto& audio = *app.Get<Platform::AudioSource>();
    app.Tap(Text("Bausteine des Lebens"));
    app.WaitFor("AudioControls/PauseButton");
    app.Advance(1);
    EXPECT_TRUE(audio.IsPlaying());
    app.Tap("AudioControls/PauseButton");
    app.WaitFor("AudioControls/PlayButton");
    EXPECT_FALSE(audio.IsPlaying());
    const QQuickItem* slider = app.WaitFor("AudioControls/SeekSlider");
    // The middle of the slider stands for half the length, so the expected 16 s belong to a
    // recording of about 32 s. The tolerance allows for an inexact tap.
    app.TapAt(slider->mapToScene({slider->width() / 2, slider->height() / 2}));
    EXPECT_NEAR(audio.CurrentTime(), 16, 2);
    app.Tap("AudioControls/PlayButton");
    app.Advance(1);
    EXPECT_TRUE(audio.IsPlaying());
    // Playing must go on from the chosen place and not from the beginning.
    EXPECT_GT(audio.CurrentTime(), 15);
    app.Screenshot("media-audio");

    app.Tap(Text("Reise in die Pflanzenzelle"));
    const auto& video = *app.Get<Platform::VideoPlayer>();
    // Waits until the video is past its third second, where the subtitle checked below is due.
    ASSERT_TRUE(app.StepUntil([&] { return video.IsPlaying() && video.CurrentTime() > 3; }));
    // The audio was still playing when the video was tapped, so opening the video must have
    // stopped it.
    EXPECT_FALSE(audio.IsPlaying());
    // Paused, so that the picture and the subtitle stand still for the checks and the screenshot.
    app.Tap("FullScreenVideoPlayer/PauseButton");
    app.Advance(0.5);
    const QQuickItem* subtitle = app.WaitFor(Text("Der Zellkern steuert die Zelle.", "FullScreenVideoPlayer"));
    EXPECT_TRUE(subtitle->isVisible());
    const QQuickItem* plane = app.Items("FullScreenVideoPlayer/VideoPlane").first();
    const QImage screenshot = app.Screenshot("media-fullscreen-video");
    const QRectF picture = plane->mapRectToScene(QRectF(0, 0, plane->width(), plane->height()));
    // Cuts a quarter off each side, so that the measure comes from the middle half of the picture:
    // 400 x 200 out of 800 x 400.
    EXPECT_GT(
        Detail(screenshot,
               picture.adjusted(picture.width() / 4, picture.height() / 4, -picture.width() / 4, -picture.height() / 4)
                   .toRect()),
        10);

    app.PressBack();
    app.WaitUntilGone("FullScreenVideoPlayer/ControlBar");
    EXPECT_FALSE(FullScreenVideoPlayerController::Instance()->IsOpen());
    app.WaitFor(Text("Virtuelles Mikroskop"));

    app.Tap(Text("Virtuelles Mikroskop"));
    app.Advance(0.5);
    // Compares the whole list, so the link must have been opened exactly once and nothing else
    // with it.
    EXPECT_EQ(app.device.openedUrls, QList{QUrl("https://example.org/natur-entdecken/mikroskop")});
    EXPECT_TRUE(app.Sees("MediaScreen"));
}

TEST_P(Media, TheFullScreenControlsHideWhileAVideoPlaysAndClosingPutsTheDeviceBack)
{
    app.Start();
    OpenSampleBook(app, "bio1");
    ChooseBookScreen(app, "MediaButton");
    // Both values are read before the video opens, because playing changes them and closing has to
    // bring them back.
    const int frameRate = Platform::FrameLoop::Current().TargetFrameRate();
    const int sleepTimeout = app.device.Requests().sleepTimeout;

    app.Tap(Text("Reise in die Pflanzenzelle"));
    const auto& video = *app.Get<Platform::VideoPlayer>();
    ASSERT_TRUE(app.StepUntil([&] { return video.IsPlaying(); }));
    EXPECT_EQ(Platform::FrameLoop::Current().TargetFrameRate(), 30);
    EXPECT_EQ(app.device.Requests().sleepTimeout, Platform::SleepTimeouts::NEVER_SLEEP);
    // The controls hide after 4 s without a touch. They are still there at 3.5 s and gone at 5 s,
    // so the two checks enclose that moment.
    app.Advance(3.5);
    EXPECT_TRUE(app.Sees("FullScreenVideoPlayer/PauseButton"));
    app.Advance(1.5);
    EXPECT_FALSE(app.Sees("FullScreenVideoPlayer/PauseButton")) << "4 s without a touch";
    EXPECT_FALSE(app.Sees("FullScreenVideoPlayer/CloseButton"));
    app.Screenshot("media-fullscreen-bare");

    const QSize screen = GetParam().size;
    // A touch on the bare picture brings the controls back.
    app.TapAt({screen.width() / 2.0, screen.height() / 3.0});
    app.WaitFor("FullScreenVideoPlayer/PauseButton");
    app.PressBack();
    app.WaitUntilGone("FullScreenVideoPlayer/ControlBar");
    EXPECT_EQ(Platform::FrameLoop::Current().TargetFrameRate(), frameRate);
    EXPECT_EQ(app.device.Requests().sleepTimeout, sleepTimeout);
}
