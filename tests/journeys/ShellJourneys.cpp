/*
 * Walks through what surrounds the books: the onboarding, the help, the text screens and the side
 * menu, on whole and on notched screens. Swipes and taps move the app on, Advance lets its
 * animations run, and the helpers then read the item tree: which page is animated, which pictures
 * are loaded, and which texts reach into the strips that a notch or a bar covers. Where a test
 * turns the screen in mid-run, it waits before it measures.
 */
#include "platform/media/VideoPlayer.h"
#include "platform/scene/Timeline.h"
#include "platform/ui/Image.h"
#include "support/app/BookSteps.h"
#include "support/app/ShellSteps.h"

#include <gmock/gmock.h>

using namespace Testing;

namespace {

// A quick flick over 0.4 of the screen's width turns one page. The finger moves against the
// reading direction, so 1 leads to the next page and -1 back: on a screen 400 wide, by -160 and
// 160.
void SwipeOn(Journey& app, const QString& overlay, qreal direction = 1)
{
    app.Drag(overlay + "/Pages", {-direction * 0.4 * app.options.screen.size.width(), 0}, 0.1);
    app.Advance(0.5);
}

QList<int> PlayingPages(const Journey& app)
{
    QList<int> playing;
    // Inactive timelines are fetched too, because a page's number is its timeline's place in this
    // list; leaving some out would shift the numbers after them.
    const auto timelines =
        app.Object("OnBoarding")->GetComponentsInChildren<Platform::Timeline>(Platform::Inactive::Include);
    for (int page = 0; const auto* timeline : timelines) {
        // Counted up before the check, so the first timeline is page 1.
        if (++page, timeline->IsPlaying() && timeline->IsActiveAndEnabled())
            playing << page;
    }
    return playing;
}

qsizetype LoadedHelpPictures(const Journey& app)
{
    // A picture with a null sprite does not count, so the result is 0 whether the pictures were
    // released or the items are gone. The cast is unchecked: items of this name must be Images.
    return std::ranges::count_if(app.Items("HelpScreen/Picture"), [](const QQuickItem* picture) {
        return !static_cast<const Platform::Image*>(picture)->GetSprite().IsNull();
    });
}

/// The texts that can be seen in the strips along the borders of the screen, in window pixels.
QStringList TextsIn(const Journey& app, const QMarginsF& strips)
{
    const QRectF screen(QPointF(), QSizeF(app.device.ScreenSize()));
    const QRectF inside = screen - strips;
    QStringList found;
    // The visible area is passed by value, so a clipping item narrows it for its own children and
    // not for its siblings. Hidden or fully transparent items end the walk for everything below
    // them.
    const std::function<void(QQuickItem*, QRectF)> visit = [&](QQuickItem* item, QRectF shown) {
        if (!item->isVisible() || item->opacity() == 0)
            return;
        const QRectF area = item->mapRectToScene(item->boundingRect());
        if (item->clip())
            shown &= area;
        const QString text = item->property("text").toString();
        // A text counts as soon as some visible part of it leaves the inner area. With a height of
        // 800 and strips of 32 and 24, that area runs from 32 to 776: a text from 770 to 780 is
        // found, one from 700 to 720 is not.
        if (const QRectF seen = shown & area;
            item->inherits("QQuickText") && !text.isEmpty() && !seen.isEmpty() && !inside.contains(seen))
            found << text;
        for (QQuickItem* child : item->childItems())
            visit(child, shown);
    };
    visit(app.Screen(), screen);
    return found;
}

QStringList TextsIn(const Journey& app, qreal topStrip, qreal bottomStrip)
{
    return TextsIn(app, QMarginsF(0, topStrip, 0, bottomStrip));
}

/// Where the left edge of what is seen lies, in window pixels.
qreal LeftOf(Journey& app, const Target& target)
{
    return app.WaitFor(target)->mapToScene({0, 0}).x();
}

} // namespace

using Shell = OnPhoneAndTablet;
OZEL_RUN_ON_EVERY_SCREEN(Shell);

TEST_P(Shell, TheOnBoardingReturnsUntilTheReaderHasBeenThroughIt)
{
    app.skipsOnBoarding = false;
    app.Start();
    for (int page = 1; page <= 4; ++page) {
        app.Advance(page == 4 ? 2.5 : 3.6);
        app.Screenshot("onboarding-" + QString::number(page));
        EXPECT_EQ(PlayingPages(app), QList{page});
        EXPECT_EQ(app.Sees("OnBoarding/Start"), page == 4);
        SwipeOn(app, "OnBoarding");
    }
    SwipeOn(app, "OnBoarding", -1);
    // The back key must neither end the onboarding nor bring up a question.
    app.PressBack();
    app.Advance(1);
    EXPECT_TRUE(app.Sees(Text("Begriffe nachschlagen")) && app.Sees("OnBoarding/Start"));
    EXPECT_TRUE(app.Items("PopUp").isEmpty());

    // The first run never finished the onboarding, so the second start shows it again. It is
    // finished there, and after the third start not even its items may exist.
    app.Start();
    FinishOnBoarding(app);

    app.Start();
    app.Advance(1);
    EXPECT_TRUE(app.Items("OnBoarding").isEmpty());
}

TEST_P(Shell, TheHelpPagesThroughItsPicturesAndClosesAfterTheLast)
{
    app.Start();
    ChooseFromSideMenu(app, "HelpEntry");
    app.WaitFor(Text("Hilfe", "Header"));
    EXPECT_EQ(LoadedHelpPictures(app), 6);
    app.Drag("HelpScreen/Pages", {-0.2 * GetParam().size.width(), 0}, 0.8);
    app.Advance(0.5);
    EXPECT_TRUE(app.Sees(Text("Ein Buch laden"))) << "a slow drag of a fifth of a page keeps the page";
    for (int page = 1; page <= 6; ++page) {
        app.Screenshot("help-" + QString::number(page));
        EXPECT_EQ(app.Sees(Text("Fertig")), page == 6);
        SwipeOn(app, "HelpScreen");
    }
    EXPECT_FALSE(app.Sees("HelpScreen"));
    EXPECT_EQ(LoadedHelpPictures(app), 0);

    // Opened again, the help starts at its first page and not where it was left.
    ChooseFromSideMenu(app, "HelpEntry");
    app.WaitFor(Text("Ein Buch laden"));
    app.Tap("Header/CloseButton");
    app.WaitUntilGone("HelpScreen");
}

TEST_P(Shell, TheTextScreensAreReadToTheirEndOnANotchedScreenInAnyLanguage)
{
    // The first text is the stem of two names: Download gives DownloadEntry in the side menu and
    // DownloadScreen. The last is a piece of the screen's closing text, which scrolling must bring
    // into view.
    const std::tuple<QString, QString, QString> screens[] = {
        {"Download", "Bücher laden und löschen", "jederzeit neu laden"},
        {"AboutApp", "Über die App", "ihre eigenen Lizenzen"},
        {"AboutUs", "Über uns", "Urheberrecht"},
        {"DataProtection", "Datenschutz", "mit deinen Eltern"},
    };
    // The device speaks French, but the titles looked for stay German.
    app.device.EditTraits().locale = QLocale("fr_FR");
    app.device.SetUnsafeBorders({0, 32, 0, 24});
    for (const auto& [name, title, ending] : screens) {
        app.Start();
        ChooseFromSideMenu(app, name + "Entry");
        EXPECT_GT(app.Reach(Text(title, "Header")).y(), 32 + 16);
        if (name == "AboutApp") {
            EXPECT_TRUE(app.Sees(Text("Version " + QCoreApplication::applicationVersion(), name + "Screen")));
        }
        app.Screenshot("text-" + name);
        // On a screen wider than the column, the header's title starts where the column starts.
        const qreal column = LeftOf(app, name + "Screen/Body");
        const QQuickItem* close = app.WaitFor("Header/CloseButton");
        if (column > close->mapToScene({close->width(), 0}).x()) {
            EXPECT_NEAR(LeftOf(app, "Header/Title"), column, 1);
        }

        // A turn this large is meant to run into the end of the text, so that its last lines can
        // be measured against the lower border of 24.
        app.Wheel({200, 400}, -100);
        app.Advance(1);
        const QQuickItem* body = app.WaitFor(Text(ending, name + "Screen"));
        EXPECT_LE(body->mapToScene({0, body->height()}).y(), GetParam().size.height() - 24);
    }
}

TEST_P(Shell, OnANotchedAndroid15PhoneWithABottomBarNoTextLiesUnderEither)
{
    const auto [notch, bar] = BecomeNotchedAndroid15Phone(app, GetParam().dpi);
    app.skipsOnBoarding = false;
    app.Start();
    app.Advance(3);
    EXPECT_THAT(TextsIn(app, notch, bar), testing::IsEmpty()) << "the onboarding";
    app.Screenshot("android15-onboarding");
    FinishOnBoarding(app);
    app.WaitFor("BookSelectionScreen");
    app.Advance(1);
    EXPECT_THAT(TextsIn(app, notch, bar), testing::IsEmpty()) << "the catalogue";
    app.Screenshot("android15-catalogue");
    app.Tap("Header/MenuButton");
    app.WaitFor(Text("Datenschutz", "SideMenu"));
    app.Advance(0.5);
    EXPECT_THAT(TextsIn(app, notch, bar), testing::IsEmpty()) << "the side menu";
    app.Screenshot("android15-side-menu");
    app.PressBack();
    app.WaitUntilGone("SideMenu");

    OpenSampleBook(app, "bio1");
    ChooseBookScreen(app, "MediaButton");
    app.WaitFor(Text("Reise in die Pflanzenzelle"));
    EXPECT_THAT(TextsIn(app, notch, bar), testing::IsEmpty()) << "the media list";
    app.Tap(Text("Reise in die Pflanzenzelle"));
    const auto& video = *app.Get<Platform::VideoPlayer>();
    ASSERT_TRUE(app.StepUntil([&] { return video.IsPlaying() && video.CurrentTime() > 1; }));
    EXPECT_THAT(TextsIn(app, notch, bar), testing::IsEmpty()) << "the full-screen video";
    app.Screenshot("android15-video");

    // Turned to the left, the notch lies at the left border. The video plays in real time and may be over by now, and
    // its controls may have hidden: a tap brings them back.
    app.device.SetScreenSize(app.device.ScreenSize().transposed());
    // The borders are given as left, top, right, bottom. The lower strip is still checked below,
    // although the left border is now the only unsafe one.
    app.device.SetUnsafeBorders({double(notch), 0, 0, 0});
    app.Advance(0.5);
    if (!app.Sees("FullScreenVideoPlayer/CloseButton"))
        app.TapAt({app.device.ScreenSize().width() / 2.0, app.device.ScreenSize().height() / 2.0});
    app.WaitFor("FullScreenVideoPlayer/CloseButton");
    app.Advance(0.5);
    EXPECT_THAT(TextsIn(app, QMarginsF(notch, 0, 0, bar)), testing::IsEmpty()) << "the video turned to the left";
    app.Screenshot("android15-video-landscape");
}

TEST_P(Shell, TheSideMenuClosesByItsArrowByATapBesideItAndByTheBackKey)
{
    app.Start();
    const std::function<void()> ways[] = {
        [&] { app.Tap("Header/BackButton"); },
        [&] {
            // Near the right edge, beside the menu: at 400 x 840 the tap lands at 380, 504.
            app.TapAt({0.95 * GetParam().size.width(), 0.6 * GetParam().size.height()});
        },
        [&] { app.PressBack(); },
    };
    for (const auto& close : ways) {
        app.Tap("Header/MenuButton");
        app.Advance(0.5);
        app.WaitFor(Text("Datenschutz", "SideMenu"));
        app.Screenshot("side-menu");
        close();
        app.WaitUntilGone("SideMenu");
    }

    // A turned phone is too low for all the entries: the last one scrolls into view.
    app.device.SetScreenSize(GetParam().size.transposed());
    ASSERT_TRUE(app.StepUntil([&] { return app.Window().width() > app.Window().height(); }, 5));
    app.Tap("Header/MenuButton");
    app.Advance(0.5);
    const QQuickItem* last = app.WaitFor("DataProtectionEntry");
    // The wheel is turned over the entry's upper edge, since its lower part may still lie below
    // the window.
    app.Wheel(last->mapToScene({last->width() / 2, 0}), -5);
    app.Advance(1);
    EXPECT_LE(last->mapToScene({0, last->height()}).y(), app.Window().height() + 0.5);
    app.Tap("DataProtectionEntry");
    app.WaitFor("DataProtectionScreen");
}
