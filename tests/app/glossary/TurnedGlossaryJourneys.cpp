/*
 * Checks the glossary on a turned device: typed text, search hits, an open question and the topic
 * bar have to survive the change of size and stay usable on a low screen. The fixture turns by
 * setting a new screen size and waiting until the window has followed. Tests load the book at the
 * configured size, turn, act, and in part turn back. What was typed is then checked in the fields
 * or in the stored titles.
 */
#include "GlossaryApp.h"
#include "app/glossary/list/ScrollBarTopicsView.h"

#include <set>

using namespace Testing;

namespace {

struct TurnedGlossary : GlossaryApp {
    // Setting the size does not mean that the window has it yet, so this steps until both agree on
    // which side is longer, for at most five seconds. The assertion inside needs a function that
    // returns void.
    void Turn(QSize size)
    {
        app.device.SetScreenSize(size);
        ASSERT_TRUE(app.StepUntil(
            [&] { return (app.Window().width() > app.Window().height()) == (size.width() > size.height()); }, 5));
        app.Advance(1);
    }
    // Transposes the configured size and not the current one, so a second call in a row does not
    // turn the screen back.
    void TurnToLandscape() { Turn(QSize(app.options.screen.size).transposed()); }
};

OZEL_RUN_ON_EVERY_SCREEN(TurnedGlossary);

} // namespace

TEST_P(TurnedGlossary, OnATurnedScreenTheEditorKeepsSpeichernInSightAndTheTypedTextAcrossTurns)
{
    StartWithBook();
    TurnToLandscape();
    BeginOwnTerm("Osmose");
    app.Tap("AddDefinitionScreen/DescriptionField");
    app.Type("Wasser wandert durch eine Membran.");
    app.Advance(0.5);
    EXPECT_TRUE(app.Sees("AddDefinitionScreen/SaveButton"));
    // Back and forth once more: the editor has to carry both texts through two further changes of
    // size.
    Turn(app.options.screen.size);
    TurnToLandscape();
    EXPECT_TRUE(app.Sees(Text("Osmose", "AddDefinitionScreen/TitleField")));
    EXPECT_TRUE(app.Sees(Text("Wasser wandert", "AddDefinitionScreen/DescriptionField")));
    EXPECT_TRUE(app.Sees("AddDefinitionScreen/SaveButton"));
    app.Screenshot("glossary-editor-turned");
    app.Tap("AddDefinitionScreen/SaveButton");
    app.WaitUntilGone("AddDefinitionScreen");
    EXPECT_EQ(StoredOwnTitles("bio1"), QStringList{"Osmose"});
}

TEST_P(TurnedGlossary, TheSearchKeepsItsTextAndHitsAcrossATurn)
{
    StartWithBook();
    app.Tap("DefinitionsScreen/SearchField");
    app.Type("Zellsaft");
    app.Advance(0.5);
    TurnToLandscape();
    EXPECT_TRUE(app.Sees(Text("Zellsaft", "DefinitionsScreen/SearchField")));
    EXPECT_TRUE(app.Sees(Text("Mit Zellsaft gefüllter Raum", "DefinitionsScreen/DefinitionRow")));
    EXPECT_FALSE(app.Sees(Text("Kleinste lebende Einheit", "DefinitionsScreen/DefinitionRow")));
    // Typed without tapping the field again, so the field must have kept the focus across the
    // turn. The text becomes "ZellsaftX", which no term contains.
    app.Type("X");
    app.WaitFor(Text("Kein Begriff passt", "DefinitionsScreen"));
    Turn(app.options.screen.size);
    EXPECT_TRUE(app.Sees(Text("Kein Begriff passt", "DefinitionsScreen")));
}

TEST_P(TurnedGlossary, TheHeadersCloseButtonAsksAsTheBackKeyDoesAndKeepsTheTermOnASecondThought)
{
    StartWithBook();
    app.Tap("DefinitionsScreen/AddDefinitionButton");
    app.Tap("AddDefinitionScreen/TitleField");
    app.Type("Diffusion");
    app.Tap("Header/CloseButton");
    app.WaitFor(Text("Möchtest du deine Änderungen speichern?", "PopUp"));
    TurnToLandscape();
    // With the question open, the back key closes just the question; the editor stays, with
    // nothing saved or thrown away.
    app.PressBack();
    app.WaitUntilGone("PopUp");
    app.Advance(1);
    ASSERT_TRUE(app.Sees(Text("Diffusion", "AddDefinitionScreen/TitleField")));
    app.Tap("Header/CloseButton");
    app.Tap(Text("Speichern", "PopUp"));
    app.WaitUntilGone("AddDefinitionScreen");
    EXPECT_EQ(StoredOwnTitles("bio1"), QStringList{"Diffusion"});
}

TEST_P(TurnedGlossary, OnALowScreenAFingerSlidingAlongTheThinnedTopicBarReachesEverySection)
{
    StartWithBook();
    TurnToLandscape();
    // The names serve the messages and screenshots; the list itself is changed by the switch at
    // the end of each round. The bar is looked up anew each time.
    for (const char* list : {"letters", "chapters"}) {
        const auto* topics = app.Get<OZEL::Views::ScrollBarTopicsView>("DefinitionsScreen/TopicBar");
        const QQuickItem* bar = app.WaitFor("DefinitionsScreen/TopicBar");
        // One unit inside either end and in the middle of the width, so that the finger stays on
        // the bar.
        const QPointF top = bar->mapToScene({bar->width() / 2, 1});
        const QPointF bottom = bar->mapToScene({bar->width() / 2, bar->height() - 1});
        // A set, because the finger passes many positions within one section and its id may be
        // reported repeatedly.
        std::set<int> reached;
        const auto counting = QObject::connect(topics, &OZEL::Views::ScrollBarTopicsView::buttonSelected,
                                               [&](int id) { reached.insert(id); });
        app.Press(top);
        // 201 positions from end to end: step 0 is the top, step 100 the middle, step 200 the
        // bottom.
        for (int step = 0; step <= 200; ++step)
            app.MoveTo(top + (bottom - top) * step / 200);
        app.Release();
        // The connection writes to a set that lives for this round alone, so it is cut before the
        // round ends.
        QObject::disconnect(counting);
        app.Advance(0.5);
        // With just a few sections the slide would prove little, so a minimum is demanded first.
        ASSERT_GE(topics->Titles().size(), 5) << list;
        EXPECT_EQ(reached.size(), size_t(topics->Titles().size())) << list;
        app.Screenshot(QString("glossary-topic-bar-low-") + list);
        app.Tap("DefinitionsScreen/ListSwitch");
        app.Advance(1);
    }
}

TEST_P(TurnedGlossary, ALongExplanationTypedOnATurnedScreenKeepsTheLineBeingTypedInSight)
{
    StartWithBook();
    TurnToLandscape();
    BeginOwnTerm("Osmose");
    app.Tap("AddDefinitionScreen/DescriptionField");
    for (int line = 1; line <= 16; ++line) {
        app.Type(QString("Zeile %1 der Erklärung.").arg(line));
        app.PressKey(Qt::Key_Return);
    }
    app.Type("Letzte Zeile");
    app.Advance(0.5);
    EXPECT_TRUE(app.Sees(Text("Letzte Zeile", "AddDefinitionScreen/DescriptionField")));
    QQuickItem* input = app.WaitFor(Text("Letzte Zeile", "AddDefinitionScreen/DescriptionField"));
    // The cursor rectangle is given in the field's own coordinates. It is mapped to the scene to
    // be compared with the lower edge of the window and the bottom of the header.
    const QRectF caret = input->mapRectToScene(input->property("cursorRectangle").toRectF());
    EXPECT_LE(caret.bottom(), app.Window().height()) << caret.bottom();
    EXPECT_GE(caret.top(),
              app.WaitFor("Header")->mapRectToScene(QRectF(0, 0, 1, app.WaitFor("Header")->height())).bottom());
    app.Screenshot("glossary-editor-long");
}
