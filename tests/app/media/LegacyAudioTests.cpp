/*
 * Checks two older ways of playing audio: the legacy audio screen, opened with an AudioInfo, and a
 * MediaPlayer that plays through a source in the scene beside it. Both live in one scene, so the
 * tests name the source they mean, Screen() for the one and "Inline" for the other. Load failures
 * arrive as signals and are gathered in string lists, on which the tests wait with StepUntil.
 */
#include "ScreenScene.h"
#include "app/media/legacy/AudioScreenPlayer.h"
#include "app/media/legacy/MediaPlayer.h"
#include "platform/media/AudioSource.h"
#include "support/SampleMedia.h"

using namespace Platform;
using namespace Testing;
using namespace VONK::Library::Media;
using namespace VONK::Library::Navigation;

namespace {

struct LegacyAudio : ScreenScene {
    LegacyAudio()
        : ScreenScene("LegacyAudioScreen", R"(SceneObject {
                objectName: "Inline"
                MediaPlayerUIView { id: inline }
                AudioSource { id: source }
                LegacyMediaPlayer { audioSource: source; mediaPlayerUIView: inline }
            })")
    {
        QObject::connect(Get<AudioOLD::AudioPlayer>(), &AudioOLD::AudioPlayer::errorLoadingContent,
                         [this](const QString& error) { errors << error; });
    }

    // The call has to be qualified, because this method hides the base's Open. An empty optional
    // opens the screen without any audio.
    void Open(const std::optional<AudioOLD::AudioInfo>& audio) { ScreenScene::Open("LegacyAudioScreen", audio); }
    // The scene has another source in "Inline", so the search is limited to the screen.
    AudioSource& Screen() const { return *Get<AudioSource>("LegacyAudioScreen"); }

    QStringList errors;
};

} // namespace

TEST_F(LegacyAudio, TheScreenPlaysItsFileWithSubtitlesPausesAndStopsAtTheEndOfItsSlider)
{
    Open(AudioOLD::AudioInfo{.title = "Bausteine des Lebens",
                             .audioFilepath = SampleMedia("zelle-audio.mp3"),
                             .subtitlesFilepath = SampleMedia("zelle-audio.srt")});
    WaitFor("LegacyAudioScreen/AudioControls/PauseButton");
    EXPECT_TRUE(Sees(Text("Bausteine des Lebens", "LegacyAudioScreen")));
    EXPECT_TRUE(Screen().IsPlaying());
    // The item exists before it has any text, so its visibility is checked only after a subtitle
    // has come up.
    ASSERT_TRUE(
        StepUntil([&] { return !Items("LegacyAudioScreen/Subtitle").first()->property("text").toString().isEmpty(); }));
    EXPECT_TRUE(Sees("LegacyAudioScreen/Subtitle"));
    Screenshot("legacy-audio");

    Tap("LegacyAudioScreen/AudioControls/PauseButton");
    EXPECT_FALSE(Screen().IsPlaying());
    // Reaching the end while paused returns the position to 0 and must not start the sound again.
    Drag("LegacyAudioScreen/SeekSlider", {400, 0});
    EXPECT_EQ(Screen().CurrentTime(), 0);
    EXPECT_FALSE(Screen().IsPlaying());

    Tap("LegacyAudioScreen/CloseButton");
    // Gives the change of screens a second to finish before the current one is asked for.
    Advance(1);
    EXPECT_EQ(CurrentScreen(), "List");
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(LegacyAudio, AFileThatCannotBeLoadedLeavesTheScreenAndNoneShowsOnlyTheLoading)
{
    Open(AudioOLD::AudioInfo{.title = "Fehlt", .audioFilepath = "/nowhere/missing.mp3"});
    // The failure is reported by a signal that may take some frames to come.
    ASSERT_TRUE(StepUntil([&] { return !errors.isEmpty(); }));
    Advance(1);
    EXPECT_EQ(CurrentScreen(), "List");
    EXPECT_THAT(errors, testing::ElementsAre("Content could not be loaded"));

    // Unlike a missing file, no audio at all does not send the reader back: the loading display
    // stays and only the log tells.
    Open(std::nullopt);
    EXPECT_TRUE(log.Contains("Kein Audio Inhalt zu laden?! Fehler zeigen!"));
    EXPECT_TRUE(Sees("LegacyAudioScreen/Loading"));
    EXPECT_FALSE(Sees("LegacyAudioScreen/AudioControls"));
}

TEST_F(LegacyAudio, TheOlderPlayerLoadsAnewEachTimeAndNamesAFailure)
{
    auto& player = *Get<MediaPlayer>();
    QStringList failures;
    QObject::connect(&player, &MediaPlayer::errorLoadingContent, [&](const QString& error) { failures << error; });
    // Both rounds get the very same object, so the second shows that a medium already known is
    // loaded again.
    const auto media = std::make_shared<MediaInfo>(MediaInfo{.filepath = SampleMedia("zelle-audio.mp3")});
    for (int time = 0; time < 2; ++time) {
        player.Play(media);
        ASSERT_TRUE(StepUntil([&] { return player.HasClip() && Get<AudioSource>("Inline")->IsPlaying(); }));
        EXPECT_LT(Get<AudioSource>("Inline")->CurrentTime(), 1);
        // Moves the position to about 2 seconds. In the next round a time below 1 can then only
        // come from a fresh start.
        Advance(2);
    }

    player.Play(std::make_shared<MediaInfo>(MediaInfo{.filepath = "/nowhere/missing.mp3"}));
    ASSERT_TRUE(StepUntil([&] { return !failures.isEmpty(); }));
    EXPECT_THAT(failures, testing::ElementsAre("Content could not be loaded"));
}
