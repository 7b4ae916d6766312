/*
 * Covers opening a series of books and keeping the reader's own terms, which are stored in one
 * JSON file per book. The fixture puts two books of one series in a row and loads the controller.
 * A test writes the files it needs, opens a book with InitBookContent and then saves or deletes
 * terms. Results are read from the controller's series in memory and from the files, and a book's
 * index in that series follows its place in the row.
 */
#include "Shelf.h"

#include "app/content/ContentController.h"
#include "app/content/state/AppValues.h"
#include "support/DamagedFiles.h"

using namespace OZEL::Meta;
using OZEL::Controllers::ContentController;
using testing::ElementsAre;
using testing::IsEmpty;

class OpenedBook : public Shelf {
protected:
    OpenedBook()
    {
        Load("import Ozel.Content\nSceneObject { ContentController {} }");
        PutInOneRow({first, second});
    }

    static ContentController& Controller() { return *ContentController::Instance(); }
    static QString OwnFile(const QString& directory) { return IOConfig::GetUserDefinedDefinitionsFilePath(directory); }

    // The directory says which book the term belongs to, and with it which file the term is saved
    // in.
    static DefinitionPtr Term(const QString& id, const QString& directory, const QString& title = "Titel")
    {
        return std::make_shared<Definition>(
            Definition{.id = id, .title = title, .chapters = {1}, .publicationId = directory});
    }

    // No data and data without terms both give an empty list.
    static QStringList Titles(const std::optional<BookDefinitionsData>& data)
    {
        return data ? Map(data->definitions, &Definition::title) : QStringList();
    }

    /// The titles of the book's own terms, which memory and disk must agree on.
    static QStringList OwnTitles(int book)
    {
        // Takes the position in the series, 0 for "a" and 1 for "b", and reads the file afresh for
        // the comparison.
        const PublicationData& data = Controller().Series()->Publications.at(book);
        const QStringList titles = Titles(data.userDefinedBookDefinitions);
        EXPECT_EQ(
            Titles(ContentController::GetUserDefinedDefinitionsForPublication(*Book(data.publication->directory))),
            titles);
        return titles;
    }

    /// No rename can replace a folder, whoever runs the tests.
    static void WhileUnwritable(const QString& path, const std::function<void()>& action)
    {
        // The file has to exist already, since it is moved aside and put back afterwards. The
        // rmdir succeeds on an empty folder alone, so it also shows that the action left nothing
        // inside.
        ASSERT_TRUE(QFile::rename(path, path + ".kept") && QDir().mkdir(path));
        action();
        ASSERT_TRUE(QDir().rmdir(path) && QFile::rename(path + ".kept", path));
    }

    // The shared series id makes both books load together, so a term can be saved for "b" after
    // "a" was opened.
    BookPtr first = Book("a", R"({"seriesInfo": {"seriesId": "s"}})");
    BookPtr second = Book("b", R"({"seriesInfo": {"seriesId": "s"}})");
};

TEST_F(OpenedBook, ASeriesLoadsInTheRowsOrderWhetherDownloadedOrNot)
{
    // Nothing is put on disk for the middle book. It must keep its place in the series as a null
    // entry, so that the positions of the others still fit the row.
    PutInOneRow({first, Book("absent"), second});
    Put("a", "content.json",
        R"({"contents": [{"id": "x", "title": "ax"}, {"id": "y", "title": "ay"}, {"id": "y", "title": "twin"}]})");
    Put("b", "content.json", R"({"contents": [{"id": "y", "title": "by"}]})");
    Put("a", "definitions.json",
        R"({"chapters": ["Eins"], "appendedChapters": [{"title": "Anhang"}], "definitions": []})");
    Put("b", "definitions.json", R"({"chapters": ["Eins"], "definitions": []})");

    // Opens the last book of the row, to show that the opened book does not move to the front.
    Controller().InitBookContent(second);

    const PublicationSeries& series = *AppValues::CurrentPublicationSeries();
    EXPECT_EQ(series.seriesId, "s");
    EXPECT_THAT(series.GetPubliationsContentData(), ElementsAre(testing::NotNull(), nullptr, testing::NotNull()));
    // The answer goes book by book and, within a book, in the order of the ids asked for. Book a
    // gives "ay", "ax" and "ay" again, then book b gives "by" twice, as it has no "x". Of two
    // entries with the same id in one book the first counts, so "twin" does not appear, and the
    // unknown "?" is passed over.
    EXPECT_THAT(Map(series.GetContentsByIds({"y", "x", "y", "?"}), &Content::title),
                ElementsAre("ay", "ax", "ay", "by", "by"));
    EXPECT_THAT(Map(series.GetContentsByIds({"y"}, second->Publication()), &Content::title), ElementsAre("by"));
    EXPECT_EQ(series.GetContentById("y")->publication, first->Publication());
    // The book's directory in front keeps equal titles of different books apart. The appended
    // chapter "Anhang" is not part of this list.
    EXPECT_THAT(Map(series.GetPublicationChapters(), &BookDefinitionChapter::ChapterId),
                ElementsAre("a___Eins", "b___Eins"));
}

TEST_F(OpenedBook, ABookThatCannotBeReadStillReplacesThePreviousOne)
{
    Put("a", "content.json", R"({"contents": []})");
    Put("a", "definitions.json", R"({"definitions": []})");
    // Valid JSON, but without the "contents" list. The definitions file next to it breaks off in
    // the middle.
    Put("broken", "content.json", R"({"chapters": []})");
    Put("broken", "definitions.json", R"({"definitions": [)");
    std::vector<bool> hadAnything;
    QObject::connect(&Controller(), &ContentController::bookContentLoaded, [&] {
        // Noted at the moment of the signal, which has to come for unreadable books as well.
        hadAnything.push_back(AppValues::CurrentPublicationSeries()->HasContent()
                              || Controller().Series()->HasDefinitions());
    });

    // A readable book stands before each unreadable one, so a false can't be mistaken for an empty
    // start: the earlier content must have been cleared. Empty lists still count as loaded, which
    // is why the first book gives true. The path "../a" is turned down like the broken book.
    for (const BookPtr& book : {first, Book("broken"), first, Book("../a")})
        Controller().InitBookContent(book);

    EXPECT_THAT(hadAnything, ElementsAre(true, false, true, false));
    EXPECT_EQ(log.Count("Something went wrong initializing publication named - "), 2);
}

TEST_F(OpenedBook, TheOwnTermsFileHasTheGlossarysForm)
{
    Controller().InitBookContent(first);
    const QString id = Controller().CreateUniqueUserDefinedDefinitionId();
    ASSERT_TRUE(Controller().SaveUserdefinedDefinition(Term(id, "a", "Äpfel")));

    EXPECT_THAT(id.toStdString(), testing::MatchesRegex("U[0-9a-f]{24}"));
    // The id was free when it was created and is taken now that a term has been saved under it.
    EXPECT_FALSE(Controller().IsUserDefinedIdUnique(id));
    // Hidden files are listed too, so a leftover temporary file would show up.
    EXPECT_THAT(QDir(DataDir() + "/UserDefinedDefinitions").entryList(QDir::Files | QDir::Hidden),
                ElementsAre("a_user_defined_definitions.json"));
    // The whole text is compared, so the order of the fields, the written-out nulls, defaults such
    // as a chapter of -1 and the unescaped "Ä" all belong to the form.
    EXPECT_EQ(QString::fromUtf8(Platform::ReadFile(OwnFile("a")).value()),
              R"({"chapters":null,"prependedChapters":null,"appendedChapters":null,"definitions":[{"id":")" + id
                  + R"(","title":"Äpfel","description":null,"chapter":-1,"chapters":[1],"prependedChapters":null,)"
                    R"("appendedChapters":null,"links":null,"isLearningCard":true,"isInGlossar":true,"knownCount":0,)"
                    R"("chapterId":"","publicationId":"a","Publication":null}]})");
}

TEST_F(OpenedBook, OwnTermsAreAddedChangedMovedAndDeleted)
{
    // Written before the book is opened, as opening reads it. The chapters are there to show that
    // saving a term keeps the rest of the file.
    Platform::WriteFileAtomically(OwnFile("a"),
                                  R"({"chapters": ["Eigen"], "definitions": [{"id": "U1", "title": "Alt"}]})");
    Controller().InitBookContent(first);
    const DefinitionPtr term = Term("U2", "a", "Neu");

    ASSERT_TRUE(Controller().SaveUserdefinedDefinition(term));
    ASSERT_TRUE(Controller().SaveUserdefinedDefinition(Term("U1", "a", "Geändert")));
    // A known id replaces its term in place, so "Geändert" stays first, while a new id is added at
    // the end.
    EXPECT_THAT(OwnTitles(0), ElementsAre("Geändert", "Neu"));
    EXPECT_EQ(ContentController::GetUserDefinedDefinitionsForPublication(*first)->chapters.value().at(0).title,
              "Eigen");

    // Saving a known id under another directory moves the term: it leaves the file of "a" and
    // appears in that of "b".
    term->publicationId = "b";
    ASSERT_TRUE(Controller().SaveUserdefinedDefinition(term));
    EXPECT_THAT(OwnTitles(0), ElementsAre("Geändert"));
    EXPECT_THAT(OwnTitles(1), ElementsAre("Neu"));

    // The id is enough to find the term, as the directory is empty here. Saving, in contrast, is
    // refused for a directory outside the series.
    ASSERT_TRUE(Controller().DeleteUserdefinedDefinition(Term("U2", "")));
    EXPECT_THAT(OwnTitles(1), IsEmpty());
    EXPECT_FALSE(Controller().SaveUserdefinedDefinition(Term("U3", "elsewhere")));
}

TEST_F(OpenedBook, AFailedWriteIsReportedAndChangesNothing)
{
    Controller().InitBookContent(first);
    ASSERT_TRUE(Controller().SaveUserdefinedDefinition(Term("U1", "a", "In A")));
    ASSERT_TRUE(Controller().SaveUserdefinedDefinition(Term("U2", "b", "In B")));

    WhileUnwritable(OwnFile("a"), [] {
        EXPECT_FALSE(Controller().SaveUserdefinedDefinition(Term("U3", "a")));
        // A move touches both files. When "a" can't be written, neither direction may go through,
        // and no copy of the term may stay behind in "b".
        EXPECT_FALSE(Controller().SaveUserdefinedDefinition(Term("U1", "b")));
        EXPECT_FALSE(Controller().SaveUserdefinedDefinition(Term("U2", "a")));
        EXPECT_FALSE(Controller().DeleteUserdefinedDefinition(Term("U1", "a")));
    });

    // One message for each of the four refused calls.
    EXPECT_EQ(log.Count("Error writing UserDefinedDefinitions to disk : "), 4);
    EXPECT_THAT(OwnTitles(0), ElementsAre("In A"));
    EXPECT_THAT(OwnTitles(1), ElementsAre("In B"));
}

class DamagedOwnTerms : public OpenedBook, public testing::WithParamInterface<Testing::Damage> {};

// GoogleTest allows no spaces in the names of parameterised tests, so they become underscores.
INSTANTIATE_TEST_SUITE_P(, DamagedOwnTerms, testing::ValuesIn(Testing::DamagedJson()),
                         [](const auto& info) { return QString(info.param.name).replace(' ', '_').toStdString(); });

TEST_P(DamagedOwnTerms, AreKeptUnderAnotherNameWhenTheFirstTermIsSaved)
{
    const QByteArray& damaged = GetParam().text;
    Platform::WriteFileAtomically(OwnFile("a"), damaged);
    Controller().InitBookContent(first);

    // Saved twice on purpose: the first save sets the damaged file aside, and the second must not
    // replace that copy with the good file.
    ASSERT_TRUE(Controller().SaveUserdefinedDefinition(Term("U1", "a")));
    ASSERT_TRUE(Controller().SaveUserdefinedDefinition(Term("U2", "a")));

    EXPECT_EQ(Platform::ReadFile(OwnFile("a") + ".unreadable"), damaged);
    // The new terms file and the copy that was kept, with nothing else beside them.
    EXPECT_EQ(QDir(IOConfig::GetUserDefinedDefinitionsFolderPath()).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(OwnTitles(0).size(), 2);
}
