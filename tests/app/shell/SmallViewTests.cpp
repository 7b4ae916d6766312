/*
 * Tests small views that hold texts and states for QML to draw. In one test plain labels are bound
 * to the views' properties, and changes to the view models must arrive in them. In the other a
 * press runs through a toggle to its TextToggle, whose signal is recorded while a group keeps the
 * choices exclusive.
 */
#include "app/shell/views/SimpleRichTextView.h"
#include "app/shell/views/SimpleTitleWithSubtitleAndBottomLineView.h"
#include "app/shell/views/TextToggle.h"
#include "support/Reader.h"

#include <gmock/gmock.h>

using namespace Testing;
using namespace OZEL::Views;
using OZEL::Helpers::TextToggle;
using testing::ElementsAre;

TEST(SmallViews, LabelsFollowTheirViewModels)
{
    Stage stage;
    stage.Load(R"(import Ozel.Shell; import Ozel.Theme
        SceneObject {
            SimpleRichTextView { id: link }
            SimpleTitleWithSubtitleView { id: texts }
            SimpleTitleWithSubtitleAndBottomLineView { id: row; titleWithSubtitleView: texts }
            BookLabel { width: 200; text: link.text }
            PlainLabel { y: 40; text: texts.title + ": " + texts.subtitle }
            Divider { objectName: "Line"; y: 80; width: 200; visible: row.showsBottomLine }
        })");
    const auto row = stage.Get<SimpleTitleWithSubtitleAndBottomLineView>()->ViewModel();
    const Reader reader(stage);
    EXPECT_FALSE(reader.Sees("Line"));

    stage.Get<SimpleRichTextView>()->ViewModel()->SetText("<b>Zelle</b>");
    // The subtitle is changed after its view model was handed over, so "3" must give way to "4":
    // the view has to follow the nested view model and not just its replacement.
    row->SetTitleWithSubtitleViewModel(OZEL::ViewModels::SimpleTitleWithSubtitleViewModel::Create("Gewusst", "3"));
    row->TitleWithSubtitleViewModel()->SetSubtitle("4");
    row->SetShowsBottomLine(true);

    // The b tags act as markup and are not part of the visible text.
    EXPECT_THAT(reader.VisibleTexts(), ElementsAre("Zelle", "Gewusst: 4"));
    EXPECT_TRUE(reader.Sees("Line"));
}

TEST(SmallViews, ATextToggleTellsOnlyThatItWasChosen)
{
    Stage stage;
    stage.Load(R"(import Ozel.Shell; import Ozel.Theme; import Ozel.Widgets
        SceneObject {
            component Choice: Pressable {
                width: 200; height: 48
                onClicked: tick.OnClick()
                Toggle { id: tick; onToggleChanged: choice.OnSelectionChanged(tick.isSelected) }
                TextToggle { id: choice; toggle: tick }
                PlainLabel { text: choice.text }
            }
            ToggleGroup {}
            Choice { objectName: "A" }
            Choice { objectName: "B"; y: 48 }
        })");
    QStringList chosen;
    for (const QString name : {"A", "B"}) {
        auto* row = stage.Get<TextToggle>(name);
        row->SetText("Kapitel " + name);
        // Being in one group makes the rows exclusive, so choosing B takes the selection from A.
        row->SetToggleGroup(stage.Get<VONK::Library::UI::ToggleGroup>());
        QObject::connect(row, &TextToggle::toggleSelected,
                         [&](const QObject* object) { chosen << object->objectName(); });
    }

    // A is selected from code and B by a tap, as both ways have to be reported.
    stage.Get<TextToggle>("A")->SetSelected(true);
    Reader(stage).Tap(Text("Kapitel B"));

    // The toggles change three times, A on, A off and B on, but losing the selection is not
    // reported, so only two names arrive.
    EXPECT_THAT(chosen, ElementsAre("A", "B"));
    EXPECT_FALSE(stage.Get<TextToggle>("A")->Toggle()->IsSelected());
}
