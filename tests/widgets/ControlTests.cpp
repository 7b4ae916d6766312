#include "WidgetTest.h"
#include "widgets/controls/AnimatedBurgerButton.h"
#include "widgets/controls/ButtonSliderSwitch.h"
#include "widgets/controls/SwitchActiveStateButton.h"
#include "widgets/controls/Toggle.h"

using namespace Testing;
using namespace Platform;
using VONK::Library::UI::Toggle;

namespace {

using ControlTest = WidgetTest;

QColor ColorOf(QQuickItem* item)
{
    return item->property("color").value<QColor>();
}

} // namespace

TEST_F(ControlTest, ToggleGroupsKeepOneSelected)
{
    Load(R"(
        ToggleGroup { id: group; onToggleSelected: toggle => note("selected" + toggle.object.objectName) }
        Repeater { model: ["A", "B"]
            SceneObject { objectName: modelData; y: index * 60; width: 100; height: 48
                Button { onClicked: toggle.OnClick() }
                Toggle { id: toggle; toggleGroup: group; isSelected: index == 0
                    onToggleChanged: note("changed" + modelData); onToggleClicked: note("clicked" + modelData) } } }
        SceneObject { y: 200
            Toggle { highlightMode: Toggle.ChangeObject; idleObject: idle; selectedObject: chosen; isSelected: true }
            SceneObject { id: idle; objectName: "Idle" }
            SceneObject { id: chosen; objectName: "Chosen" } })");
    auto* a = stage.Get<Toggle>("A");
    auto* b = stage.Get<Toggle>("B");
    EXPECT_EQ(Heard(), "") << "The scene's state is shown without events";
    EXPECT_TRUE(stage.Object("Chosen")->IsActive());
    EXPECT_FALSE(stage.Object("Idle")->IsActive());

    reader.Tap("B");
    EXPECT_EQ(Heard(), "changedB changedA selectedB clickedB");
    reader.Tap("B");
    EXPECT_EQ(Heard(), "clickedB") << "A selected toggle stays so";

    a->Select(false);
    EXPECT_EQ(Heard(), "");
    EXPECT_FALSE(b->IsSelected()) << "The one before is deselected silently";

    a->Deselect(true);
    EXPECT_EQ(Heard(), "changedA");
    reader.Tap("A");
    EXPECT_EQ(Heard(), "changedA clickedA") << "It is the group's choice already";
}

TEST_F(ControlTest, ChipsShowTheirState)
{
    Load(R"(
        SceneObject { ToggleGroup { id: group }
            Row { ToggleChip { objectName: "Videos"; group: group; text: "Videos"; selected: true }
                  ToggleChip { objectName: "Bilder"; group: group; text: "Bilder" } } })");
    const auto label = [&](const char* text) { return reader.WaitFor(Text(text)); };
    EXPECT_EQ(ColorOf(label("Videos")), QColor("#FFFFFF"));
    EXPECT_EQ(ColorOf(label("Bilder")), QColor("#18212B"));
    reader.Tap(Text("Bilder"));
    EXPECT_EQ(ColorOf(label("Videos")), QColor("#18212B"));
    EXPECT_EQ(ColorOf(label("Bilder")), QColor("#FFFFFF"));
}

namespace {

// A switch of 52 at (100, 100), whose thumb travels from -10 to +10.
struct SlideSwitchTest : WidgetTest {
    SlideSwitchTest()
    {
        Load(R"(
            SlideSwitch { id: slide; objectName: "Switch"; x: 100; y: 100
                Connections { target: slide.control
                    function onSwitchToLeftEvent() { note("left") }
                    function onSwitchToRightEvent() { note("right") } } })");
        control = stage.Get<OZEL::Buttons::ButtonSliderSwitch>();
        thumb = stage.Object("Switch/Thumb");
    }

    qreal ThumbX() const { return thumb->AnchoredPosition().x(); }
    QPointF ThumbInWindow() const { return thumb->mapToScene({thumb->width() / 2, thumb->height() / 2}); }

    OZEL::Buttons::ButtonSliderSwitch* control = nullptr;
    SceneObject* thumb = nullptr;
};

} // namespace

TEST_F(SlideSwitchTest, FollowsTheFingerAndSnapsToAnEdge)
{
    EXPECT_DOUBLE_EQ(ThumbX(), -10) << "It starts on the left";

    reader.Press(ThumbInWindow());
    reader.MoveTo(ThumbInWindow() + QPointF(10, 0));
    reader.MoveTo(ThumbInWindow() + QPointF(5, 0));
    EXPECT_DOUBLE_EQ(ThumbX(), 5);
    reader.Release();
    EXPECT_EQ(Heard(), "right") << "At once";
    stage.Step(12);
    EXPECT_LT(ThumbX(), 10);
    stage.Step(12);
    EXPECT_DOUBLE_EQ(ThumbX(), 10) << "After 0.4 s";

    DragSlowly(ThumbInWindow(), {100, 0});
    EXPECT_EQ(Heard(), "right") << "Also when the state stays";
    EXPECT_DOUBLE_EQ(ThumbX(), 10);

    DragSlowly(ThumbInWindow(), {-12, 0});
    Settle();
    EXPECT_EQ(Heard(), "left");
    EXPECT_DOUBLE_EQ(ThumbX(), -10);
}

TEST_F(SlideSwitchTest, TapsSwitchAndSettingTheLookRaisesNothing)
{
    thumb->SetAnchoredX(0);
    reader.Tap("Switch");
    EXPECT_EQ(Heard(), "right") << "From the middle it goes right";

    control->SetGFXStateToLeft();
    EXPECT_DOUBLE_EQ(ThumbX(), -10);
    control->SetGFXStateToRight();
    EXPECT_DOUBLE_EQ(ThumbX(), 10);
    EXPECT_EQ(Heard(), "");
    reader.Tap("Switch");
    Settle();
    EXPECT_EQ(Heard(), "left");
    EXPECT_DOUBLE_EQ(ThumbX(), -10);
    EXPECT_DOUBLE_EQ(stage.Object("Switch")->property("progress").toDouble(), 0);
}

TEST_F(ControlTest, SwitchButtonsShowTheOneThatUndoesTheOther)
{
    Load(R"(
        SceneObject {
            SwitchActiveStateButton { id: plain; activateButton: on; deactivateButton: off
                onActivateEvent: note("activate"); onDeactivateEvent: note("deactivate") }
            SceneObject { id: on; objectName: "On" }
            SceneObject { id: off; objectName: "Off" } }
        SceneObject {
            SwitchActiveStateButton { id: early; onDeactivateEvent: note("early") }
            Component.onCompleted: early.Initialize() })");
    EXPECT_EQ(Heard(), "early deactivate") << "Each once, the one initialised early no more on its first frame";
    EXPECT_TRUE(stage.Object("On")->IsActive());
    EXPECT_FALSE(stage.Object("Off")->IsActive());

    QMetaObject::invokeMethod(stage.Get<VONK::Library::Utils::Buttons::SwitchActiveStateButton>(), "OnClickActivate");
    EXPECT_EQ(Heard(), "activate");
    EXPECT_FALSE(stage.Object("On")->IsActive());
    EXPECT_TRUE(stage.Object("Off")->IsActive());
}

TEST_F(ControlTest, ButtonsTintAllTheirGraphics)
{
    Load(R"(
        SceneObject { objectName: "Tinted"; width: 200; height: 60
            MultiTargetButton { targetGraphic: face; selectedColor: "#FF0000"; fadeDuration: 0 }
            Rectangle { id: face; objectName: "Face"; anchors.fill: parent; color: "white"
                Text { objectName: "Caption"; text: "Weiter"; color: "#808080" } } })");
    reader.Tap("Tinted");
    stage.Step(2);
    EXPECT_EQ(ColorOf(stage.Items("Face").front()), QColor("#FF0000")) << "Selected after the press";
    EXPECT_EQ(ColorOf(stage.Items("Caption").front()), QColor(128, 0, 0));
    reader.TapAt({300, 600});
    stage.Step(2);
    EXPECT_EQ(ColorOf(stage.Items("Face").front()), QColor("white"));
}

TEST_F(ControlTest, MenuButtonsTurnIntoACross)
{
    Load(R"(
        SceneObject { width: 48; height: 48
            AnimatedBurgerButton { stripe1RectTransform: top; stripe2Image: middle; stripe3RectTransform: bottom }
            SceneObject { id: top; objectName: "Top"; placement: SceneObject.Center; anchoredPosition: Qt.point(0, 8); width: 24; height: 2 }
            Rectangle { id: middle; objectName: "Middle"; anchors.centerIn: parent; width: 24; height: 2 }
            SceneObject { id: bottom; placement: SceneObject.Center; anchoredPosition: Qt.point(0, -8); width: 24; height: 2 } })");
    auto* burger = stage.Get<VONK::Library::UI::AnimatedBurgerButton>();
    SceneObject* top = stage.Object("Top");

    burger->Toggle();
    EXPECT_TRUE(burger->IsInCloseState()) << "At the start of the animation";
    stage.Step(24);
    EXPECT_DOUBLE_EQ(top->AnchoredPosition().y(), 0);
    EXPECT_DOUBLE_EQ(top->rotation(), -45);
    EXPECT_DOUBLE_EQ(stage.Items("Middle").front()->opacity(), 0);

    burger->SetToBurgerState();
    stage.Step();
    EXPECT_DOUBLE_EQ(top->AnchoredPosition().y(), 8);
    EXPECT_DOUBLE_EQ(top->rotation(), 0);
}

TEST_F(ControlTest, LinksInATextReportTheirIds)
{
    Load(R"(
        SceneObject { objectName: "Definition"; x: 20; y: 20; width: 300; height: 100
            RichTextLinkHandler { onLinkClickedEvent: id => note(id) }
            RichLabel { width: parent.width; text: "<link=\"Zelle\">Zelle</link> und mehr" } })");
    reader.TapAt({28, 28});
    EXPECT_EQ(Heard(), "Zelle");
    reader.TapAt({300, 100});
    EXPECT_EQ(Heard(), "") << "No link, nothing";
}
