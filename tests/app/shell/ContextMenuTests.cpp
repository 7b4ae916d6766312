/*
 * Tests the context menus of three buttons that all share one ContextMenus object. Each click in
 * the scene appends a word to the root's "chosen" property, so one string tells which entries were
 * picked, in what order, and whether a tap fell through to the surface behind. The buttons sit
 * near different edges, and Open returns the menu's rectangle in scene coordinates so that its
 * placement can be compared with theirs.
 */
#include "app/shell/contextmenu/ContextMenuButtonController.h"
#include "app/shell/contextmenu/ContextMenusController.h"
#include "support/Reader.h"

#include <gmock/gmock.h>

using namespace Testing;
using namespace VONK::Lumra;
using testing::ElementsAre;

namespace {

struct ContextMenus : testing::Test {
    ContextMenus()
    {
        scene = stage.Load(R"(import Ozel.Content; import Ozel.Framework; import Ozel.Shell; import Ozel.Theme
            SceneObject {
                id: root
                property string chosen
                ServiceRegistry { instances: [menus.controller] }
                SceneObject { LanguageInitializer { languageXmlResourcesPath: "language" } }
                Pressable { anchors.fill: parent; onClicked: root.chosen += "behind" }
                Pressable {
                    objectName: "Top"; x: 300; y: 100; width: 48; height: 48
                    onClicked: topMenu.OnClick()
                    ContextMenuButtonController {
                        id: topMenu
                        ContextMenuEntry { icon: Icons.Sprite("delete"); textId: "Delete"; title: "Weg"; onClicked: root.chosen += "delete" }
                        ContextMenuEntry { textId: "noSuchText"; title: "Teilen"; onClicked: root.chosen += "share" }
                    }
                }
                Pressable {
                    objectName: "Bottom"; x: 300; y: 780; width: 48; height: 48
                    onClicked: bottomMenu.OnClick()
                    ContextMenuButtonController { id: bottomMenu; ContextMenuEntry { title: "Öffnen"; onClicked: root.chosen += "open" } }
                }
                Pressable {
                    objectName: "Left"; x: 20; y: 100; width: 48; height: 48
                    onClicked: leftMenu.OnClick()
                    ContextMenuButtonController { id: leftMenu; ContextMenuEntry { title: "Links"; onClicked: root.chosen += "left" } }
                }
                ContextMenus { id: menus }
            })");
    }

    // The second of waiting lets the menu come to rest, so that its final rectangle is measured
    // and not one on the way there.
    QRectF Open(const char* button)
    {
        reader.Tap(button);
        stage.Advance(1);
        const QQuickItem* menu = reader.WaitFor("ContextMenu");
        return menu->mapRectToScene(menu->boundingRect());
    }

    Stage stage;
    // Holds on to the stage, so it must be declared after it: members are initialised in the order
    // of their declaration.
    Reader reader{stage};
    Platform::SceneObject* scene;
};

TEST_F(ContextMenus, OneMenuServesEveryButtonAndStaysInsideTheLowerAndLeftEdges)
{
    // The button spans 300 to 348 across and 100 to 148 down; the menu hangs from its lower edge,
    // aligned with its right one.
    EXPECT_EQ(Open("Top").topRight(), QPointF(348, 148));
    // A known textId wins over the title, so "Delete" reads "Löschen" and not "Weg", while
    // "noSuchText" falls back to "Teilen".
    EXPECT_THAT(reader.VisibleTexts(), ElementsAre("Löschen", "Teilen"));
    stage.Screenshot("context-menu");
    EXPECT_FALSE(stage.Get<ContextMenusController>()->IsContextMenuOpen()) << "the turned screen closed it";
    stage.Advance(1);
    // Taking the screenshot turned the screen and closed the menu, so it has to be opened again
    // before an entry can be tapped.
    Open("Top");
    reader.Tap(Text("Teilen"));
    reader.WaitUntilGone("ContextMenu");
    stage.Advance(1);

    // This button ends at 780 + 48 = 828, too low for a menu beneath it, so the menu is moved up
    // until its bottom is at 840.
    EXPECT_EQ(Open("Bottom").bottomRight(), QPointF(348, 840));
    EXPECT_THAT(reader.VisibleTexts(), ElementsAre("Öffnen"));
    EXPECT_FALSE(reader.Sees("Icon"));
    reader.Tap(Text("Öffnen"));

    reader.WaitUntilGone("ContextMenu");
    stage.Advance(1);

    // Aligned with the button's right edge at 20 + 48 = 68 the menu would begin left of the
    // screen, so it is shifted to 0; its top stays at 148.
    EXPECT_EQ(Open("Left").topLeft(), QPointF(0, 148)) << "kept inside the left edge";
    reader.Tap(Text("Links"));

    // One word for each entry tapped and no "behind", so none of the taps reached the surface
    // below the menu.
    EXPECT_EQ(scene->property("chosen"), "shareopenleft");
    EXPECT_EQ(stage.Items("ContextMenu").size(), 1);
}

TEST_F(ContextMenus, ATapOutsideOnlyClosesIt)
{
    const auto* menus = stage.Get<ContextMenusController>();
    Open("Top");
    // The point lies outside the buttons, on the surface that fills the scene, which would add
    // "behind" if the tap got through.
    reader.TapAt({20, 500});
    EXPECT_FALSE(menus->IsContextMenuOpen());
    EXPECT_EQ(scene->property("chosen"), "");

    // Inside the Top button, and tapped without waiting, so the menu is still fading.
    reader.TapAt({320, 120});
    EXPECT_FALSE(menus->IsContextMenuOpen()) << "The button rests while its menu fades out";

    stage.Advance(1);
    Open("Top");
    EXPECT_TRUE(menus->IsContextMenuOpen());
}

} // namespace
