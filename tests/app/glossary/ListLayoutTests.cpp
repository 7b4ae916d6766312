#include "app/glossary/list/DefinitionsListLayout.h"
#include "app/glossary/model/Favorites.h"
#include "app/glossary/model/GlossaryCollections.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

using namespace OZEL;
using namespace OZEL::Views;
using ViewModels::DefinitionViewModel;
using ViewModels::DefinitionViewModelPtr;

namespace {

DefinitionViewModelPtr Term(const QString& title, const QString& description = "Text")
{
    auto definition = std::make_shared<Meta::Definition>();
    definition->id = title;
    definition->title = title;
    definition->description = description;
    return DefinitionViewModel::Create(definition, false, false);
}

DefinitionCollectionViewModelPtr Section(const QString& title, ViewModels::DefinitionList terms, bool headline = false)
{
    auto section = std::make_shared<ChapterDefinitionsViewModel>(title, std::move(terms));
    if (headline)
        section->SetViewType(DefinitionCollectionViewModel::ModelType::Headline);
    return section;
}

struct ListLayout : testing::Test {
    Testing::Stage stage;
    RowMetrics metrics{.padding = 10, .spacing = 0, .textWidth = 300, .headlineHeight = 48, .headerHeight = 32};
    SearchTexts search;
    RowHeights heights;
    DefinitionsListLayout layout;

    QStringList Shown(const DefinitionsListLayout::Sections& sections, const QString& input)
    {
        layout.Build(sections, SearchTexts::Words(input), search, heights, metrics);
        QStringList shown;
        for (const auto& entry : layout.Entries()) {
            shown << (entry.IsTitle() ? entry.section->Title()
                                      : entry.section->DefinitionViewModels()[entry.termIndex]->Definition()->title);
        }
        return shown;
    }
};

TEST_F(ListLayout, TheSearchFoldsAccentsAndCaseAndNeedsEveryWordInTheTitleOrElseTheDescription)
{
    const DefinitionsListLayout::Sections sections{
        Section("Band 1", {}, true),
        Section("Zellen", {Term("Übung", "Wiederholen"), Term("Zellbiologie", "Lehre von der <b>Zelle</b>"),
                           Term("", "Biologie der Zelle")}),
        Section("Band 2", {}, true),
        Section("Organe", {Term("Lunge", "Atmung")}),
    };
    const std::pair<QString, QStringList> cases[] = {
        {"UBUNG", {"Band 1", "Zellen", "Übung"}},
        {"übung", {"Band 1", "Zellen", "Übung"}},
        {"zell  BIO", {"Band 1", "Zellen", "Zellbiologie", ""}},
        {"b>", {}},
        {"lunge", {"Band 2", "Organe", "Lunge"}},
        {"", {"Band 1", "Zellen", "Übung", "Zellbiologie", "", "Band 2", "Organe", "Lunge"}},
    };
    for (const auto& [input, shown] : cases)
        EXPECT_EQ(Shown(sections, input), shown) << input.toStdString();
}

TEST_F(ListLayout, OnlyTheLastRowShownOfEachSectionLacksItsLineExceptAtTheEnd)
{
    const DefinitionsListLayout::Sections sections{Section("A", {Term("Ast"), Term("Art")}),
                                                   Section("B", {Term("Bau")})};
    Shown(sections, "");
    QList<bool> lines;
    for (const auto& entry : layout.Entries()) {
        if (!entry.IsTitle())
            lines << entry.showsBottomLine;
    }
    EXPECT_EQ(lines, (QList<bool>{true, false, true}));
}

TEST_F(ListLayout, TitlesStickInTwoRanksAndNoneOfAHiddenSectionStays)
{
    const DefinitionsListLayout::Sections sections{Section("Band 1", {}, true),
                                                   Section("Zellen", {Term("Zelle"), Term("Kern")}),
                                                   Section("Gewebe", {Term("Haut"), Term("Muskel")}),
                                                   Section("Band 2", {}, true), Section("Organe", {Term("Lunge")})};
    Shown(sections, "");
    const auto& entries = layout.Entries();
    const auto titleAt = [&](int entry) { return entry < 0 ? QString() : entries[entry].section->Title(); };

    const auto [headline, section] = layout.StuckTitles(entries[2].y, metrics);
    EXPECT_EQ(titleAt(headline.entry), "Band 1");
    EXPECT_EQ(titleAt(section.entry), "Zellen");
    EXPECT_EQ(headline.offset, 0);

    // The next headline pushes both out.
    const auto [pushed, under] = layout.StuckTitles(entries[7].y - 20, metrics);
    EXPECT_EQ(titleAt(pushed.entry), "Band 1");
    EXPECT_EQ(pushed.offset, -28);

    Shown(sections, "lunge");
    const auto [onlyHeadline, onlySection] = layout.StuckTitles(10, metrics);
    EXPECT_EQ(titleAt(onlyHeadline.entry), "Band 2");
    EXPECT_EQ(titleAt(onlySection.entry), "Organe");
}

TEST_F(ListLayout, ARowTallerThanTheViewportStaysInViewWhileItScrollsPast)
{
    const DefinitionsListLayout::Sections sections{Section("A", {Term("Ast", QString(3000, 'x')), Term("Art")})};
    Shown(sections, "");
    ASSERT_GT(layout.Entries()[1].height, 800);
    const qreal top = layout.Entries()[1].y + 300;
    const auto [first, last] = layout.EntriesBetween(top, top + 200);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 2);
}

TEST_F(ListLayout, TheTopicBarNamesLettersChaptersAndBooks)
{
    auto book = std::make_shared<Meta::Publication>();
    book->seriesInfo = Meta::PublicationSeriesInfo{.publicationScrollBarShortener = "B1"};
    const auto headline = Section("Zellen und Pflanzen", {}, true);
    headline->AddPublication(book);
    auto chapter = std::static_pointer_cast<ChapterDefinitionsViewModel>(Section("Die Zelle", {Term("Zelle")}));
    chapter->SetChapterIndex(0);
    chapter->SetChapterNumber("1");
    const auto prepended = Section("Methoden", {Term("Mikroskop")});
    const auto empty = Section("Leer", {});
    const auto letters = std::make_shared<DefinitionCollectionViewModel>("#", ViewModels::DefinitionList{Term("3D")});

    Shown({headline, prepended, chapter, empty, letters}, "");
    QStringList titles;
    for (const auto& topic : layout.Topics())
        titles << (topic.icon.isEmpty() ? topic.title : topic.icon);
    EXPECT_EQ(titles, (QStringList{"magnify", "B1", "M", "1", "#"}));
}

struct Buckets : testing::TestWithParam<const char*> {};

TEST_P(Buckets, LettersAreFiledAlikeUnderEveryLocale)
{
    QLocale::setDefault(QLocale(GetParam()));
    const Meta::TitleOrder order;
    const std::pair<QString, char> cases[] = {{"Äpfel", 'A'},  {"apfel", 'A'}, {"3D-Druck", '#'}, {"Ökologie", 'O'},
                                              {"Éclair", 'E'}, {"Zelle", 'Z'}, {"ßeta", '#'},     {"Δelta", '#'},
                                              {"", '#'},       {"içerik", 'I'}};
    for (const auto& [title, letter] : cases)
        EXPECT_EQ(Meta::TitleOrder::ALPHABETICAL_SORT_COLLECTIONS[order.BucketOf(title)], letter)
            << title.toStdString();
    QLocale::setDefault(QLocale::c());
}

INSTANTIATE_TEST_SUITE_P(, Buckets, testing::Values("de_DE", "tr_TR", "C", "sv_SE"));

} // namespace
