#include "GlossaryApp.h"

using namespace Testing;

namespace {

struct TurnedGlossary : GlossaryApp {
    void Turn(QSize size)
    {
        app.device.SetScreenSize(size);
        ASSERT_TRUE(app.StepUntil(
            [&] { return (app.Window().width() > app.Window().height()) == (size.width() > size.height()); }, 5));
        app.Advance(1);
    }
    void TurnToLandscape() { Turn(QSize(app.options.screen.size).transposed()); }
};

OZEL_RUN_ON_EVERY_SCREEN(TurnedGlossary);

} // namespace

TEST_P(TurnedGlossary, OnATurnedScreenTheEditorKeepsSpeichernInSightAndTheTypedTextAcrossTurns)
{
    StartWithBook();
    TurnToLandscape();
    app.Tap("DefinitionsScreen/AddDefinitionButton");
    app.Tap("AddDefinitionScreen/TitleField");
    app.Type("Osmose");
    app.Tap("AddDefinitionScreen/DescriptionField");
    app.Type("Wasser wandert durch eine Membran.");
    app.Advance(0.5);
    EXPECT_TRUE(app.Sees("AddDefinitionScreen/SaveButton"));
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
    app.Type("X");
    app.WaitFor(Text("Kein Begriff passt", "DefinitionsScreen"));
    Turn(app.options.screen.size);
    EXPECT_TRUE(app.Sees(Text("Kein Begriff passt", "DefinitionsScreen")));
}
