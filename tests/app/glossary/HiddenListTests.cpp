/*
 * Checks that a list hidden while its terms dwindle does not come back with a layout made for the
 * old terms. The list is laid out with two full letters, switched off, robbed of most terms in
 * place and switched on again; then its entries and visible rows must fit what is left.
 */
#include "app/glossary/list/DefinitionsListController.h"
#include "app/glossary/model/DefinitionCollectionViewModels.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

using namespace OZEL;
using ViewModels::DefinitionViewModel;

namespace {

ViewModels::DefinitionList Terms(const QString& letter, int count)
{
    ViewModels::DefinitionList terms;
    for (int i = 0; i < count; ++i) {
        auto definition = std::make_shared<Meta::Definition>();
        definition->id = letter + QString::number(i);
        definition->title = definition->id;
        definition->description = "Text";
        terms.push_back(DefinitionViewModel::Create(definition, false, false));
    }
    return terms;
}

} // namespace

// A favourite unmarked elsewhere empties part of a letter in place, as the favourites screen is hidden.
TEST(AHiddenList, IsLaidOutAnewBeforeItShowsAnything)
{
    Testing::Stage stage;
    stage.Load("import Ozel.Glossary; DefinitionsList { objectName: \"List\" }");
    auto* list = stage.Get<Controllers::DefinitionsListController>("List");
    auto pool = std::make_shared<Meta::DefinitionCollectionViewModels>();
    const auto letters = {std::make_shared<Views::DefinitionCollectionViewModel>("A", Terms("A", 6)),
                          std::make_shared<Views::DefinitionCollectionViewModel>("B", Terms("B", 6))};
    for (const auto& letter : letters)
        pool->AddCollection(letter);
    list->SetupButtonsList(pool);
    list->UpdateLayout();
    stage.Step();

    // A copy taken before the cut, so its six entries stay when the letter's own list shrinks.
    const ViewModels::DefinitionList kept = pool->CollectionVMs()[0]->DefinitionViewModels();
    stage.Object("List")->SetActive(false);
    // Entries laid out earlier reach up to termIndex 5, while the first letter now has only index
    // 0 and the second has none. Using the old layout would read past the end of both.
    pool->CollectionVMs()[0]->DefinitionViewModels().resize(1);
    pool->CollectionVMs()[1]->DefinitionViewModels().clear();
    list->SetupButtonsList(pool);
    stage.Step();

    stage.Object("List")->SetActive(true);
    // Scrolls before the next step, so the layout has to be right already at this point and not
    // just a frame later.
    list->ScrollToTop();
    for (const auto& entry : list->Layout().Entries()) {
        if (!entry.IsTitle()) {
            ASSERT_LT(entry.termIndex, int(entry.section->DefinitionViewModels().size()))
                << entry.section->Title().toStdString();
        }
    }
    stage.Step();
    // One term is left in A and none in B, which makes one row. Items that exist but are not
    // visible are left out of the count.
    int rows = 0;
    for (const auto* row : stage.Items("List/DefinitionRow")) {
        if (row->isVisible())
            ++rows;
    }
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(kept.size(), 6);
}
