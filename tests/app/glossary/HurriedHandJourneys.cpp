/*
 * Tries input that comes faster than the screens move: the back key right after a tap, double taps
 * on the star, and fingers flicked or held on the topic bar. Positions are found once and then
 * tapped directly, with little or no app time in between, so that one action meets the transition
 * of the one before. Afterwards the list, the stored favourites and the count of opened pages must
 * agree with what was done.
 */
#include "GlossaryApp.h"
#include "platform/storage/Preferences.h"

#include <QQuickItem>

using namespace Testing;

namespace {

/// A pupil whose back key is quicker than the screens, on every screen format.
struct GlossaryHurry : GlossaryApp {
    QString StoredFavourites() const { return Platform::Preferences::Current().GetString("bio1_FAVORITES"); }
};

OZEL_RUN_ON_EVERY_SCREEN(GlossaryHurry);

} // namespace

TEST_P(GlossaryHurry, ARowTappedWithTheBackKeyAtOnceLeavesTheListAsItWasAndStillOpensPages)
{
    StartWithBook();
    CountPagesShown();
    // The point is kept for all the taps below, so they hit the row only if the list has not moved
    // in the meantime.
    const QPointF row = ReachRow("Kleinste lebende Einheit");
    for (const double wait : {0.0, 0.05, 0.2}) {
        app.TapAt(row);
        app.Advance(wait);
        app.PressBack();
        app.Advance(1);
        EXPECT_FALSE(app.Sees("DefinitionPage")) << wait;
        EXPECT_FALSE(app.Sees("PopUp")) << wait << ": " << app.VisibleTexts().join(" | ").toStdString();
        EXPECT_TRUE(app.Sees(Text("Kleinste lebende Einheit", "DefinitionsScreen/DefinitionRow"))) << wait;
    }
    // A round may or may not get as far as opening the page before the back key arrives, so three
    // rounds allow at most three pages. The unhurried tap below must then add exactly one.
    EXPECT_LE(pagesShown, 3);
    const int before = pagesShown;
    app.TapAt(row);
    app.WaitFor(Text("Kleinste lebende Einheit", "DefinitionPage"));
    app.Advance(1);
    EXPECT_EQ(pagesShown, before + 1);
    app.PressBack();
    app.WaitUntilGone("DefinitionPage");
}

TEST_P(GlossaryHurry, TheStarTwiceAndTheBackKeyAtOnceChangeNothing)
{
    StartWithBook();
    TapRow("Kleinste lebende Einheit");
    const QPointF star = app.Reach("DefinitionPage/FavoriteToggle");
    app.TapAt(star);
    app.TapAt(star);
    app.PressBack();
    app.Advance(1);
    EXPECT_FALSE(app.Sees("DefinitionPage"));
    // Nothing may have been written at all, or the mark may have been stored and taken back; both
    // leave no favourite.
    EXPECT_TRUE(StoredFavourites().isEmpty() || StoredFavourites() == "[]") << StoredFavourites().toStdString();

    // Once, then away at once: the mark holds, and the favourites show it.
    TapRow("Kleinste lebende Einheit");
    app.TapAt(app.Reach("DefinitionPage/FavoriteToggle"));
    app.PressBack();
    app.Advance(1);
    EXPECT_EQ(StoredFavourites(), R"(["zelle"])");
    ShowScreen("Favorites");
    app.WaitFor(Text("Kleinste lebende Einheit", "FavoritesScreen/DefinitionRow"));
    ScrollToRow("Kleinste lebende Einheit", "FavoritesScreen");
    app.Tap(Text("Kleinste lebende Einheit", "FavoritesScreen/DefinitionRow"));
    app.TapAt(app.Reach("DefinitionPage/FavoriteToggle"));
    app.PressBack();
    app.Advance(1);
    // Here only "[]" will do, since a favourite was stored before and its removal has to be
    // written too.
    EXPECT_EQ(StoredFavourites(), "[]");
    EXPECT_FALSE(app.Sees(Text("Kleinste lebende Einheit", "FavoritesScreen/DefinitionRow")));
    EXPECT_TRUE(app.Sees(Text("Noch keine Favoriten", "FavoritesScreen")));
}

TEST_P(GlossaryHurry, AFingerFlickedAlongTheTopicBarInOneMoveLandsWhereItIs)
{
    StartWithBook();
    const QQuickItem* bar = app.WaitFor("DefinitionsScreen/TopicBar");
    const QPointF top = bar->mapToScene({bar->width() / 2, 4});
    const QPointF bottom = bar->mapToScene({bar->width() / 2, bar->height() - 4});
    app.Press(top);
    // A single move skips all the letters in between, and no time passes before the check, so the
    // bubble must follow the position and not the path.
    app.MoveTo(bottom);
    EXPECT_TRUE(app.Sees(Text("Z", "TopicBubble")));
    app.Release();
    app.Advance(0.5);
    EXPECT_TRUE(app.Sees(Text("Z", "StuckTitle")) || app.Sees(Text("Z", "SectionTitle")))
        << app.VisibleTexts().join(" | ").toStdString();

    // The same with a finger, back to the top.
    app.Touch({{1, bottom}});
    // The same number 1 makes this the same finger, moved from bottom to top; the empty set that
    // follows lifts it.
    app.Touch({{1, top}});
    app.Touch({});
    app.Advance(0.5);
    EXPECT_TRUE(app.Sees(Text("3D-Druck", "DefinitionsScreen/DefinitionRow")))
        << app.VisibleTexts().join(" | ").toStdString();
}

TEST_P(GlossaryHurry, AFingerHeldOnTheTopicBarWhileTheListMeasuresItsRowsKeepsItsTopicInPlace)
{
    StartWithBook();
    const QQuickItem* bar = app.WaitFor("DefinitionsScreen/TopicBar");
    const QQuickItem* list = app.WaitFor("DefinitionsScreen/DefinitionsList");
    for (const double share : {0.5, 0.8, 0.3}) {
        app.Press(bar->mapToScene({bar->width() / 2, bar->height() * share}));
        app.Step();
        QString topic;
        // Takes the text of the last visible child; hidden ones leave topic as it was.
        for (const QQuickItem* label : app.WaitFor("TopicBubble")->childItems())
            topic = label->isVisible() ? label->property("text").toString() : topic;
        // Measures the heading against the list and looks it up anew on each call, so that landed
        // can be compared with its place after the rows were measured and after the release.
        const auto place = [&] {
            return app.WaitFor(Text(topic, "DefinitionsScreen/SectionTitle"))->mapToItem(list, {0, 0}).y();
        };
        const qreal landed = place();
        EXPECT_LT(landed, list->height() / 2) << topic.toStdString();
        // Meanwhile the rows are measured, and the list moves by what they differ from their guesses.
        app.Advance(2);
        EXPECT_NEAR(place(), landed, 1) << share << " " << topic.toStdString();
        app.Release();
        app.Advance(1);
        EXPECT_NEAR(place(), landed, 1) << share << " " << topic.toStdString();
    }
}
