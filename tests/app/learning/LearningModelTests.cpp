/*
 * Checks the learning model on terms built in memory: how known counts are kept, grouped into
 * boxes, turned into a set of cards and put into words. State lies in two places, the counts on
 * the term objects and the values in Preferences, and Restart() shows which of it lasts. The
 * settings tests run the longest path: a choice and its open cards are stored, and
 * LearningSetRestorer builds the set again from them.
 */
#include "app/content/state/AppValues.h"
#include "app/glossary/model/KnownDefinitions.h"
#include "app/learning/model/KnownAndUnknownDefinitionsCountInfo.h"
#include "app/learning/model/LearningSessionState.h"
#include "app/learning/model/LearningSetRestorer.h"
#include "app/learning/model/LearningSettings.h"
#include "app/learning/session/LearningTexts.h"
#include "platform/Enums.h"
#include "platform/storage/Preferences.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace OZEL;
using namespace OZEL::Meta;
using Platform::Preferences;
using Testing::Stage;
using ViewModels::DefinitionList;
using Views::ChapterDefinitionsViewModel;

namespace {

// Create() fills in a stored count, as "blatt" shows in the first test, so the wished count is
// written after it. The store itself is not touched; a test that needs a stored count calls
// KnownDefinitions::SetKnownCount(). -1 stands for a term never learned, 0 for one that was
// answered but not known.
ViewModels::DefinitionViewModelPtr Term(const QString& id, int knownCount = -1)
{
    auto definition = std::make_shared<Definition>();
    definition->id = id;
    definition->title = id;
    auto term = ViewModels::DefinitionViewModel::Create(definition, false, false);
    term->Definition()->knownCount = knownCount;
    return term;
}

/// Terms named after their counts: "c3-0" is the first with count 3.
DefinitionList Terms(std::initializer_list<std::pair<int, int>> countsAndNumbers)
{
    // Terms({{-1, 1}, {0, 2}}) gives c-1-0, c0-0 and c0-1. Numbering starts at 0 for each pair, so
    // repeating a count in one list would give the same id twice.
    DefinitionList terms;
    for (const auto& [count, number] : countsAndNumbers) {
        for (int i = 0; i < number; ++i)
            terms.push_back(Term(QString("c%1-%2").arg(count).arg(i), count));
    }
    return terms;
}

std::shared_ptr<ChapterDefinitionsViewModel> Section(const QString& title, DefinitionList terms,
                                                     DefinitionChapterType type = DefinitionChapterType::BookChapter,
                                                     int index = -1)
{
    auto section = std::make_shared<ChapterDefinitionsViewModel>(title, std::move(terms));
    section->ChapterType = type;
    section->SetChapterIndex(index);
    // An index of -1 leaves the chapter without a number; otherwise the number is one higher, so
    // index 0 becomes "1".
    section->SetChapterNumber(index >= 0 ? QString::number(index + 1) : QString());
    return section;
}

DefinitionCollectionViewModelsPtr PoolOf(std::initializer_list<Views::DefinitionCollectionViewModelPtr> sections)
{
    auto pool = std::make_shared<DefinitionCollectionViewModels>();
    for (const auto& section : sections)
        pool->AddCollection(section);
    return pool;
}

QStringList Ids(const DefinitionList& terms)
{
    QStringList ids;
    for (const auto& term : terms)
        ids << term->Definition()->id;
    return ids;
}

/// A book of a series is open.
void SelectBook(const QString& directory, const QString& seriesId)
{
    auto publication = std::make_shared<Publication>();
    publication->directory = directory;
    if (!seriesId.isEmpty())
        publication->seriesInfo = PublicationSeriesInfo{.seriesId = seriesId};
    AppValues::SetSelectedPublicationViewModel(ViewModels::PublicationViewModel::Create(publication));
}

} // namespace

TEST(KnownCounts, CountTheAnswersInARowAndAResetForgetsThemAtOnceAndAfterARestart)
{
    Stage stage;
    auto term = Term("zelle");
    KnownDefinitions::SetKnownCount(*term, 1);
    KnownDefinitions::IncreaseKnownCount(*term);
    EXPECT_EQ(term->Definition()->knownCount, 2);
    // A reset stores 0 and does not delete the entry, so the term stays apart from one that was
    // never learned, which reads as -1.
    KnownDefinitions::SetKnownCount(*term, 0);
    EXPECT_EQ(KnownDefinitions::GetKnownCount("zelle"), 0);
    KnownDefinitions::SetKnownCount(*Term("blatt"), 4);

    stage.Restart();
    EXPECT_EQ(KnownDefinitions::GetKnownCount("zelle"), 0);
    EXPECT_EQ(KnownDefinitions::GetKnownCount("blatt"), 4);
    auto blatt =
        ViewModels::DefinitionViewModel::Create(std::make_shared<Definition>(Definition{.id = "blatt"}), false, false);
    EXPECT_EQ(blatt->Definition()->knownCount, 4);
    // Remove() clears the stored entry and also the count on the object given to it. It returns
    // true when there was something to remove, hence false the second time.
    EXPECT_TRUE(KnownDefinitions::Remove({blatt}));
    EXPECT_EQ(blatt->Definition()->knownCount, -1);
    EXPECT_FALSE(KnownDefinitions::Remove({blatt}));

    stage.Restart();
    EXPECT_EQ(KnownDefinitions::GetKnownCount("blatt"), -1);
    EXPECT_EQ(KnownDefinitions::GetKnownCount("zelle"), 0);
}

TEST(KnownCounts, GroupIntoBoxesAndTellWhatTheLearningSystemAsks)
{
    Stage stage;
    // These are 15 terms, yet the learning system asks for 13, so its card count is not the size
    // of the collection. A count that no term has gets no group: nothing has 0 here, so the list
    // goes from -1 straight to 1.
    const Views::DefinitionCollectionViewModel due("", Terms({{-1, 10}, {1, 4}, {2, 1}}));
    const KnownAndUnknownDefinitionsCountInfo groups(due);
    ASSERT_EQ(groups.List().size(), 3U);
    EXPECT_EQ(groups.List()[0].Title(), "Noch nie gelernt");
    EXPECT_EQ(groups.List()[1].Title(), "1-mal gewusst");
    EXPECT_EQ(groups.List()[2].Title(), "2-mal gewusst");
    EXPECT_EQ(groups.List()[1].DefinitionsCount, 4);
    EXPECT_EQ(groups.GetCardCountForLearningSystem(), 13);
    EXPECT_EQ(groups.Boxes().boxA_NeverPlayed, 10);
    EXPECT_EQ(groups.Boxes().boxD_KnownTwice, 1);

    // From 3 upwards the exact count no longer matters: 8, 3 and 5 share one group and one box,
    // and of these three cards one is asked.
    const Views::DefinitionCollectionViewModel known("", Terms({{8, 1}, {3, 1}, {5, 1}}));
    const KnownAndUnknownDefinitionsCountInfo sure(known);
    ASSERT_EQ(sure.List().size(), 1U);
    EXPECT_EQ(sure.List()[0].Title(), "Sicher gewusst");
    EXPECT_EQ(sure.GetCardCountForLearningSystem(), 1);
    EXPECT_EQ(sure.Boxes().boxE_KnownMoreThanTwice, 3);
}

TEST(LearningSets, TakeTheCardsOfTheirModeAndNeverAnIdTwice)
{
    Stage stage;
    struct Case {
        LearningMode mode;
        int knownCount;
        DefinitionList terms;
        int expected;
    };
    // Unknown takes count 0 but not -1, so 2 of 4 terms. KnownByCount with 3 means three or more,
    // so 3, 4 and 9 fit; with 1 it is exact, and the term with 3 stays out. NeverSeenAndLearned
    // takes the two with -1. AllCards takes 2 + 1 + 2 = 5. LearningSystem asks for 10 of its 26
    // terms.
    const std::vector<Case> cases{
        {LearningMode::Unknown, -1, Terms({{-1, 1}, {0, 2}, {2, 1}}), 2},
        {LearningMode::KnownByCount, 3, Terms({{3, 1}, {4, 1}, {9, 1}, {1, 1}}), 3},
        {LearningMode::KnownByCount, 1, Terms({{3, 1}, {1, 1}}), 1},
        {LearningMode::NeverSeenAndLearned, -1, Terms({{-1, 2}, {0, 1}}), 2},
        {LearningMode::AllCards, -1, Terms({{-1, 2}, {0, 1}, {7, 2}}), 5},
        {LearningMode::LearningSystem, -1, Terms({{-1, 6}, {1, 4}, {5, 16}}), 10},
    };
    for (const Case& test : cases) {
        auto section = Section("Kapitel", test.terms, DefinitionChapterType::BookChapter, 0);
        const LearningDefinitionsSet set(ContentSelectionMode::AllChapters, test.mode, PoolOf({section}), section,
                                         test.knownCount, "");
        EXPECT_EQ(static_cast<int>(set.DefinitionsToCheck().size()), test.expected)
            << Platform::EnumName(test.mode).toStdString();
    }

    // A second object with the id that Terms() gives its first term. The section then holds c1-0,
    // c1-1, c1-0, and the set keeps the first place of each id.
    auto twin = Term("c1-0", 1);
    auto section = Section("Kapitel", Terms({{1, 2}}));
    section->DefinitionViewModels().push_back(twin);
    LearningDefinitionsSet set(ContentSelectionMode::AllChapters, LearningMode::AllCards, PoolOf({section}), section,
                               -1, "");
    EXPECT_THAT(Ids(set.DefinitionsToCheck()), testing::ElementsAre("c1-0", "c1-1"));

    set.SetChecked(section->DefinitionViewModels()[0]);
    EXPECT_THAT(Ids(set.DefinitionsToCheck()), testing::ElementsAre("c1-1"));
    set.SetChecked(section->DefinitionViewModels()[1]);
    // With no card left the result is null, so a caller has to test it before using it.
    EXPECT_EQ(set.GetRandomDefinitionViewModelFromPoolToCheck(), nullptr);
}

TEST(LearningTexts, TheResultJoinsHowTheReaderDidWithWhenToLearnAgain)
{
    Stage stage;
    // The expected sentences come from the language files, which the LanguageInitializer of this
    // scene is given, so the scene is loaded before a text is asked for.
    stage.Load(R"(import Ozel.Content
        SceneObject { SceneObject { LanguageInitializer { languageXmlResourcesPath: "language" } } })");
    const LearningBoxesKnownCounts waiting{.boxA_NeverPlayed = 2};
    const LearningBoxesKnownCounts wrong{.boxB_NeverKnown = 1, .boxE_KnownMoreThanTwice = 3};
    const LearningBoxesKnownCounts top{.boxE_KnownMoreThanTwice = 3};
    const LearningBoxesKnownCounts once{.boxC_KnownOnce = 1, .boxD_KnownTwice = 2};
    struct Case {
        int notKnown;
        int known;
        bool allPlayed;
        LearningBoxesKnownCounts boxes;
        QString expected;
    };
    // With box E alone filled the praise is "Ausgezeichnet", even for 7 misses and nothing known.
    // The second paragraph needs the boxes and allPlayed to agree: it is left out when allPlayed
    // is true but two cards were never played, and when allPlayed is false but box E alone is
    // filled. A single card gets the singular wording.
    const std::vector<Case> cases{
        {4, 6, false, waiting,
         "Sehr gut! Du hast 10 Karten bearbeitet und 6 davon gewusst.\n\nEinige Karten hast du noch nicht bearbeitet "
         "oder nicht gewusst. Mach am besten bald weiter."},
        {5, 5, true, waiting, "Du hast 10 Karten bearbeitet. Bleib dran!"},
        {0, 9, true, once,
         "Du hast 9 Karten bearbeitet. Bleib dran!\n\nDu hast alle Karten mindestens einmal gewusst. Wiederhole sie "
         "in zwei bis drei Tagen."},
        {1, 0, true, wrong,
         "Du hast eine Karte bearbeitet. Ein Anfang ist gemacht!\n\nEinige Karten hast du noch nicht gewusst. "
         "Wiederhole sie am besten gleich morgen."},
        {7, 0, true, top,
         "Ausgezeichnet! Du hast jede Karte mindestens zweimal gewusst.\n\nAlle Karten sind im letzten Fach "
         "angekommen. Prüfe in einem Monat, ob sie noch sitzen."},
        {0, 3, false, top, "Ausgezeichnet! Du hast jede Karte mindestens zweimal gewusst."},
    };
    for (const Case& test : cases)
        EXPECT_EQ(LearningTexts::GetResultMessage(test.notKnown, test.known, test.allPlayed, test.boxes),
                  test.expected);
    EXPECT_EQ(LearningTexts::CardsLeft(1), "noch 1 Karte");
    EXPECT_EQ(LearningTexts::CardsLeft(2), "noch 2 Karten");
}

TEST(LearningSettings, AChapterThatBooksOfASeriesShareIsFoundAgainWithItsOpenCards)
{
    Stage stage;
    SelectBook("bio1", "natur");
    // No index is given, so this chapter is identified by title, chapter type and series type,
    // which `shared` names below.
    auto methods =
        Section("Methoden", {Term("mikroskop"), Term("lupe"), Term("skizze")}, DefinitionChapterType::PrependedChapter);
    methods->SetSeriesContentType(SeriesCollectionType::SeriesCollection);
    auto appendix = Section("Anhang", {Term("tipp")}, DefinitionChapterType::AppendedChapter);
    auto first = Section("Die Zelle", {Term("zelle"), Term("kern")}, DefinitionChapterType::BookChapter, 0);
    const auto pool = PoolOf({methods, first, appendix});

    const LearningDefinitionsMetaHelper shared{.contentSelectionMode = ContentSelectionMode::SelectedChapter,
                                               .chapterName = "Methoden",
                                               .chapterType = DefinitionChapterType::PrependedChapter,
                                               .seriesCollectionType = SeriesCollectionType::SeriesCollection};
    auto chosen = LearningCardCollections::CollectionOf(*pool, shared);
    chosen->metaHelper = std::make_shared<LearningDefinitionsMetaHelper>(shared);
    LearningDefinitionsSet set(ContentSelectionMode::SelectedChapter, LearningMode::AllCards, pool, chosen, -1, "");
    // Store() keeps the choice and Save() the open cards; restoring needs both. One card is
    // checked in between, so two of three are open and a set rebuilt from the whole chapter would
    // not pass.
    LearningSettings::Store(set);
    set.SetChecked(set.DefinitionsToCheck()[0]);
    LearningSessionState::Save(set);
    const QStringList open = Ids(set.DefinitionsToCheck());

    const auto restored = LearningSetRestorer::CreateLearningDefinitionsSetFromLastSessionForContinueSession(pool);
    EXPECT_EQ(Ids(restored->DefinitionsToCheck()), open);
    EXPECT_EQ(LearningTexts::HeaderContentPart(*restored), "Methoden");
    EXPECT_TRUE(LearningSessionState::SessionIsActive());

    // Another book of the series keeps to the series' choice; a book without one has its own.
    SelectBook("bio2", "natur");
    EXPECT_EQ(Ids(LearningSetRestorer::CreateLearningDefinitionsSetFromLastSessionForContinueSession(pool)
                      ->DefinitionsToCheck()),
              open);
    SelectBook("geo", "");
    EXPECT_FALSE(LearningSessionState::SessionIsActive());
    EXPECT_EQ(LearningSettings::GetLastChoice().publicationId, "geo");
}

TEST(LearningSettings, WhatDoesNotParseCountsAsAbsentAndTermsThatAreGoneAreSkipped)
{
    Stage stage;
    SelectBook("geo", "");
    Preferences& stored = Preferences::Current();
    // The closing brace is missing, so the text as a whole does not parse, and even the proper
    // entry for "kern" reads as -1 below.
    stored.SetString("DEFINITIONS_KNOWN_KEY", R"({"zelle": "viel", "kern": 2, "blatt": -4)");
    stored.SetString("geo_LastContentSelectionMode", "Kapitel");
    stored.SetString("geo_LastLearningMode", "7");
    stored.SetString("geo_LastSortingModeChapters", "2");
    // Valid JSON, but an object where a list of ids is expected. The result is nullopt and not an
    // empty list.
    stored.SetString("geo_DefinitionsToLearn", R"({"zelle": 1})");
    stored.SetInt("geo_SessionIsActive", 1);
    // The restart makes the model read the values written above. The book is selected again
    // afterwards, because the keys start with its directory.
    stage.Restart();
    SelectBook("geo", "");

    EXPECT_EQ(KnownDefinitions::GetKnownCount("kern"), -1);
    EXPECT_EQ(LearningSettings::GetLastChoice().contentSelectionMode, ContentSelectionMode::AllChapters);
    EXPECT_EQ(LearningSettings::GetLastChoice().chapterIndex, -1);
    EXPECT_EQ(LearningSettings::GetLastLearningMode(), LearningMode::AllCards);
    EXPECT_EQ(LearningSessionState::GetOpenDefinitionIdsToLearn(), std::nullopt);

    // Now the text parses, and entries are judged one by one: "viel" is no number and -4 no
    // possible count, so both read as -1, while "kern" keeps its 2.
    Preferences::Current().SetString("DEFINITIONS_KNOWN_KEY", R"({"zelle": "viel", "kern": 2, "blatt": -4})");
    Preferences::Current().SetString("geo_DefinitionsToLearn", R"(["zelle", "vergangen", "kern"])");
    stage.Restart();
    SelectBook("geo", "");
    EXPECT_EQ(KnownDefinitions::GetKnownCount("zelle"), -1);
    EXPECT_EQ(KnownDefinitions::GetKnownCount("kern"), 2);
    EXPECT_EQ(KnownDefinitions::GetKnownCount("blatt"), -1);

    auto chapter =
        Section("Die Zelle", {Term("zelle"), Term("kern"), Term("wand")}, DefinitionChapterType::BookChapter, 0);
    auto publication = std::make_shared<Publication>();
    publication->directory = "geo";
    chapter->AddPublication(publication);
    // The stored choice and mode are still unreadable, so the set starts from all chapters and all
    // cards. The stored ids then narrow it: "wand" is not among them, and "vergangen" matches no
    // term.
    const auto continued =
        LearningSetRestorer::CreateLearningDefinitionsSetFromLastSessionForContinueSession(PoolOf({chapter}));
    EXPECT_THAT(Ids(continued->DefinitionsToCheck()), testing::ElementsAre("zelle", "kern"));
}
