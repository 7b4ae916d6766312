/*
 * Drives the audio entries of the media list with taps and drags and checks what the audio source
 * then does. The fixture fills the media folder of the book "bio", shows seven entries and counts
 * the player's playFinished signals. A scene test starts an entry, usually through Play, and reads
 * the outcome from Audio() or from the controls in sight. The first test needs no scene and covers
 * the time and address helpers alone.
 */
#include "MediaScene.h"

#include "app/media/MediaAddress.h"
#include "app/media/audio/AudioPlayerController.h"
#include "framework/navigation/NavigationController.h"

using namespace Testing;
using namespace VONK::Library::Media;
using namespace VONK::Library::Navigation;
using OZEL::Controllers::AudioPlayerController;

namespace {

class InlineAudio : public MediaScene {
protected:
    InlineAudio()
    {
        PutSample("zelle-audio.mp3");
        PutSample("zelle-audio.srt");
        PutMedia("empty.mp3", {});
        // Serves twice: as a sound file that is plain text inside, and as the broken subtitles of
        // "Zweiter", whose sound is good.
        PutMedia("noise.mp3", "This is no sound.");
        // The file does exist one level above the media folder, so the entry naming it can only
        // fail because its path leads out, not because nothing is there.
        PutMedia("../outside.mp3", *Platform::ReadFile(SampleMedia("zelle-audio.mp3")));
        ShowEntries(R"(
            {"type": "Audio", "title": "Erster", "filename": "zelle-audio.mp3", "subtitlesFilename": "zelle-audio.srt"},
            {"type": "Audio", "title": "Zweiter", "filename": "zelle-audio.mp3", "subtitlesFilename": "noise.mp3"},
            {"type": "Audio", "title": "Fehlt", "filename": "missing.mp3"},
            {"type": "Audio", "title": "Leer", "filename": "empty.mp3"},
            {"type": "Audio", "title": "Kaputt", "filename": "noise.mp3"},
            {"type": "Audio", "title": "Draußen", "filename": "../outside.mp3"},
            {"type": "Audio", "title": "Namenlos"})");
        QObject::connect(AudioPlayerController::Player(), &AudioPlayer::playFinished, [this] { ++finished; });
    }

    // Returns once the pause button shows, so callers find a player that has started. Use it for a
    // silent entry only: a tap on the one that plays pauses it, and the button would not come.
    void Play(const char* title)
    {
        Tap(Text(title));
        WaitFor("AudioControls/PauseButton");
    }

    void Leave() { Get<NavigationController>()->NavigateTo(Get<NavigationScreen>("Elsewhere")); }

    int finished = 0;
};

TEST(MediaTimes, AreCutToWholeSecondsAndAddressesGetASchemeOnlyIfTheyLackOne)
{
    // Fractions are dropped, not rounded, so 59.99 stays at 0:59, and minutes run on past the
    // hour: 3600 / 60 gives 60:00.
    EXPECT_EQ(FormatPlayTime(59.99) + ' ' + FormatPlayTime(61) + ' ' + FormatPlayTime(3600), "0:59 1:01 60:00");
    // The '#' must stay part of the file name and not begin a URL fragment.
    EXPECT_EQ(MediaAddress("/a/#1.mp3").toLocalFile(), "/a/#1.mp3");
    EXPECT_EQ(MediaAddress("file:///a.mp3").toLocalFile(), "/a.mp3");
    EXPECT_EQ(MediaAddress("https://example.org/a.mp3"), QUrl("https://example.org/a.mp3"));
}

TEST_F(InlineAudio, ThePlayButtonResumesWhileTheEntryStartsOver)
{
    Play("Erster");
    // The jump to the middle has to land beyond 15 seconds, the mark by which the checks below
    // tell resuming from starting over.
    SeekTo("AudioControls/SeekSlider", 0.5);
    EXPECT_TRUE(Audio().IsPlaying());

    Tap(Text("Erster"));
    EXPECT_FALSE(Audio().IsPlaying());
    Tap("AudioControls/PlayButton");
    EXPECT_TRUE(Audio().IsPlaying());
    EXPECT_GT(Audio().CurrentTime(), 15);

    Tap(Text("Erster"));
    EXPECT_FALSE(Audio().IsPlaying());
    Play("Erster");
    EXPECT_LT(Audio().CurrentTime(), 15);
}

TEST_F(InlineAudio, AnotherEntryTakesThePlayerAndTheChoiceOfSubtitlesOver)
{
    Play("Erster");
    Tap("SubtitlesButton");

    Play("Zweiter");
    EXPECT_FALSE(Sees("Content_1/AudioControls"));
    EXPECT_FALSE(Get<SubtitleController>("Content_2")->SubtitlesActive());
    EXPECT_TRUE(Audio().IsPlaying()) << "broken subtitles never stop the sound";
}

TEST_F(InlineAudio, TheEndIsToldOnceWhetherReachedOrDraggedTo)
{
    Play("Erster");
    // Dragging to the end counts as playing to the end: one signal, and the position returns to 0.
    Drag("AudioControls/SeekSlider", {190, 0});
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Audio().CurrentTime(), 0);

    Tap("AudioControls/PlayButton");
    EXPECT_LT(Audio().CurrentTime(), 15);
    // Stops just short of the end, so this time the clip runs out by itself and the count goes
    // from 1 to 2.
    SeekTo("AudioControls/SeekSlider", 0.99);
    WaitFor("AudioControls/PlayButton");
    EXPECT_EQ(finished, 2);

    Play("Erster");
}

TEST_F(InlineAudio, LeavingTheScreenSilencesWhatPlaysOrStillLoads)
{
    // A bare tap instead of Play, because the screen has to be left while the clip still loads.
    Tap(Text("Erster"));
    Leave();
    // Silence proves something only once the clip has arrived and could have started.
    ASSERT_TRUE(StepUntil([&] { return AudioPlayerController::Player()->HasClip(); }));
    EXPECT_FALSE(Audio().IsPlaying());

    Get<NavigationController>()->NavigateBack();
    Tap("AudioControls/PlayButton");
    EXPECT_TRUE(Audio().IsPlaying());
    Leave();
    EXPECT_FALSE(Audio().IsPlaying());
}

TEST_F(InlineAudio, EveryUnplayableFileShowsThePopUpAndLeavesThePlayerUsable)
{
    for (const char* title : {"Fehlt", "Leer", "Kaputt", "Draußen", "Namenlos"}) {
        Tap(Text(title));
        WaitFor(Text("Der Hörtext wurde nicht gefunden"));
        Tap(Text("Abbrechen"));
        // The old pop-up has to be gone, or its text would satisfy the wait for the next entry's.
        WaitUntilGone(Text("Abbrechen"));
    }
    Play("Erster");
}

} // namespace
