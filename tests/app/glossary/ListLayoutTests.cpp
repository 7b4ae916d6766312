/*
 * Tests the layout of the glossary list mostly without the screen: sections and a search text go
 * into Build, and out come entries, stuck titles, visible ranges and topics. The fixture holds the
 * search texts and row heights that Build and Measure work with, and Shown puts a layout into it
 * that the tests then question further. The last tests leave the layout aside and check which
 * letter a title is filed under, whatever the locale.
 */
#include "app/glossary/list/DefinitionsListLayout.h"
#include "app/glossary/model/Favorites.h"
#include "app/glossary/model/GlossaryCollections.h"
#include "support/Stage.h"
#include "support/StickyHeaderCases.h"

#include <gtest/gtest.h>

using namespace OZEL;
using namespace OZEL::Views;
using ViewModels::DefinitionViewModel;
using ViewModels::DefinitionViewModelPtr;

namespace {

// The id is the title, so terms with equal titles also have equal ids.
DefinitionViewModelPtr Term(const QString& title, const QString& description = "Text")
{
    auto definition = std::make_shared<Meta::Definition>();
    definition->id = title;
    definition->title = title;
    definition->description = description;
    return DefinitionViewModel::Create(definition, false, false);
}

// Always makes a ChapterDefinitionsViewModel, even for headlines, though it returns the base type;
// a test may therefore cast the result back.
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

    // Rebuilds the shared layout and lists its entries from top to bottom, headings by section
    // title and rows by term title. termIndex counts in the section's full list and not among the
    // hits, so it can be used there directly.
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
    // "zell  BIO" is two words despite the double space. "Zellbiologie" has both in its title; the
    // untitled term has both in its description. "b>" finds nothing, because the tags in a
    // description are not searched. A headline stays only if a section below it has a hit, so
    // "lunge" drops "Band 1".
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
    // "Ast" has a row below it and keeps its line, "Art" is followed by the heading of B and loses
    // it, and "Bau" ends the whole list and keeps it.
    EXPECT_EQ(lines, (QList<bool>{true, false, true}));
}

// The same sections and cases as the sticky list of the widgets.
TEST_F(ListLayout, TitlesStickAsEveryStickyHeaderDoes)
{
    namespace Cases = Testing::StickyHeaderCases;
    DefinitionsListLayout::Sections sections;
    for (int section = 0; section < int(std::size(Cases::IS_HEADLINE)); ++section) {
        ViewModels::DefinitionList terms;
        for (int row = 0; !Cases::IS_HEADLINE[section] && row < Cases::ROWS; ++row)
            terms.push_back(Term(QString("Begriff %1.%2").arg(section).arg(row)));
        sections.push_back(Section(QString::number(section), std::move(terms), Cases::IS_HEADLINE[section]));
    }
    // Rows exactly as high as those of the widgets' list.
    metrics = {
        .padding = 0, .spacing = 0, .textWidth = 300, .headlineHeight = Cases::HEADLINE, .headerHeight = Cases::HEADER};
    // The height is first taken with a spacing of 0, and the difference to ROW becomes the
    // spacing. If a row measured 40 and ROW were 60, the spacing would be 20. This needs section 1
    // to be no headline, since it reads that section's first term.
    metrics.spacing = Cases::ROW - heights.Of(*sections[1]->DefinitionViewModels()[0], metrics);
    Shown(sections, "");
    // Build may place rows by guessed heights. Measuring them all first makes the positions exact
    // enough to compare.
    layout.Measure(0, int(layout.Entries().size()), heights, metrics);

    const auto& entries = layout.Entries();
    for (const Cases::Case& tried : Cases::CASES) {
        SCOPED_TRACE(tried.offset);
        const auto [headline, title] = layout.StuckTitles(tried.offset);
        for (const auto& [section, expected] : tried.headerTops) {
            // Finds the entry that is this section's heading. The empty search hides no section
            // here, so there is one to find.
            const int entry =
                int(std::ranges::find_if(
                        entries, [&](const auto& at) { return at.IsTitle() && at.section == sections[section].get(); })
                    - entries.begin());
            // A stuck title has its own top; any other scrolls with the list. An entry at y 500
            // would stand at 50 with an offset of 450.
            const qreal top = entry == headline.entry ? headline.top
                              : entry == title.entry  ? title.top
                                                      : entries[entry].y - tried.offset;
            // What the widget has pushed out of view, the glossary need not draw at all.
            if (expected + Cases::HeightOf(section) <= 0)
                EXPECT_LE(top + Cases::HeightOf(section), 0) << "S" << section;
            else
                EXPECT_DOUBLE_EQ(top, expected) << "S" << section;
        }
    }
}

TEST_F(ListLayout, NoTitleOfASectionThatTheSearchHidesSticks)
{
    const DefinitionsListLayout::Sections sections{Section("Band 1", {}, true),
                                                   Section("Zellen", {Term("Zelle"), Term("Kern")}),
                                                   Section("Band 2", {}, true), Section("Organe", {Term("Lunge")})};
    // The search leaves "Band 2", "Organe" and "Lunge" as entries 0 to 2. At offset 10 both
    // headings have begun to scroll away, so the headline sticks at 0 and the title right below
    // it, at 48.
    Shown(sections, "lunge");
    const auto [headline, title] = layout.StuckTitles(10);
    EXPECT_EQ(layout.Entries()[headline.entry].section->Title(), "Band 2");
    EXPECT_EQ(layout.Entries()[title.entry].section->Title(), "Organe");
    EXPECT_EQ(headline.top, 0);
    EXPECT_EQ(title.top, metrics.headlineHeight);
}

TEST_F(ListLayout, ARowTallerThanTheViewportStaysInViewWhileItScrollsPast)
{
    const DefinitionsListLayout::Sections sections{Section("A", {Term("Ast", QString(3000, 'x')), Term("Art")})};
    Shown(sections, "");
    ASSERT_GT(layout.Entries()[1].height, 800);
    // The window runs from 300 to 500 within a row more than 800 high, so neither edge of that row
    // is in view. The heading is entry 0 and the tall row entry 1; last is one past the end, so 2
    // does not include "Art".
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
    // The cast is needed because chapter index and number belong to the derived type.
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
    // The search icon comes first. The headline gives its book's short name, a section without a
    // chapter number its first letter, a numbered chapter its number, and a letter its own title.
    // The section without terms gets no topic.
    EXPECT_EQ(titles, (QStringList{"magnify", "B1", "M", "1", "#"}));
}

struct Buckets : testing::TestWithParam<const char*> {};

TEST_P(Buckets, LettersAreFiledAlikeUnderEveryLocale)
{
    // Set before the TitleOrder is made, so that an order which took up the default locale would
    // be caught. Swedish, for one, sorts Ä and Ö as letters of their own after Z, and Turkish has
    // its own rules for i.
    QLocale::setDefault(QLocale(GetParam()));
    const Meta::TitleOrder order;
    const std::pair<QString, char> cases[] = {{"Äpfel", 'A'},  {"apfel", 'A'}, {"3D-Druck", '#'}, {"Ökologie", 'O'},
                                              {"Éclair", 'E'}, {"Zelle", 'Z'}, {"ßeta", '#'},     {"Δelta", '#'},
                                              {"", '#'},       {"içerik", 'I'}};
    // BucketOf gives an index into the row of letters. Accents are dropped, so "Éclair" goes to E,
    // while digits, ß, Greek letters and an empty title go to #.
    for (const auto& [title, letter] : cases)
        EXPECT_EQ(Meta::TitleOrder::ALPHABETICAL_SORT_COLLECTIONS[order.BucketOf(title)], letter)
            << title.toStdString();
    // The default locale belongs to the whole process, so it is put back for the tests that
    // follow. EXPECT_EQ does not leave the test, so this is reached after a failed case as well.
    QLocale::setDefault(QLocale::c());
}

INSTANTIATE_TEST_SUITE_P(, Buckets, testing::Values("de_DE", "tr_TR", "C", "sv_SE"));

} // namespace
