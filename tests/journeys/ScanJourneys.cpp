/*
 * Runs the scan screen against a simulated desk: a test holds up a printed page, the camera shows
 * it, and what the app recognises appears as a media list or as objects lying on the page. The
 * tests start the app, download books and wait for what a page brings. The helpers turn places on
 * a page into window points, tell whether the camera still delivers pictures, and measure items on
 * upright and turned screens. The last test takes its pictures from a film and has no Desk.
 */
#include "app/media/video/VideoObject.h"
#include "support/Paths.h"
#include "support/PrintedPages.h"
#include "support/app/BookSteps.h"
#include "support/app/CatalogueSteps.h"
#include "support/app/Desk.h"
#include "support/app/ShellSteps.h"

using namespace Testing;

namespace {

constexpr QSize PAGE_SIZE{1000, 1414};

/// The books, downloaded from the catalogue one after another; the last stays open.
void DownloadAndOpenLast(Journey& app, const QStringList& books)
{
    for (const QString& book : books) {
        // The catalogue is taken to be on the screen for the first book. After that the book just
        // opened covers it, so the side menu has to lead back.
        if (book != books.front())
            ChooseFromSideMenu(app, "CatalogueEntry");
        WaitForCatalogue(app, book);
        DownloadAndOpen(app, book);
    }
    app.WaitFor("ScanScreen");
}

/// From shares of a page's width and height to the window, through the camera picture that fills the scan screen.
QPointF OnScreen(const Journey& app, QPointF shares)
{
    const QQuickItem& view = *app.Object("ScanCamera");
    // The larger ratio makes the picture cover the view; it juts out in the other direction, where
    // the margin is then negative. A picture of 1000 x 1000 in a view of 400 x 800 gets max(0.4,
    // 0.8) = 0.8, becomes 800 x 800 and has margins of -200 and 0.
    const double scale = std::max(view.width() / CAMERA_SIZE.width(), view.height() / CAMERA_SIZE.height());
    const QPointF margins =
        (QPointF(view.width(), view.height()) - QPointF(CAMERA_SIZE.width(), CAMERA_SIZE.height()) * scale) / 2;
    return view.mapToScene(OnSheet(TiltedCorners(), shares) * scale + margins);
}

/// Whether the camera takes pictures within a while, as it does thirty times a second of real time.
bool CameraRuns(Journey& app, const Desk& desk)
{
    const int before = desk.PicturesTaken();
    // One more picture may have been under way when the count was read, so it takes two: from 10,
    // the count must reach 12. A stopped camera uses up the whole limit before this returns false.
    return app.StepUntil([&] { return desk.PicturesTaken() > before + 1; }, 4);
}

/// The camera stops once the full-screen player has finished sliding in, not while it slides.
void WaitForFullScreen(Journey& app)
{
    app.WaitFor("FullScreenVideoPlayer");
    app.Advance(1);
}

bool Plays(const Journey& app)
{
    return app.Get<VONK::Library::Media::VideoObject>("ArVideoSurface")->IsPlaying();
}

QRectF RectOf(Journey& app, const Target& target)
{
    const QQuickItem* item = app.WaitFor(target);
    return item->mapRectToScene(item->boundingRect());
}

/// The height at which an object is drawn, along its middle, in window pixels; on the screen or beside it.
qreal DrawnHeight(const Journey& app, const QString& path)
{
    const QQuickItem* item = app.Object(path);
    // The distance between the mapped middles of the upper and lower edge also holds for an item
    // drawn at a tilt, where the height of an upright box around it would be too large.
    return QLineF(item->mapToScene({item->width() / 2, 0}), item->mapToScene({item->width() / 2, item->height()}))
        .length();
}

void TurnTo(Journey& app, QSize size)
{
    app.device.SetScreenSize(size);
    // A failure here ends this helper but not the test that called it. The width alone tells that
    // the turn has arrived.
    ASSERT_TRUE(app.StepUntil([&] { return app.Window().width() == size.width(); }, 5));
    app.Advance(0.5);
}

// A turned screen shows the page larger, but a link on it no larger than a button, and the list's handle stays free.
void ExpectTheLinkButtonToKeepItsSizeWhenTurned(Journey& app)
{
    const QSize upright = app.device.ScreenSize();
    const qreal uprightHeight = DrawnHeight(app, "WebLinkButton");
    // 48 units of 1/160 inch, in pixels: 96 at 320 dpi.
    const qreal buttonHeight = 48 * app.options.screen.dpi / 160;
    TurnTo(app, upright.transposed());
    // The larger height is the limit: a link already taller than a button may stay so, but not
    // grow. The 1 allows for rounding.
    EXPECT_LE(DrawnHeight(app, "WebLinkButton"), std::max(uprightHeight, buttonHeight) + 1);
    app.Tap("MediaListHandle");
    app.WaitFor(Text("Reise in die Pflanzenzelle", "MediaList"));
    app.Advance(1);
    app.Tap("MediaListHandle");
    app.WaitUntilGone(Text("Reise in die Pflanzenzelle", "MediaList"));
    TurnTo(app, upright);
}

} // namespace

using Scanning = OnPhoneAndTablet;
OZEL_RUN_ON_EVERY_SCREEN(Scanning);

TEST_P(Scanning, TwoBooksWithTheSameTargetIdsEachOpenTheirOwnList)
{
    app.Start();
    Desk desk;
    DownloadAndOpenLast(app, {"bio2", "bio1"});
    app.WaitFor("ScanHelp");
    app.Advance(2);
    app.Screenshot("scan-help");

    // The open book is bio1, yet this page comes from bio2. Both books have a page of this name,
    // so the list must follow the book that the page belongs to.
    desk.HoldUp("bio2", "seite-40");
    app.WaitFor(Text("Ein Gang durch den Mischwald", "MediaList"));
    EXPECT_FALSE(app.Sees(Text("Zucker aus Licht und Luft")));
    app.Advance(1);
    app.Screenshot("scan-list");
    app.Tap(Text("Ein Gang durch den Mischwald", "MediaList"));
    app.WaitFor("MediaList/PauseButton");
    app.Advance(1);
    EXPECT_TRUE(app.Sees("MediaList/SeekSlider")) << "the opened player is scrolled into view";
    app.Screenshot("scan-list-audio");
    app.Tap("MediaList/PauseButton");

    // Back closes the list and leaves the scan screen open, where the same page of the other book
    // must now bring a different list.
    app.PressBack();
    app.WaitUntilGone(Text("Ein Gang durch den Mischwald", "MediaList"));
    EXPECT_TRUE(app.Sees("MediaListHandle")) << "the list can be opened again";
    desk.HoldUp("bio1", "seite-40");
    app.WaitFor(Text("Zucker aus Licht und Luft", "MediaList"));
    EXPECT_FALSE(app.Sees(Text("Ein Gang durch den Mischwald")));

    // The book's other screens are a tap away, and the camera is back on return. The other page is held up before, or
    // the first could be seen again while the scan screen slides in.
    ChooseBookScreen(app, "MediaButton");
    app.WaitUntilGone("ScanScreen");
    desk.HoldUp("bio2", "seite-40");
    ChooseBookScreen(app, "ScanButton");
    app.WaitFor(Text("Ein Gang durch den Mischwald", "MediaList"));
}

TEST_P(Scanning, APageWithAVideoPlaysItWhereItIsPrintedAndFullScreenOnADoubleTap)
{
    app.Start();
    Desk desk;
    DownloadAndOpenLast(app, {"bio1"});
    desk.HoldUp("bio1", "seite-08");

    // The sample page's figure, where the video lies.
    const QRectF figure(60, 214, 880, 495);
    const auto share = [](QPointF point) {
        return QPointF(point.x() / PAGE_SIZE.width(), point.y() / PAGE_SIZE.height());
    };
    const QQuickItem* video = app.WaitFor("ArVideoSurface");
    app.Advance(0.5);
    EXPECT_FALSE(app.Sees("ScanHelp"));
    EXPECT_FALSE(app.Sees(Text("Reise in die Pflanzenzelle", "MediaList")))
        << "a page with AR objects keeps its list closed";
    // Each corner of the video is compared with the same corner of the figure, so a mirrored or
    // turned picture fails too. The top left, 60 and 214 on the page, becomes the shares 0.06 and
    // 0.151 before OnScreen finds its place in the window.
    for (const auto& [corner, onPage] : {std::pair{QPointF(0, 0), figure.topLeft()},
                                         {QPointF(video->width(), 0), figure.topRight()},
                                         {QPointF(video->width(), video->height()), figure.bottomRight()},
                                         {QPointF(0, video->height()), figure.bottomLeft()}}) {
        EXPECT_LT(QLineF(video->mapToScene(corner), OnScreen(app, share(onPage))).length(), 3)
            << onPage.x() << ' ' << onPage.y();
    }
    EXPECT_TRUE(app.Sees(Text("Virtuelles Mikroskop", "WebLinkButton")));
    app.Screenshot("scan-ar-objects");
    ExpectTheLinkButtonToKeepItsSizeWhenTurned(app);

    app.Tap("ArVideoSurface");
    ASSERT_TRUE(app.StepUntil([&] { return Plays(app); }));
    app.Advance(1);
    app.Screenshot("scan-ar-video");

    // The place is looked up once, so that the two taps follow each other directly and count as a
    // double tap.
    const QPointF middle = app.Reach("ArVideoSurface");
    app.TapAt(middle);
    app.TapAt(middle);
    app.WaitFor("FullScreenVideoPlayer");
    app.Advance(1);
    app.Screenshot("scan-full-screen");
    app.PressBack();
    app.WaitUntilGone("FullScreenVideoPlayer");

    app.Tap("ArVideoSurface");
    EXPECT_TRUE(app.StepUntil([&] { return Plays(app); })) << "a tap plays it again";

    desk.Clear();
    app.WaitUntilGone("ArVideoSurface");
    EXPECT_FALSE(Plays(app)) << "a page put away pauses its video";
    // 2.5 and then 1 more bracket the 3 s: the help must still be away at 2.5 and be there at 3.5.
    app.Advance(2.5);
    EXPECT_FALSE(app.Sees("ScanHelp"));
    app.Advance(1);
    EXPECT_TRUE(app.Sees("ScanHelp")) << "3 s after the page is gone";

    desk.HoldUp("bio1", "seite-08");
    app.WaitUntilGone("ScanHelp");
    desk.HoldUp("bio1", "seite-40");
    app.WaitFor(Text("Zucker aus Licht und Luft", "MediaList"));
    app.Advance(4);
    EXPECT_FALSE(app.Sees("ScanHelp")) << "the open list keeps the help away";
}

TEST_P(Scanning, TheFullScreenVideoStopsCameraAndRecognitionUntilItAndTheListAreClosed)
{
    app.Start();
    Desk desk;
    DownloadAndOpenLast(app, {"bio1"});
    desk.HoldUp("bio1", "seite-40");
    app.Tap(Text("So arbeitet ein Blatt", "MediaList"));
    WaitForFullScreen(app);
    EXPECT_FALSE(CameraRuns(app, desk));
    // This page is shown while the camera is off. If recognition still ran, its entry could be
    // seen once the player is closed.
    desk.HoldUp("bio1", "seite-24");
    app.Advance(1);
    app.PressBack();
    app.WaitUntilGone("FullScreenVideoPlayer");
    EXPECT_FALSE(CameraRuns(app, desk)) << "the open list keeps the camera off";
    EXPECT_TRUE(app.Sees(Text("So arbeitet ein Blatt", "MediaList")));
    EXPECT_FALSE(app.Sees(Text("Besuch im Kirschbaum"))) << "nor was the page recognised";

    app.PressBack();
    app.WaitUntilGone(Text("So arbeitet ein Blatt", "MediaList"));
    EXPECT_TRUE(CameraRuns(app, desk));
    desk.Clear();
    app.Advance(0.5);
    desk.HoldUp("bio1", "seite-24");
    app.WaitFor(Text("Besuch im Kirschbaum", "MediaList"));

    // Opened from a page without the list, closing it brings both back at once.
    app.PressBack();
    app.WaitUntilGone(Text("Besuch im Kirschbaum", "MediaList"));
    desk.HoldUp("bio1", "seite-08");
    const QPointF video = app.Reach("ArVideoSurface");
    app.TapAt(video);
    app.TapAt(video);
    WaitForFullScreen(app);
    EXPECT_FALSE(CameraRuns(app, desk));
    app.PressBack();
    app.WaitUntilGone("FullScreenVideoPlayer");
    EXPECT_TRUE(CameraRuns(app, desk));
    desk.HoldUp("bio1", "seite-40");
    app.WaitFor(Text("So arbeitet ein Blatt", "MediaList"));
}

TEST_P(Scanning, ThePlayerOfALaterEntryIsScrolledIntoTheLowListOfATurnedScreen)
{
    app.Start();
    Desk desk;
    DownloadAndOpenLast(app, {"bio1"});
    TurnTo(app, app.device.ScreenSize().transposed());
    desk.HoldUp("bio1", "seite-40");
    app.WaitFor(Text("So arbeitet ein Blatt", "MediaList"));
    app.Tap(Text("Zucker aus Licht und Luft", "MediaList"));
    app.WaitFor("MediaList/PauseButton");
    app.Advance(1);

    // Measured after the scrolling has had time to end. Both parts must lie wholly inside the
    // list; one cut off at the lower edge fails.
    const QRectF list = RectOf(app, "MediaList");
    // The player and its subtitles below it.
    for (const char* part : {"MediaList/AudioControls", "MediaList/SeekSlider"}) {
        const QRectF shown = RectOf(app, part);
        EXPECT_TRUE(list.contains(shown)) << part << " at " << shown.bottom() << " in a list down to " << list.bottom();
    }
    app.Screenshot("scan-list-later-audio");
}

TEST(ScanningTheFilm, TheSampleCameraFilmShowsPagesThatAreRecognised)
{
    Journey app;
    app.options.camera = BuildPath("sample/camera.mp4");
    app.Start();
    DownloadAndOpenLast(app, {"bio1"});
    // The limit is high because the film has to run until it comes to a page with a video.
    app.WaitFor("ArVideoSurface", 60);
    app.Advance(0.5);
    app.Screenshot("scan-film");
}
