// What a pupil meets after changing their mind: a question left with the back key, a reset after an unfinished
// session, and the video player's buttons pressed in whatever order.

#include "app/content/state/AppValues.h"
#include "platform/media/AudioSource.h"
#include "platform/media/VideoPlayer.h"
#include "platform/ui/Slider.h"
#include "support/app/BookSteps.h"

#include <QElapsedTimer>

using namespace Testing;

namespace {

using SecondThought = OnPhoneAndTablet;
OZEL_RUN_ON_PHONE_AND_TABLET(SecondThought);

QString TextOf(Journey& app, const Target& target)
{
    return app.WaitFor(target)->property("text").toString();
}

} // namespace

TEST_P(SecondThought, TheBackKeyOnTheSaveQuestionReturnsToTheEditorWithEverythingKept)
{
    app.Start();
    OpenSampleBook(app, "bio1");
    ChooseBookScreen(app, "GlossaryButton");
    app.Tap("DefinitionsScreen/AddDefinitionButton");
    app.Tap("AddDefinitionScreen/TitleField");
    app.Type("Diffusion");
    app.Tap("AddDefinitionScreen/DescriptionField");
    app.Type("Teilchen verteilen sich.");

    for (int second = 0; second < 2; ++second) {
        app.PressBack();
        app.WaitFor(Text("Möchtest du deine Änderungen speichern?", "PopUp"));
        if (second == 0) {
            // Turned with the question open and back again.
            app.Advance(0.5);
            app.Screenshot("own-term-save-question");
        } else {
            // Keys typed while the question is open belong to no field behind it.
            app.Type(" Weiter");
        }
        app.PressBack();
        app.WaitUntilGone("PopUp");
        app.Advance(1);
        ASSERT_TRUE(app.Sees("AddDefinitionScreen/TitleField")) << "back on the question left the editor";
        EXPECT_EQ(TextOf(app, "AddDefinitionScreen/TitleField"), "Diffusion");
        EXPECT_EQ(TextOf(app, "AddDefinitionScreen/DescriptionField"), "Teilchen verteilen sich.");
    }

    // Where the question interrupted the typing, it goes on.
    app.Type(" Bis alles gleich ist.");
    EXPECT_EQ(TextOf(app, "AddDefinitionScreen/DescriptionField"), "Teilchen verteilen sich. Bis alles gleich ist.");

    app.Tap("AddDefinitionScreen/SaveButton");
    app.WaitUntilGone("AddDefinitionScreen");
    app.Tap("DefinitionsScreen/SearchField");
    app.Type("Diffusion");
    app.WaitFor(Text("Teilchen verteilen sich.", "DefinitionsScreen/DefinitionRow"));
}

namespace {

/// Learns one card of the first chapter by the learning system, quits, and is offered to continue.
void LeaveASessionUnfinished(Journey& app)
{
    app.WaitFor(Text("Welche Karten möchtest du lernen?"));
    app.Tap(Text("Kapitel 1"));
    app.Tap("LearningSystem");
    app.Tap("LearningCard/Front");
    app.Tap("KnownButton");
    app.Advance(0.5);
    app.Tap("QuitButton");
    app.Tap(Text("Weiter", "PopUp"));
    app.WaitFor(Text("Weiterlernen?"));
}

/// After a reset the learning-cards screen opens on the card pool, now and after a restart.
void NoContinueIsOffered(Journey& app)
{
    app.Advance(1);
    EXPECT_FALSE(app.Sees("CardPool/BackButton")) << "the way back leads to the old offer";
    app.PressBack();
    app.Advance(1);
    EXPECT_FALSE(app.Sees(Text("Weiterlernen?")));

    // The book that was open last opens again by itself.
    app.Start();
    namespace AppValues = OZEL::Meta::AppValues;
    ASSERT_TRUE(app.StepUntil([] { return AppValues::CurrentAppMode() == AppValues::AppMode::BookContent; }, 60));
    app.WaitUntilGone("BookLoadingPanel");
    ChooseBookScreen(app, "LearningButton");
    app.WaitFor(Text("Welche Karten möchtest du lernen?"));
    EXPECT_FALSE(app.Sees(Text("Weiterlernen?")));
}

} // namespace

namespace {

/// After a session of the first chapter was left unfinished, resets the cards of a chapter and is back at the pool.
void ResetAfterAnUnfinishedSession(Journey& app, const QString& chapter)
{
    app.Start();
    OpenSampleBook(app, "bio1");
    ChooseBookScreen(app, "LearningButton");
    LeaveASessionUnfinished(app);
    app.Tap("NewSessionButton");
    app.Tap(Text(chapter));
    app.Tap("Reset");
    app.Tap(Text("Ja", "PopUp"));
    app.WaitUntilGone("PopUp");
    app.PressBack();
    app.WaitFor(Text("Welche Karten möchtest du lernen?"));
}

} // namespace

TEST_P(SecondThought, ResettingTheCardsOfAnUnfinishedSessionDropsTheOfferToContinueIt)
{
    ResetAfterAnUnfinishedSession(app, "Kapitel 1");
    NoContinueIsOffered(app);
}

TEST_P(SecondThought, ResettingOtherCardsKeepsTheOfferToContinueWithTheCardsLeft)
{
    ResetAfterAnUnfinishedSession(app, "Kapitel 2");
    app.PressBack();
    app.WaitFor(Text("Weiterlernen?"));
    app.Tap("ContinueButton");
    app.WaitFor("LearningCard/Front");
    EXPECT_FALSE(app.Sees(Text("Sie haben alle Karten dieser Kategorie gelernt")));
}

TEST_P(SecondThought, ResettingAllCardsDropsTheOfferToContinue)
{
    app.Start();
    OpenSampleBook(app, "bio1");
    ChooseBookScreen(app, "LearningButton");
    LeaveASessionUnfinished(app);
    app.Tap("NewSessionButton");
    app.Tap("ResetAll");
    app.Tap(Text("Ja", "PopUp"));
    app.WaitUntilGone("PopUp");
    NoContinueIsOffered(app);
}

namespace {

/// The full-screen player or the inline audio player, and what a pupil checks after each press: where the picture or
/// the sound stands and whether it moves.
struct Player {
    Journey& app;
    /// "FullScreenVideoPlayer" or "AudioControls".
    QString controls;
    const Platform::Playback& media;
    /// The picture, for a video.
    const Platform::VideoPlayer* video = nullptr;

    QString Part(const char* name) const { return controls + '/' + name; }

    /// One press, or several as fast as a finger: "replay+seek 0.5".
    void Press(const QString& steps)
    {
        for (const QString& step : steps.split('+')) {
            ShowControls();
            if (step == "replay") {
                ASSERT_TRUE(app.StepUntil([&] { return !media.IsPlaying() && Progress() >= 1; }, 30));
                app.Tap(Part("PlayButton"));
            } else if (step == "play") {
                app.Tap(Part("PlayButton"));
            } else if (step == "pause") {
                app.Tap(Part("PauseButton"));
            } else {
                const double share = step.mid(5).toDouble();
                const QQuickItem* slider = app.WaitFor(Part("SeekSlider"));
                const auto at = [&](double part) {
                    return slider->mapToScene({slider->width() * part, slider->height() / 2});
                };
                if (step.startsWith("seek")) {
                    app.TapAt(at(share));
                } else {
                    // The handle taken where it stands and slid there slowly.
                    app.Press(at(Progress()));
                    for (int move = 1; move <= 10; ++move) {
                        Wait(0.03);
                        app.MoveTo(at(Progress() + (share - Progress()) * move / 10));
                    }
                    app.Release();
                }
            }
        }
        Wait(0.5);
    }

    /// Media runs by the sound card's clock: it needs real time to move.
    void Wait(double seconds)
    {
        QElapsedTimer timer;
        timer.start();
        (void)app.StepUntil([&] { return timer.elapsed() > seconds * 1000; });
    }

    /// Shown by a fresh touch, as a pupil brings them back: controls shown long ago may start to hide under the
    /// finger on a busy machine, and a press on a hiding bar reaches nothing.
    void ShowControls()
    {
        if (!video)
            return;
        if (video->IsPlaying() && app.Sees("FullScreenVideoPlayer/SeekSlider")) {
            app.Tap("FullScreenVideoPlayer/TouchArea");
            // A bar that had just begun to hide comes back at the touch, fresh, and stays.
            (void)app.StepUntil([&] { return !app.Sees("FullScreenVideoPlayer/SeekSlider"); }, 1);
        }
        if (!app.Sees("FullScreenVideoPlayer/SeekSlider"))
            app.Tap("FullScreenVideoPlayer/TouchArea");
        app.WaitFor("FullScreenVideoPlayer/SeekSlider");
    }

    double Progress() const { return app.Get<Platform::Slider>(Part("SeekSlider"))->Value(); }

    /// Playing moves picture and timeline together; resting leaves both where they are, together.
    void ExpectsToShow(bool playing, std::optional<double> share)
    {
        const qint64 frame = video ? video->Frame() : 0;
        const double time = media.CurrentTime();
        ASSERT_TRUE(app.StepUntil([&] { return media.IsPlaying() == playing; }, 5)) << "playing: " << playing;
        if (playing) {
            EXPECT_TRUE(app.StepUntil(
                [&] { return (!video || video->Frame() > frame + 10) && media.CurrentTime() > time + 0.4; }, 5))
                << "it stands still at " << media.CurrentTime() << " s";
        } else {
            const double resting = media.CurrentTime();
            Wait(0.5);
            EXPECT_NEAR(media.CurrentTime(), resting, 0.1) << "it moves";
        }
        if (share) {
            EXPECT_NEAR(media.CurrentTime() / media.Length(), *share, 0.15) << "it stands elsewhere";
        }
        // An ended audio shows its timeline at the end, while its source has been rewound already.
        const bool ended = !playing && Progress() >= 1;
        if (!ended && media.Length() - media.CurrentTime() > 0.5) {
            EXPECT_NEAR(Progress(), media.CurrentTime() / media.Length(), 0.1) << "the timeline is elsewhere";
        }
    }

    /// Each press in turn, until one fails.
    void PressesInTurn(const std::vector<struct Turn>& turns);
};

/// Presses, and what they leave.
struct Turn {
    const char* step;
    bool playing;
    std::optional<double> share;
};

void Player::PressesInTurn(const std::vector<Turn>& turns)
{
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.step);
        Press(turn.step);
        ExpectsToShow(turn.playing, turn.share);
        if (testing::Test::HasFailure())
            return;
    }
}

} // namespace

TEST_P(SecondThought, ReplaySeekPauseAndPlayWorkInAnyOrder)
{
    app.Start();
    OpenSampleBook(app, "bio1");
    ChooseBookScreen(app, "MediaButton");
    app.Tap(Text("Reise in die Pflanzenzelle"));
    const auto& video = *app.Get<Platform::VideoPlayer>();
    Player player{app, "FullScreenVideoPlayer", video, &video};
    ASSERT_TRUE(app.StepUntil([&] { return video.IsPlaying(); }));

    // "replay" waits for the end. Whatever plays starts in the first half, so that it is still playing at the next
    // press on a busy machine.
    const std::vector<Turn> presses = {
        {"replay", true, 0.05},
        {"seek 0.5", true, 0.55},
        {"pause", false, {}},
        {"seek 0.2", false, 0.2},
        {"play", true, 0.3},
        {"seek 0.97", false, {}},
        {"replay+seek 0.4", true, 0.45},
        {"pause", false, {}},
        {"drag 1", false, {}},
        {"seek 0.3", false, 0.3},
        {"play", true, 0.35},
        {"seek 0.95", false, {}},
        {"replay+pause", false, 0.0},
        {"seek 0.6", false, 0.6},
        {"seek 0.1+play", true, 0.15},
        {"pause+seek 0.4+play", true, 0.45},
        {"drag 0.97", false, {}},
        {"replay+drag 0.3", true, 0.35},
        {"pause+drag 0.8", false, 0.8},
        {"drag 0.2+play", true, 0.25},
    };
    player.PressesInTurn(presses);
    app.Screenshot("media-fullscreen-after-presses");
}

TEST_P(SecondThought, TheInlineAudioReplaysSeeksPausesAndPlaysInAnyOrder)
{
    app.Start();
    OpenSampleBook(app, "bio1");
    ChooseBookScreen(app, "MediaButton");
    app.Tap(Text("Bausteine des Lebens"));
    Player player{app, "AudioControls", *app.Get<Platform::AudioSource>()};
    ASSERT_TRUE(app.StepUntil([&] { return player.media.IsPlaying(); }));

    player.PressesInTurn({
        {"seek 0.97", false, {}},
        {"replay+seek 0.4", true, 0.45},
        {"seek 0.97", false, {}},
        {"replay+pause", false, 0.0},
        {"seek 0.6", false, 0.6},
        {"play", true, 0.65},
        {"seek 0.97", false, {}},
        {"replay+pause+seek 0.3+play", true, 0.35},
        {"drag 0.97", false, {}},
        {"replay+drag 0.3", true, 0.35},
    });
    app.Screenshot("media-audio-after-presses");
}
