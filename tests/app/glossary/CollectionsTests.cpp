/*
 * Builds the glossary lists of one or more books and checks which terms end up in which section,
 * and in what order. AddBook collects books in a series, Build turns the series into chapters,
 * letters, favourites and the reader's own terms, and TitlesOf flattens one of these pools into
 * strings. Terms added, renamed or removed later go through File and Remove, which have to keep
 * the pools in step. Favourites are also checked in the form in which they are stored.
 */
#include "app/glossary/model/Favorites.h"
#include "app/glossary/model/GlossaryCollections.h"
#include "app/glossary/pages/DefinitionScreenView.h"
#include "platform/Enums.h"
#include "platform/storage/Preferences.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

using namespace OZEL;
using namespace OZEL::Meta;
using ViewModels::DefinitionViewModelPtr;

namespace {

struct Collections : testing::Test {
    // Declared first so that it is constructed before the series and the collections and destroyed
    // after them.
    Testing::Stage stage;
    PublicationSeries series;
    GlossaryCollections collections;

    // Takes the glossary as JSON, with no file involved. With inSeries the book joins the shared
    // series "natur" and is named "Band" plus its directory; otherwise it stands alone.
    void AddBook(const QString& directory, bool inSeries, const char* glossary)
    {
        auto book = std::make_shared<Publication>();
        book->directory = directory;
        book->title = "Buch " + directory;
        if (inSeries)
            book->seriesInfo = PublicationSeriesInfo{.seriesId = "natur", .publicationTitle = "Band " + directory};
        PublicationData data{.publication = book};
        data.selectedBookDefinitions = BookDefinitionsData::FromJson(Platform::Json::parse(glossary));
        data.selectedBookDefinitions->Init(book);
        // Must come after the glossary is set and initialised, because the available chapters are
        // drawn from it.
        data.CreateAvailableDefinitionsChapters();
        series.Publications.push_back(std::move(data));
    }

    // Call it after the last AddBook, since it works on the series as filled so far.
    void Build()
    {
        Favorites::InitListForPublicationSeries(series);
        collections.Build(series);
    }

    // Gives one string per section, such as "Zellen: Zelle, Haut", or the bare title for a
    // headline. Sections without terms are skipped unless they are headlines, so a section that
    // has lost its last term drops out of the result.
    static QStringList TitlesOf(const DefinitionCollectionViewModelsPtr& pool)
    {
        QStringList titles;
        for (const auto& section : pool->CollectionVMs()) {
            QStringList terms;
            for (const auto& term : section->DefinitionViewModels())
                terms << term->Definition()->title;
            if (section->IsHeadline() || !terms.isEmpty())
                titles << section->Title() + (terms.isEmpty() ? "" : ": " + terms.join(", "));
        }
        return titles;
    }

    DefinitionViewModelPtr Find(const QString& id) const { return collections.FindById(id); }
};

TEST_F(Collections, ABookOutsideASeriesListsItsChaptersInOrderWithoutAHeadline)
{
    AddBook("bio", false,
            R"({"prependedChapters": [{"title": "Einleitung"}], "chapters": [{"title": "Zellen"}, {"title": "Gewebe"}],
        "appendedChapters": [{"title": "Anhang"}], "definitions": [
        {"id": "a", "title": "Zelle", "chapters": [0]}, {"id": "b", "title": "Haut", "chapters": [1]},
        {"id": "c", "title": "Methode", "prependedChapters": [0]}, {"id": "d", "title": "Register", "appendedChapters": [0]}]})");
    Build();
    // Prepended chapters come first, then the normal ones, then the appended ones. Each list has
    // its own indices, so [0] means "Einleitung", "Zellen" or "Anhang" depending on the field it
    // stands in.
    EXPECT_EQ(TitlesOf(collections.Chapters()),
              (QStringList{"Einleitung: Methode", "Zellen: Zelle", "Gewebe: Haut", "Anhang: Register"}));
}

TEST_F(Collections, PrependedChaptersOfTheSameTitleMergeAcrossTheSeriesUnderTheirOwnHeadline)
{
    AddBook("1", true,
            R"({"prependedChapters": [{"title": "Methoden"}], "chapters": [{"title": "Zellen"}], "definitions": [
        {"id": "m", "title": "Mikroskop", "prependedChapters": [0]}, {"id": "z", "title": "Zelle", "chapters": [0]}]})");
    AddBook("2", true,
            R"({"prependedChapters": [{"title": "Methoden"}], "chapters": [{"title": "Organe"}], "definitions": [
        {"id": "e", "title": "Experiment", "prependedChapters": [0]}, {"id": "l", "title": "Lunge", "chapters": [0]}]})");
    Build();
    // The two "Methoden" chapters become one section ahead of the books, with the terms of both in
    // alphabetical order: "Experiment" from book 2 stands before "Mikroskop" from book 1. Normal
    // chapters stay under the headline of their own book.
    EXPECT_EQ(TitlesOf(collections.Chapters()),
              (QStringList{"Buchübergreifende Vorkapitel", "Methoden: Experiment, Mikroskop", "Band 1", "Zellen: Zelle",
                           "Band 2", "Organe: Lunge"}));
    // Index 0 is the headline, so the merged section is at 1.
    const auto& merged = collections.Chapters()->CollectionVMs()[1];
    EXPECT_TRUE(merged->SpansSeries());
    EXPECT_EQ(merged->Publications().size(), 2);
}

TEST_F(Collections, TwinsShareTheirLetterOnceAndAnOwnTermMovesBetweenLettersAndLeavesWhenDeleted)
{
    AddBook("1", true, R"({"chapters": [{"title": "Obst"}], "definitions": [
        {"id": "apfel", "title": "Apfel", "chapters": [0]}, {"id": "apfel", "title": "Apfel", "chapters": [0]},
        {"id": "x", "title": "Äpfel", "chapters": [0]}, {"id": "3d", "title": "3D-Druck"}]})");
    Build();
    // The twins with the same id and title appear once under their letter, Ä is filed under A, and
    // a title that starts with a digit goes to "#", ahead of the letters.
    EXPECT_EQ(TitlesOf(collections.Alphabetical()), (QStringList{"#: 3D-Druck", "A: Apfel, Äpfel"}));
    // Counts all four definitions, the twin included. The chapter list below also shows both
    // twins, but not "3D-Druck", which names no chapter.
    EXPECT_EQ(collections.Terms().size(), 4);
    EXPECT_EQ(TitlesOf(collections.Chapters()), (QStringList{"Band 1", "Obst: Apfel, Apfel, Äpfel"}));

    auto own =
        std::make_shared<Definition>(Definition{.id = "U1", .title = "Ast", .chapters = {0}, .publicationId = "1"});
    // The model shares the definition with the test, so the later change of own->title is visible
    // through it.
    const auto term = ViewModels::DefinitionViewModel::Create(own, false, true);
    collections.File(term);
    term->SetIsFavorite(true);
    // Called after the flag has changed so that the favourites are sorted again with the new term.
    collections.RefileFavorites();
    own->title = "Birne";
    // Filing a term that is already filed moves it: it has to appear under B in all three pools
    // and leave nothing behind under A.
    collections.File(term);
    for (const auto& pool :
         {collections.Alphabetical(), collections.FavoriteDefinitions(), collections.UserDefinedDefinitions()})
        EXPECT_TRUE(TitlesOf(pool).contains("B: Birne")) << TitlesOf(pool).join(" | ").toStdString();
    EXPECT_FALSE(TitlesOf(collections.Alphabetical()).join("").contains("Ast"));

    // Removal has to reach the lookup by id as well as each pool, or a deleted term could still be
    // opened from one of them.
    collections.Remove(term);
    EXPECT_EQ(Find("U1"), nullptr);
    for (const auto& pool : {collections.Alphabetical(), collections.Chapters(), collections.FavoriteDefinitions(),
                             collections.UserDefinedDefinitions()})
        EXPECT_FALSE(TitlesOf(pool).join("").contains("Birne"));
}

} // namespace

namespace {

TEST_F(Collections, TermsWithoutTitleTextOrKnownChaptersAreKeptAndCrashNothing)
{
    // Three incomplete terms: one without a title, one that names chapter 7 where only chapter 0
    // exists, and one whose links lead to no known term.
    AddBook("1", false, R"({"chapters": [{"title": "Wetter"}], "definitions": [
        {"id": "leer"}, {"id": "fern", "title": "Ferne", "chapters": [7]},
        {"id": "link", "title": "Link", "chapters": [0], "links": ["nirgends", "<link=\"fehlt\">Fehlt</link>"]}]})");
    Build();
    // The term without a title gets a place under "#". Its string ends after the colon because the
    // section has one term and that term's title is empty.
    EXPECT_EQ(TitlesOf(collections.Alphabetical()), (QStringList{"#: ", "F: Ferne", "L: Link"}));
    // Only "Link" names an existing chapter; the other two remain reachable through the alphabet.
    EXPECT_EQ(TitlesOf(collections.Chapters()), (QStringList{"Wetter: Link"}));
    // Without a glossary to look it up in, an unknown id stays the text it is.
    EXPECT_EQ(OZEL::Views::DefinitionScreenView::LinkLine("nirgends"), "nirgends");
}

} // namespace

namespace {

TEST_F(Collections, FavouritesAreStoredPerBookAsACompactArrayOfIds)
{
    AddBook("1", true, R"({"chapters": [{"title": "A"}], "definitions": [
        {"id": "a", "title": "Ast", "chapters": [0]}, {"id": "b", "title": "Baum", "chapters": [0]}]})");
    AddBook("2", true,
            R"({"chapters": [{"title": "B"}], "definitions": [{"id": "c", "title": "Chlor", "chapters": [0]}]})");
    Build();
    // Reads the raw string from the preferences, so the comparisons below also fix the stored
    // format.
    const auto stored = [](const QString& book) {
        return Platform::Preferences::Current().GetString(book + "_FAVORITES");
    };
    // Building the lists does not write anything; the key appears with the first favourite.
    EXPECT_FALSE(Platform::Preferences::Current().HasKey("1_FAVORITES"));

    Favorites::AddDefinition(*Find("b"));
    Favorites::AddDefinition(*Find("a"));
    // "b" is already a favourite, so the repeated call changes neither the list nor its order,
    // which is the order of adding.
    Favorites::AddDefinition(*Find("b"));
    // "c" belongs to book 2 and is stored under that book's key.
    Favorites::AddDefinition(*Find("c"));
    EXPECT_EQ(stored("1"), R"(["b","a"])");
    EXPECT_EQ(stored("2"), R"(["c"])");
    EXPECT_TRUE(Favorites::ContainsDefinition("c"));

    Favorites::RemoveDefinition(*Find("c"));
    // Taking away the last favourite leaves an empty array; the key is not deleted.
    EXPECT_EQ(stored("2"), "[]");
    EXPECT_FALSE(Favorites::ContainsDefinition("c"));

    // As after a restart: the ids come back from the store.
    Favorites::InitListForPublicationSeries(series);
    EXPECT_TRUE(Favorites::ContainsDefinition("a"));
    // Read back in the order in which they were added, not sorted by title.
    EXPECT_EQ(PublicationFavorites::GetDefinitionIds("1"), (QStringList{"b", "a"}));
    EXPECT_EQ(Favorites::GetBookFavoritesPrefsKey("1"), "1_FAVORITES");
}

TEST_F(Collections, ASectionGivesAllItsTermsItsFavouritesOrTheReadersOwn)
{
    AddBook("1", false, R"({"chapters": [{"title": "A"}], "definitions": [
        {"id": "a", "title": "Ast", "chapters": [0]}, {"id": "b", "title": "Baum", "chapters": [0]}]})");
    Build();
    auto own =
        std::make_shared<Definition>(Definition{.id = "U1", .title = "Ahorn", .chapters = {0}, .publicationId = "1"});
    // Filed after Build, yet "Ahorn" must appear in its sorted place, ahead of "Ast".
    collections.File(ViewModels::DefinitionViewModel::Create(own, false, true));
    Favorites::AddDefinition(*Find("b"));
    // The book is outside a series, so there is no headline and the first section is already
    // chapter "A".
    const auto& section = *collections.Chapters()->CollectionVMs()[0];

    // Each filter with the titles it should let through: "Baum" is the only favourite, "Ahorn" the
    // only term of the reader's own.
    const std::pair<DefinitionsFilterMode, QStringList> cases[] = {
        {DefinitionsFilterMode::ShowAll, {"Ahorn", "Ast", "Baum"}},
        {DefinitionsFilterMode::Favorites, {"Baum"}},
        {DefinitionsFilterMode::UserDefined, {"Ahorn"}},
    };
    for (const auto& [filter, titles] : cases) {
        QStringList shown;
        for (const auto& term : section.GetAll(filter))
            shown << term->Definition()->title;
        // The filter's name in the message tells which case failed, as all of them share this
        // line.
        EXPECT_EQ(shown, titles) << Platform::EnumName(filter).toStdString();
    }
}

} // namespace

namespace {

TEST_F(Collections, APageMarksOnlyLinksThatOpenATermAndInTheAppsColour)
{
    // This definition is made by hand and belongs to no book, so neither linked id can be found.
    // The link tags must disappear while the words between them stay, leaving a plain sentence.
    auto term = std::make_shared<Definition>();
    term->title = "Gewebe";
    term->description = R"(Aus <link="zelle">Zellen</link> eines <link="band2-organ">Organs</link>.)";
    Views::DefinitionScreenView page;
    page.SetViewModel(ViewModels::DefinitionViewModel::Create(term, false, false));
    // Without a glossary nothing can be opened: a term of a book that is not downloaded is as far away.
    EXPECT_EQ(page.Description(), "Aus Zellen eines Organs.");
    EXPECT_FALSE(page.Description().contains("#0000ff"));
}

} // namespace
