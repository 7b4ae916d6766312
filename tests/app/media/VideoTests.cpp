/*
 * Plays a sample film on the surfaces Left and Right and in the full-screen player, and checks
 * which of them holds the picture, when the film is loaded again and which controls show. Starting
 * a film returns before there is a picture, so the tests wait for the picture before they judge
 * the state. A count of loads, kept by the fixture, tells a film that was handed over from one
 * that was opened anew.
 */
#include "MediaScene.h"

#include "app/media/fullscreen/FullScreenVideoPlayerController.h"
#include "app/media/video/VideoPlayerController.h"

using namespace Platform;
using namespace Testing;
using namespace VONK::Library::Media;
using OZEL::Controllers::ContentPlayerController;
using OZEL::Controllers::FullScreenVideoPlayerController;

namespace {

class VideoTest : public MediaScene {
protected:
    VideoTest()
    {
        // Inactive surfaces are connected too; one that is shown later would otherwise load
        // uncounted.
        for (VideoObject* surface : Screen()->GetComponentsInChildren<VideoObject>(Inactive::Include))
            QObject::connect(surface, &VideoObject::prepareBegin, [this] { ++loads; });
    }

    // Every call makes a new MediaInfo. Two calls therefore name the same file but count as
    // different items, and a test that needs one item on two surfaces has to keep the pointer.
    static MediaInfoPtr Film()
    {
        return std::make_shared<MediaInfo>(MediaInfo{.title = "Zelle",
                                                     .filepath = SampleMedia("zelle-video.mp4"),
                                                     .previewImageFilepath = SampleMedia("zelle-video.jpg"),
                                                     .subtitlesFilepath = SampleMedia("zelle-video.srt")});
    }

    VideoObject* PlayOn(const char* name, MediaInfoPtr media)
    {
        auto* surface = Get<VideoObject>(name);
        // The surface needs its media before the controller is told to play it. The method returns
        // while the film may still be preparing.
        surface->SetMediaInfo(std::move(media), true);
        ContentPlayerController::Instance()->PlayVideo(surface);
        return surface;
    }

    void WaitForPictureOn(const char* name)
    {
        // A failed ASSERT leaves just this helper; the calling test runs on, with the failure
        // recorded.
        ASSERT_TRUE(StepUntil([&] { return Get<VideoObject>(name)->VideoPlane()->ShowsVideo(); }));
    }

    void OpenFullScreen()
    {
        FullScreen().OpenAndPlay(Film());
        WaitForPictureOn("FullScreenVideoPlayer");
    }

    static FullScreenVideoPlayerController& FullScreen() { return *FullScreenVideoPlayerController::Instance(); }

    // Counts prepareBegin from the connected surfaces. GoogleTest builds a new fixture for each
    // test, so it starts at 0 every time.
    int loads = 0;
};

TEST_F(VideoTest, APlayingVideoMovesToFullScreenAndBackWithoutLoadingAgain)
{
    VideoObject* left = PlayOn("Left", Film());
    WaitForPictureOn("Left");
    // Moves away from the start, so that a time of at least 4 in full screen shows the position
    // was carried over.
    VideoPlayerController::Instance()->SetTime(4);

    ContentPlayerController::Instance()->PlayVideoFullScreen(left);
    WaitForPictureOn("FullScreenVideoPlayer");
    EXPECT_GE(Video().CurrentTime(), 4);
    EXPECT_FALSE(left->IsPlaying());

    FullScreen().Close();
    WaitFor("Left/PlaySign");
    ContentPlayerController::Instance()->PlayVideo(left);
    EXPECT_TRUE(left->IsPlaying());
    // Left, full screen and Left again have shared a single load.
    EXPECT_EQ(loads, 1);

    PlayOn("Right", Film());
    WaitForPictureOn("Right");
    EXPECT_EQ(loads, 2) << "another MediaInfo of the same file";
    EXPECT_FALSE(left->IsPlaying() || left->VideoPlane()->ShowsVideo());
    // Left has lost the video to Right by now, so pausing Left must not stop what Right plays.
    ContentPlayerController::Instance()->PauseVideo(left);
    EXPECT_TRUE(Video().IsPlaying());
}

TEST_F(VideoTest, ASurfaceLeftWhileLoadingIsReadyForATapAgain)
{
    const MediaInfoPtr film = Film();
    VideoObject* left = PlayOn("Left", film);
    // The same pointer moves on while Left is still loading. Left has to give up its preparing
    // state, and the load under way serves Right, which keeps the count at 1.
    VideoObject* right = PlayOn("Right", film);
    EXPECT_FALSE(left->IsPreparing());
    WaitForPictureOn("Right");
    EXPECT_EQ(loads, 1);

    PlayOn("Right", Film());
    ContentPlayerController::Instance()->StopVideo(right);
    EXPECT_FALSE(right->IsPreparing() || right->IsPlaying());
    ASSERT_TRUE(StepUntil([&] { return Video().IsPrepared(); }));
    // Stopping does not call off the preparation, which still completes. These steps give a late
    // start the chance to show itself before the check.
    Step(2);
    EXPECT_FALSE(Video().IsPlaying());

    // A MediaInfo without a file cannot load; the surface must still leave its preparing state.
    PlayOn("Left", std::make_shared<MediaInfo>());
    EXPECT_TRUE(StepUntil([&] { return !left->IsPreparing(); })) << "after an error too";
}

TEST_F(VideoTest, TheReadersSubtitlesChoiceOutlastsAVideoWithoutSubtitles)
{
    MediaInfoPtr silent = Film();
    silent->subtitlesFilepath.clear();
    const auto play = [&](MediaInfoPtr media) {
        FullScreen().Close();
        Advance(1);
        FullScreen().OpenAndPlay(std::move(media));
        WaitForPictureOn("FullScreenVideoPlayer");
    };
    // Waits up to the limit of 3 for a subtitle, so an expected false uses up the whole wait.
    const auto seesSubtitles = [&] { return StepUntil([&] { return Sees("Subtitle"); }, 3); };

    OpenFullScreen();
    EXPECT_TRUE(seesSubtitles());
    play(silent);
    EXPECT_FALSE(Sees("SubtitlesButton"));
    play(Film());
    EXPECT_TRUE(seesSubtitles()) << "an item without subtitles only hides the button";

    Tap("SubtitlesButton");
    EXPECT_FALSE(seesSubtitles());
    // A silent film comes between again, so the choice to switch off has to survive the same
    // detour as the choice to leave on.
    play(silent);
    play(Film());
    EXPECT_TRUE(Sees("SubtitlesButton"));
    EXPECT_FALSE(seesSubtitles()) << "switched off, they stay off";
}

TEST_F(VideoTest, TheSliderSeeksAndItsEndOffersAReplay)
{
    OpenFullScreen();
    Tap("ControlBar/PauseButton");
    // The film lasts a little over 14 seconds, and 0.45 of that is about 6.3, shown as 0:06.
    // Pausing first keeps the position from running on, and seeking must not resume playback.
    SeekTo("ControlBar/SeekSlider", 0.45);
    WaitFor(Text("Die grünen Chloroplasten"));
    EXPECT_EQ(Label("ControlBar/Position") + ' ' + Label("ControlBar/Duration"), "0:06 0:14");
    EXPECT_FALSE(Video().IsPlaying());

    Drag("ControlBar/SeekSlider", {190, 0});
    WaitFor("ControlBar/Replay");
    Tap("ControlBar/PlayButton");
    // Playing with a frame below 6 * 25 = 150 shows that the play button starts over once the end
    // was reached.
    ASSERT_TRUE(StepUntil([&] { return Video().IsPlaying() && Video().Frame() < 6 * 25; }));

    // 0.97 of 14 seconds is about 13.6, so the film soon runs out by itself. The end is thus
    // reached by playing as well as by dragging.
    SeekTo("ControlBar/SeekSlider", 0.97);
    WaitFor("ControlBar/Replay");
    EXPECT_TRUE(Get<VideoObject>("FullScreenVideoPlayer")->VideoPlane()->ShowsVideo()) << "the last picture stays";
    EXPECT_EQ(loads, 1);
}

TEST_F(VideoTest, TheControlsHideOnlyWhilePlayingAndATouchTogglesThem)
{
    OpenFullScreen();
    auto* hider = Get<VideoPlayerUiHideShowHandler>();
    Step(1, 4.1);
    Step(2, 0.2);
    Step(1, 0.2);
    EXPECT_FALSE(Sees("ControlBar/PauseButton"));

    TapAt({200, 200});
    EXPECT_TRUE(hider->IsVisible());
    FullScreen().Pause();
    // Much longer than the wait that hid the controls above, yet they stay because the video is
    // paused. The touch that follows hides them even so.
    Advance(10);
    EXPECT_TRUE(Sees("ControlBar/PlayButton"));
    TapAt({200, 200});
    WaitUntilGone("ControlBar/PlayButton");
}

TEST_F(VideoTest, ClosingPutsTheDeviceBackAsItWas)
{
    // A reference, not a copy: the checks below read what the player has changed in the meantime.
    const DeviceRequests& requests = device.Requests();
    // Runs with both values, so a Close that always set the same one would fail in one of the
    // rounds. The frame rate of 50 differs from the player's 30 for the same reason.
    for (const bool landscapeAllowed : {false, true}) {
        device.Requests().autorotateToLandscapeLeft = landscapeAllowed;
        FrameLoop::Current().SetTargetFrameRate(50);
        OpenFullScreen();
        EXPECT_EQ(FrameLoop::Current().TargetFrameRate(), 30);
        EXPECT_EQ(requests.sleepTimeout, SleepTimeouts::NEVER_SLEEP);
        EXPECT_TRUE(requests.autorotateToLandscapeRight && !requests.autorotateToPortraitUpsideDown);

        device.SetScreenSize(PHONE.size.transposed());
        // The first back key closes the player and is used up by that; the second finds nothing to
        // close and is refused.
        EXPECT_TRUE(FullScreen().TakeBackKey());
        EXPECT_FALSE(FullScreen().TakeBackKey());

        EXPECT_EQ(FrameLoop::Current().TargetFrameRate(), 50);
        EXPECT_EQ(requests.sleepTimeout, SleepTimeouts::SYSTEM_SETTING);
        EXPECT_FALSE(requests.autorotateToLandscapeRight);
        // The phone is held sideways when the player closes. It may stay in LandscapeLeft only if
        // that was allowed before the player opened.
        EXPECT_EQ(device.Orientation() == ScreenOrientation::LandscapeLeft, landscapeAllowed);
        EXPECT_FALSE(Video().IsPlaying());
    }
}

TEST_F(VideoTest, AnUnplayableVideoShowsThePopUpWhoseCancelClosesThePlayer)
{
    // noise.mp4 exists but holds no video, while missing.mp4 is not written, so both opening and
    // decoding get to fail.
    PutMedia("noise.mp4", "This is no video.");
    PutSample("zelle-video.mp4");
    ShowEntries(R"({"type": "Video", "title": "Fehlt", "filename": "missing.mp4"},
                   {"type": "Video", "title": "Kaputt", "filename": "noise.mp4"},
                   {"type": "Video", "title": "Heil", "filename": "zelle-video.mp4"})");
    const auto cancel = [&](const char* message) {
        WaitFor(Text(message));
        Tap(Text("Abbrechen"));
        WaitUntilGone("FullScreenVideoPlayer");
    };

    // Kaputt comes twice, since a failed video must raise the pop-up again when it is tapped a
    // second time.
    for (const char* title : {"Fehlt", "Kaputt", "Kaputt"}) {
        Tap(Text(title, "MediaScreen"));
        cancel("Das Video lässt sich leider nicht abspielen.");
    }
    // Without a MediaInfo the player has nothing to try and shows a different message.
    FullScreen().OpenAndPlay(nullptr);
    cancel("Zu diesem Eintrag ist kein Video hinterlegt.");

    Tap(Text("Heil"));
    WaitForPictureOn("FullScreenVideoPlayer");
    // This entry names no subtitles, and the player also has to work normally after the failures
    // before it.
    EXPECT_FALSE(Sees("SubtitlesButton"));
}

} // namespace
