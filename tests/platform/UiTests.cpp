#include "platform/scene/FrameLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "support/Reader.h"

#include <gmock/gmock.h>

using namespace Platform;
using namespace Testing;
using testing::ElementsAre;

namespace {

struct Ui : testing::Test {
    SceneObject* LoadList()
    {
        SceneObject* root = stage.Load(R"(SceneObject { id: root; property int clicks
            SceneObject { objectName: "List"; width: 400; height: 400; clip: true
                CanvasGroup {}
                ScrollRect { content: rows; horizontal: false }
                SceneObject { id: rows; objectName: "Rows"; placement: SceneObject.Top; height: 2000
                    SceneObject { objectName: "Row"; y: 200; width: 400; height: 50; Button { onClicked: root.clicks++ } }
                    SceneObject { objectName: "Last"; y: 1950; width: 400; height: 50; Button { onClicked: root.clicks += 10 } }
                } }
            SceneObject { objectName: "Cover"; active: false; blocksPointer: true; placement: SceneObject.Fill } })");
        rows = stage.Object("Rows");
        return root;
    }

    Stage stage;
    Reader reader{stage};
    SceneObject* rows = nullptr;
};

} // namespace

TEST_F(Ui, AnchoredRectanglesFollowTheirParentAlsoWhileInactive)
{
    stage.Load(R"(SceneObject { SceneObject { objectName: "Parent"; active: false; width: 200; height: 100
        SceneObject { objectName: "Sheet"; anchoredPosition: Qt.point(0, 10); height: 30; placement: SceneObject.Bottom }
        SceneObject { objectName: "Plain"; x: 5; y: 7 } } })");
    SceneObject* sheet = stage.Object("Sheet");
    const auto geometry = [&] { return QRectF(sheet->position(), sheet->size()); };
    EXPECT_EQ(geometry(), QRectF(0, 60, 200, 30));
    EXPECT_EQ(stage.Object("Plain")->AnchoredPosition(), QPointF(5, -7));

    stage.Object("Parent")->setSize({300, 200});
    sheet->setHeight(50);
    EXPECT_EQ(geometry(), QRectF(0, 140, 300, 50));

    sheet->SetOffsets({20, 0}, {-30, 40});
    EXPECT_EQ(geometry(), QRectF(20, 160, 250, 40));

    sheet->SetLocalScale(2);
    EXPECT_EQ(sheet->ScreenCorners()[SceneObject::TopLeft], QPointF(145 - 250, 840 - 200 + 80));
    EXPECT_EQ(sheet->ScreenToLocal({155, 660}), QPointF(5, 10));
}

TEST_F(Ui, ACanvasCoversTheScreenInItsOwnUnits)
{
    stage.Load(R"(SceneObject { SceneObject { objectName: "Canvas"; Canvas { scaleFactor: 2 } } })");
    EXPECT_EQ(stage.Object("Canvas")->size(), QSizeF(200, 420));
    stage.device.SetScreenSize({600, 400});
    EXPECT_EQ(stage.Object("Canvas")->ScreenCorners()[SceneObject::BottomRight], QPointF(600, 0));
}

TEST_F(Ui, AButtonClicksUnlessDraggedCoveredOrSwitchedOff)
{
    const SceneObject* root = LoadList();
    const QPointF row = reader.Reach("Row");
    reader.TapAt(row);
    reader.DragFrom(row, {4, 4});
    EXPECT_EQ(root->property("clicks"), 2);

    reader.DragFrom(row, {60, 0});
    stage.Object("Cover")->SetActive(true);
    EXPECT_FALSE(reader.Sees("Row"));
    reader.TapAt(row);
    stage.Object("Cover")->SetActive(false);
    stage.Get<CanvasGroup>()->SetInteractable(false);
    reader.TapAt(row);
    EXPECT_EQ(root->property("clicks"), 2);

    stage.Get<CanvasGroup>()->SetInteractable(true);
    reader.Tap("Last");
    EXPECT_EQ(root->property("clicks"), 12);
}

TEST_F(Ui, WhatTremblesBySensorNoiseCanBeReachedAndWhatSlidesCannot)
{
    stage.Load(R"(SceneObject { SceneObject { objectName: "OnPage"; x: 100; y: 100; width: 200; height: 100 } })");
    QQuickItem& onPage = *stage.Object("OnPage");
    int frame = 0;
    const auto connection = QObject::connect(&FrameLoop::Current(), &FrameLoop::frameStarted,
                                             [&] { onPage.setX(100 + 0.01 * (++frame % 7)); });
    EXPECT_LT(QLineF(reader.Reach("OnPage"), {200, 150}).length(), 1) << "as a page followed by the camera does";

    QObject::disconnect(connection);
    QObject::connect(&FrameLoop::Current(), &FrameLoop::frameStarted, [&] { onPage.setX(onPage.x() + 4); });
    EXPECT_THROW(reader.Reach("OnPage"), std::runtime_error);
}

TEST_F(Ui, AListCoastsSpringsBackAndTakesTheWheel)
{
    LoadList();
    reader.DragFrom({200, 300}, {0, -200}, 0.2);
    const qreal atRelease = rows->AnchoredPosition().y();
    stage.Advance(4);
    EXPECT_GT(rows->AnchoredPosition().y(), atRelease + 200);
    EXPECT_EQ(stage.Get<ScrollRect>()->Velocity(), QPointF());

    stage.Get<ScrollRect>()->SetVerticalNormalizedPosition(1);
    reader.DragFrom({200, 100}, {0, 200});
    EXPECT_THAT(rows->y(), testing::AllOf(testing::Gt(30), testing::Lt(150)));
    stage.Advance(2);
    EXPECT_NEAR(rows->y(), 0, 0.01);

    reader.Wheel({200, 200}, -100);
    EXPECT_NEAR(rows->y(), -1600, 0.01);
    rows->setHeight(100);
    stage.Step();
    EXPECT_NEAR(rows->y(), 0, 0.01);
}

TEST_F(Ui, FingersCanBePolledAndACancelledOneDoesNotClick)
{
    const SceneObject* root = LoadList();
    const auto phases = [] {
        std::vector<TouchPhase> result;
        std::ranges::transform(Input::Current().Touches(), std::back_inserter(result), &Touch::phase);
        return result;
    };
    reader.Touch({{1, {100, 220}}});
    reader.Touch({{1, {101, 220}}, {2, {300, 600}}});
    EXPECT_THAT(phases(), ElementsAre(TouchPhase::Moved, TouchPhase::Began));
    EXPECT_EQ(Input::Current().Touches()[1].position, QPointF(300, 240));
    reader.Touch({{1, {101, 220}}});
    EXPECT_THAT(phases(), ElementsAre(TouchPhase::Stationary, TouchPhase::Ended));
    reader.CancelTouches();
    EXPECT_THAT(phases(), ElementsAre(TouchPhase::Canceled));
    EXPECT_EQ(root->property("clicks"), 0);

    Input::Current().SetMultiTouchEnabled(false);
    reader.Touch({{3, {100, 220}}});
    reader.Touch({{3, {100, 220}}, {4, {300, 600}}});
    EXPECT_EQ(phases().size(), 1u);
    reader.Touch({});
    EXPECT_EQ(root->property("clicks"), 1);
}

TEST_F(Ui, SliderAndInputFieldTakeTheReadersInput)
{
    stage.Load(R"(SceneObject {
        SceneObject { objectName: "Slider"; width: 200; height: 40; Slider { maxValue: 10 } }
        SceneObject { objectName: "Field"; y: 100; width: 300; height: 40
            InputField { editor: input }
            TextInput { id: input; anchors.fill: parent } } })");
    QStringList changes;
    auto* field = stage.Get<InputField>();
    QObject::connect(field, &InputField::valueChanged, [&](const QString& text) { changes.append(text); });

    field->SetTextWithoutNotify("x");
    reader.Tap("Field");
    reader.Type("Äb");
    reader.Drag("Slider", {50, 0});
    reader.Type("not focused");
    EXPECT_THAT(changes, ElementsAre("xÄ", "xÄb"));
    EXPECT_NEAR(stage.Get<Slider>()->Value(), 7.5, 0.01);
}

TEST_F(Ui, ALabelKnowsItsTagsItsHeightAndItsLinks)
{
    stage.Load(
        R"(SceneObject { RichLabel { objectName: "Label"; width: 300; font.pixelSize: 16; lineHeight: 1.2; linksFollowed: true } })");
    auto* label = static_cast<Label*>(stage.Items("Label").front());

    label->SetText(
        "<link=\"a&b\">Zelle</link> <img src=\"x.png\"> 1 < 2 <b>und  <i>fett</i></b>\n<color=#ff0000>rot</color>");
    EXPECT_EQ(RichText(label->Text()).PlainText(), "Zelle <img src=\"x.png\"> 1 < 2 und \u00a0fett\nrot");
    EXPECT_EQ(label->LinkAt({10, 832}), "a&b");
    EXPECT_EQ(label->LinkAt({100, 832}), std::nullopt);
    label->SetLinksFollowed(false);
    EXPECT_FALSE(label->StyledText().contains("<a ")) << "a link that no tap follows reads as text";
    EXPECT_EQ(label->LinkAt({10, 832}), std::nullopt);
    label->SetLinksFollowed(true);

    const qreal predicted = label->HeightForWidth(80);
    EXPECT_GT(predicted, label->height());
    label->setWidth(80);
    EXPECT_NEAR(label->height(), predicted, 1);
}

TEST_F(Ui, AGridPlacesItsActiveChildren)
{
    stage.Load(R"(SceneObject { SceneObject { objectName: "Grid"
        GridLayoutGroup { cellSize: Qt.size(50, 20); spacing: Qt.size(10, 5); columns: 2 }
        SceneObject {} SceneObject { active: false } SceneObject {} SceneObject { objectName: "Third" } } })");
    EXPECT_EQ(stage.Object("Third")->position(), QPointF(0, 25));
    EXPECT_EQ(stage.Object("Grid")->size(), QSizeF(110, 45));
}
