/*
 * Takes the scan screen through a reader's visit: books are written to storage and opened, printed
 * pages are held up to the camera, and the media their mappings name have to appear. A page is
 * known by its seed, the same number in PutBook and HoldUp. Several tests leave the screen and
 * return, which is when it loads again. Others damage a mapping, the targets or the camera and
 * expect a message or a screen that still works. The mapping test at the start parses JSON without
 * any stage.
 */
#include "ScanStage.h"

#include "app/content/io/IOConfig.h"
#include "app/scan/content/ImageTargetInfo.h"
#include "app/scan/mapping/ImageTargetMappings.h"
#include "app/scan/similar/SubmenuFoundDifferentBooksController.h"
#include "platform/storage/Files.h"
#include "support/PrintedPages.h"

using namespace Testing;
using namespace testing;
using VONK::AR::Meta::ImageTargetMappings;

namespace {

struct ScanScreen : ScanStage {
    // Looks at this moment without waiting. A false is telling only after a wait for something
    // else that the same list should show.
    bool ListShows(const QString& title) { return Sees(Text(title, "MediaList")); }
};

TEST(TargetMappings, AnswerTheFirstMappingThatNamesTheTargetExactly)
{
    const auto mappings = ImageTargetMappings::CreateFromJson(R"({
        "triggerTargets": [{"targetIds": ["a", "b"], "mappedIds": ["m1"]}, {"targetIds": ["b"], "mappedIds": ["m2"]},
                           {"targetIds": ["c"]}],
        "arContents": [{"id": "x", "arObjects": [{"contentId": "v", "size": {"x": 0.5}}]}, {"id": "y"}, {"id": "x"}]})");
    ASSERT_TRUE(mappings);
    // Two mappings name b; the first wins and their ids are not merged, so m2 is left out. Letter
    // case counts, which is why B finds nothing.
    EXPECT_EQ(mappings->GetTriggerContentIdsForTarget("b"), QStringList{"m1"});
    EXPECT_EQ(mappings->GetTriggerContentIdsForTarget("B"), std::nullopt);
    EXPECT_EQ(mappings->GetTriggerContentIdsForTarget("c"), std::nullopt) << "a mapping without mapped ids";
    EXPECT_EQ(mappings->GetArTrackingAssetIdsForTarget("a"), std::nullopt) << "no tracking targets at all";

    const auto assets = mappings->GetArTrackingAssetsByIds({"x"});
    // The id x occurs twice in arContents and both entries come back, the one with the objects
    // first.
    ASSERT_EQ(assets.size(), 2);
    const auto& object = assets[0].arObjects->at(0);
    // The JSON gives just x as 0.5; y is absent and stays 1, as does the whole scale.
    EXPECT_EQ(object.size.ToVector(), QVector2D(0.5, 1)) << "a missing member keeps its default";
    EXPECT_EQ(object.scale.ToVector(), QVector3D(1, 1, 1));

    EXPECT_FALSE(ImageTargetMappings::CreateFromJson(""));
    EXPECT_FALSE(ImageTargetMappings::CreateFromJson("{\"triggerTargets\": 3"));
}

TEST_F(ScanScreen, GivesThePagesOfEachBookTheirOwnIdsAndListsFromTheirOwnMapping)
{
    PutBook("bio1", {{"p1", 1, {"zelle-audio"}}, {"p2", 2, {"blatt-audio"}}});
    // Both books call a page p1, and this one keeps its targets in the unzipped folder. The book's
    // directory in front of the id, as in bio2___p1, keeps the two apart.
    PutBook("bio2", {{"p1", 3, {"auge-audio"}}}, true);
    Open({"bio1", "bio2"});

    EXPECT_EQ(TargetIds(), (QStringList{"bio1___p1", "bio1___p2", "bio2___p1"}));
    HoldUp(3);
    WaitFor(Text("auge-audio", "MediaList"));
    EXPECT_FALSE(ListShows("zelle-audio"));
    EXPECT_EQ(Object("bio2___p1")->GetComponent<OZEL::AR::ImageTargetInfo>()->publicationId, "bio2");

    // The list is closed before the next page is held up, so its next appearance belongs to page
    // 1.
    Tap("MediaListHandle");
    WaitUntilGone(Text("auge-audio", "MediaList"));
    HoldUp(1);
    WaitFor(Text("zelle-audio", "MediaList"));
}

TEST_F(ScanScreen, AnUpdatedBookBringsItsNewMappingWhenTheScreenIsOpenedAgain)
{
    PutBook("bio1", {{"p1", 1, {"alt-audio", "neu-audio"}}});
    Open({"bio1"});
    // The new mapping drops alt-audio, which is still among the book's contents. If it were listed
    // again, the old mapping would still be in use.
    PutMapping("bio1", R"({"triggerTargets": [{"targetIds": ["p1"], "mappedIds": ["neu-audio"]}]})");
    // The books exist only after Open, so the mark has to be set here. The load on the next visit
    // reads the book anew and clears it.
    books.front()->SetPublicationNeedsNewSetupForContentMode(true);

    NavigateTo("Elsewhere");
    ReturnToScan();
    WaitForLoading();
    HoldUp(1);
    WaitFor(Text("neu-audio", "MediaList"));
    EXPECT_FALSE(ListShows("alt-audio"));
    EXPECT_FALSE(books.front()->PublicationNeedsNewSetupForContentMode());
}

TEST_F(ScanScreen, LeavingAndComingBackDuringALoadKeepsEveryPageInItsOwnBook)
{
    PutBook("bio1", {{"p1", 1, {"a-audio"}}, {"p2", 2, {"b-audio"}}, {"p3", 4, {"c-audio"}}});
    PutBook("bio2", {{"p1", 3, {"d-audio"}}});
    // Not waiting for the load is the point: the loop leaves the screen while targets are still
    // being set up.
    Open({"bio1", "bio2"}, false);
    for (int visit = 0; visit < 3; ++visit) {
        Step(2);
        NavigateTo("Elsewhere");
        ReturnToScan();
    }
    // Four ids alone could be a passing state; the frame rate of 30 marks the end of the load, as
    // it does in WaitForLoading.
    ASSERT_TRUE(
        StepUntil([&] { return TargetIds().size() == 4 && Platform::FrameLoop::Current().TargetFrameRate() == 30; }));
    // Leaves time for anything still pending from the earlier visits to add its targets, which the
    // exact list below would reveal.
    Step(5);

    EXPECT_EQ(TargetIds(), (QStringList{"bio1___p1", "bio1___p2", "bio1___p3", "bio2___p1"}));
    // The ids alone do not show whether a page was given to the wrong book, so each prefix is
    // compared with the publication stored beside it.
    for (const auto* info : Screen().Object()->parentItem()->findChildren<OZEL::AR::ImageTargetInfo*>())
        EXPECT_TRUE(info->targetId.startsWith(info->publicationId + "___")) << info->targetId.toStdString();
}

TEST_F(ScanScreen, BrokenMappingsUnknownMediaAndMissingFilesLeaveTheScreenWorking)
{
    PutBook("bio1", {{"p1", 1, {}}, {"p2", 2, {"zelle-audio"}}});
    PutBook("bio2", {{"p1", 3, {"auge-audio"}}});
    PutBook("geo", {{"p1", 4, {"erde-video"}, {"erde-ar"}}});
    // PutBook has already written a mapping, so the broken ones must come after it. Here p1 points
    // to an id that no content has, while p2 stays intact.
    PutMapping("bio1", R"({"triggerTargets": [{"targetIds": ["p1"], "mappedIds": ["nirgends"]},
                                              {"targetIds": ["p2"], "mappedIds": ["zelle-audio"]}]})");
    PutMapping("bio2", "{ kaputt");
    // One of the two objects has unknown content. The known one still has to appear, as the wait
    // for ArVideoSurface checks.
    Platform::WriteFileAtomically(OZEL::IO::IOConfig::GetPublicationImageTargetsMappingPath("geo"), R"({
        "trackingTargets": [{"targetIds": ["p1"], "mappedIds": ["erde-ar"]}],
        "arContents": [{"id": "erde-ar", "arObjects": [{"contentId": "erde-video"}, {"contentId": "unbekannt"}]}]})");
    Open({"bio1", "bio2", "geo"});
    EXPECT_TRUE(log.Contains("ImageTargetMappings Json could not be deserialized : "));

    for (const auto& [seed, page] : {std::pair{1, "bio1___p1"}, std::pair{3, "bio2___p1"}}) {
        HoldUp(seed);
        // An empty list proves nothing until the page is recognised, so that comes first.
        WaitUntilFound(page);
        EXPECT_FALSE(Sees("MediaList/Content_1")) << page;
    }
    HoldUp(4);
    WaitFor("ArVideoSurface");
    HoldUp(2);
    WaitFor(Text("zelle-audio", "MediaList"));
}

TEST_F(ScanScreen, ABookWithOnlyACompiledDatabaseSaysItsPagesCannotBeRecognised)
{
    PutBook("bio1", {{"p1", 1, {"zelle-audio"}}});
    const QDir folder(OZEL::IO::IOConfig::GetPublicationImageTargetsPath("bio1"));
    // Removes the pictures and the JSON list that PutBook wrote, so the XML file below is alone in
    // the folder.
    for (const QString& file : folder.entryList(QDir::Files))
        QFile::remove(folder.filePath(file));
    Platform::WriteFileAtomically(folder.filePath("imageTargets.xml"), "<QCARConfig/>");
    // The error text is awaited in place of the usual end of loading.
    Open({"bio1"}, false);
    WaitFor(Text("Die Seiten dieses Buchs lassen sich leider nicht erkennen", "ScanError"));
    EXPECT_FALSE(Sees("ScanLoading"));
    Screenshot("scan-compiled-database");

    NavigateTo("Elsewhere");
    EXPECT_FALSE(Sees("ScanError")) << "the book's other screens stay usable";
    ReturnToScan();
    WaitFor(Text("Die Seiten dieses Buchs lassen sich leider nicht erkennen", "ScanError"));
}

struct WithoutCamera : ScanStage {
    // A named camera keeps ScanStage from installing its picture camera. Its camera pointer is
    // then not set, so HoldUp and PutAway must not be used here.
    WithoutCamera() : ScanStage({.camera = "no-such-camera"}) {}
};

TEST_F(WithoutCamera, TheErrorPanelTakesThePlaceOfTheLoadingPanel)
{
    PutBook("bio1", {{"p1", 1, {"zelle-audio"}}});
    Open({"bio1"}, false);
    WaitFor(Text("Die Kamera lässt sich gerade nicht starten", "ScanError"));
    EXPECT_FALSE(Sees("ScanLoading"));
    Screenshot("scan-no-camera");
}

TEST_F(ScanScreen, ARefusedCameraIsAskedForAgainOnTheNextVisit)
{
    PutBook("bio1", {{"p1", 1, {"zelle-audio"}}});
    // Has to be set before Open, because the screen asks for the camera when it is shown.
    device.readerGrantsPermissions = false;
    Open({"bio1"}, false);
    WaitFor(Text("Zum Scannen braucht die App Zugriff auf die Kamera", "ScanError"));
    EXPECT_TRUE(log.Contains("Camera Permission wurde abgelehnt"));

    device.readerGrantsPermissions = true;
    NavigateTo("Elsewhere");
    // Opens with the wait this time: once permission is granted, the load has to run through to
    // its end.
    Open({"bio1"});
    EXPECT_FALSE(Sees("ScanError"));
    HoldUp(1);
    WaitFor(Text("zelle-audio", "MediaList"));
}

TEST_F(ScanScreen, APageWithALinkOpensItOnATapAndKeepsItsObjectsWhenFoundAgain)
{
    PutBook("bio1", {{"p1", 1, {"zelle-link"}, {"zelle-ar"}}});
    // Replaces the mapping from PutBook, which writes no arContents. The page now has both a list
    // entry and an object lying on it.
    Platform::WriteFileAtomically(OZEL::IO::IOConfig::GetPublicationImageTargetsMappingPath("bio1"), R"({
        "triggerTargets": [{"targetIds": ["p1"], "mappedIds": ["zelle-link"]}],
        "trackingTargets": [{"targetIds": ["p1"], "mappedIds": ["zelle-ar"]}],
        "arContents": [{"id": "zelle-ar", "arObjects": [{"contentId": "zelle-link", "size": {"x": 0.6, "y": 0.15}}]}]})");
    Open({"bio1"});
    HoldUp(1);
    Tap(Text("zelle-link", "WebLinkButton"));
    // PutBook turns ids containing "link" into WebLink entries whose address ends in the id, and
    // the tap has to open exactly that address.
    EXPECT_THAT(device.openedUrls, ElementsAre(QUrl("https://example.org/zelle-link")));
    EXPECT_FALSE(ListShows("zelle-link")) << "a page with AR objects keeps its list closed";

    PutAway();
    WaitUntilGone("WebLinkButton");
    HoldUp(1);
    WaitFor("WebLinkButton");
    // Exactly one button: finding the page again must show the object it already had and not add a
    // second.
    EXPECT_EQ(Items("WebLinkButton").size(), 1);

    Tap("MediaListHandle");
    WaitFor(Text("zelle-link", "MediaList"));
}

} // namespace

namespace {

TEST_F(ScanScreen, TheSimilarBooksOfAPageAreListedInOrderAndCloseOnATapBeside)
{
    PutBook("bio1", {{"p1", 1, {"zelle-audio"}}});
    Open({"bio1", "bio2"});
    // This local name hides the fixture's list of books, which is why that list is reached through
    // this-> further down.
    auto& books = *Get<OZEL::Controllers::SubmenuFoundDifferentBooksController>();
    // No opened book is called unbekannt, so two of the three ids remain and XX becomes 2. The
    // order given here is kept, with bio2 before bio1.
    books.ShowSimilarBooks({"bio2", "unbekannt", "bio1"}, Testing::PrintedPage(1));
    books.SetTextCountSimilarBooksFound("Diese Seite gibt es in XX Büchern");
    WaitFor(Text("Diese Seite gibt es in 2 Büchern", "SimilarBooks"));
    EXPECT_TRUE(books.IsOpen());
    Advance(1);
    Screenshot("scan-similar-books");

    QStringList order;
    // The rows are siblings, and their order among the children is the order of the list. Hidden
    // siblings are passed over because the reader does not see them.
    for (const QQuickItem* row : Object("SimilarBook_1")->parentItem()->childItems()) {
        if (row->isVisible())
            order << row->objectName();
    }
    EXPECT_EQ(order, (QStringList{"SimilarBook_1", "SimilarBook_2"}));
    EXPECT_TRUE(Sees(Text("Buch bio2", "SimilarBook_1")));
    EXPECT_EQ(OZEL::Controllers::SubmenuFoundDifferentBooksController::GetPublication("bio2"), this->books[1]);

    int closed = 0;
    QObject::connect(&books, &OZEL::Controllers::SubmenuFoundDifferentBooksController::hideCompleted,
                     [&] { ++closed; });
    TapAt({20, 20});
    WaitUntilGone("SimilarBooksCard");
    // The card is gone already; the extra time would let a second hideCompleted arrive and be
    // counted.
    Advance(0.5);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(books.IsOpen());
}

} // namespace
