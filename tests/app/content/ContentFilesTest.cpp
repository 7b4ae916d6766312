/*
 * Feeds small JSON texts to the readers for the catalogue, a book's glossary and its media list,
 * and checks the data that comes out. Most tests write a file through Shelf's Put, read it back
 * and compare one field per element with Map. Where input is dropped or refused, the number of log
 * messages is checked too. The remaining tests work on the path functions of IOConfig, which
 * decide where a book's files are looked for and which server they come from.
 */
#include "Shelf.h"

#include "app/content/io/ContentFiles.h"
#include "support/Paths.h"

using namespace OZEL::IO;
using namespace OZEL::Meta;
using testing::ElementsAre;
using testing::IsEmpty;

class ContentFiles : public Shelf {
protected:
    // Takes a glossary through the whole way from file to initialised data. Init gets a
    // publication with the directory bio1, the id that later shows up in chapter ids such as
    // "bio1___A". Repeated calls overwrite the same file, which does not matter because the
    // earlier result is already in memory.
    static BookDefinitionsData Glossary(const QByteArray& json)
    {
        // An unreadable glossary makes value() throw, so a test with bad input fails here and not
        // in a later comparison.
        auto data = ReadBookDefinitionsFile(Put("bio1", "definitions.json", json)).value();
        data.Init(Book("bio1")->Publication());
        return data;
    }
};

TEST_F(ContentFiles, TheCatalogueGetsItsDefaultsAndColoursAndLosesHostileBooks)
{
    // The list is spelled "Publications" here and "publications" in the broken files below; the
    // reader has to know both. Of the nine entries only the first and the last name a plain
    // folder.
    const auto catalogue = ReadCatalogueFile(Put("x", "meta.json", R"({"Publications": [
        {"directory": "plain", "title": "Titel", "color": "#nope", "unknown": 1}, null,
        {"directory": ""}, {}, {"directory": ".."}, {"directory": "a/b"}, {"directory": "/etc"}, {"directory": "a\\b"},
        {"directory": "band", "color": "2E7D32", "seriesInfo": {"seriesId": "s", "publicationTitle": "Band 1"}}]})"));

    const auto books = catalogue.value().publications.value();
    ASSERT_THAT(Map(books, &Publication::directory), ElementsAre("plain", "band"));
    // Seven entries disappear but six leave this message, which fits the null entry going without
    // one.
    EXPECT_EQ(log.Count("is left out"), 6);
    // A book outside a series shows its own title, while "band" has no title and takes
    // publicationTitle from its series entry.
    EXPECT_THAT(Map(books, &Publication::GetTitleInSeries), ElementsAre("Titel", "Band 1"));
    EXPECT_THAT(Map(books, &Publication::GetSeriesId), ElementsAre("", "s"));
    // "#nope" is not a colour, so the default takes its place. The second book shows that a value
    // without the leading # is accepted.
    EXPECT_EQ(books[0]->ColorProcessed, QColor("#002F6C"));
    EXPECT_EQ(books[1]->ColorProcessed, QColor("#2E7D32"));
    // Flags that the entry does not mention: both kinds of content count as required, and the book
    // is no announcement.
    EXPECT_TRUE(books[0]->scanModeRequired && books[0]->definitionsRequired && !books[0]->announcement);

    // A catalogue without a list is still a valid file: the reader yields a value, and only the
    // list inside it is unset.
    EXPECT_FALSE(ReadCatalogueFile(Put("x", "meta.json", "{}")).value().publications);
}

TEST_F(ContentFiles, EveryReaderLogsABrokenFileAndYieldsNothing)
{
    // Each text has to fail in all three readers, so the mixed ones carry a wrong type for each of
    // them: a number, a string and an object where lists belong, then a wrong type or an
    // out-of-range number inside the lists. The last text nests 200,000 arrays, enough to exhaust
    // the stack of a parser that recurses without a limit.
    const QByteArrayList broken{
        "",
        R"({"publications": [{"title": "ab)",
        "[1]",
        "\xff\xfe\x01",
        R"({"publications": 7, "definitions": "x", "contents": {}})",
        R"({"publications": [{"title": []}], "definitions": [{"chapter": 1e30}], "contents": [3]})",
        R"({"chapters": )" + QByteArray(200'000, '[') + QByteArray(200'000, ']') + "}"};
    for (const QByteArray& text : broken) {
        SCOPED_TRACE(text.left(60).toStdString());
        // Clearing per text makes the expected 3 mean one message from each reader.
        log.Clear();
        const QString path = Put("x", "file.json", text);
        EXPECT_FALSE(ReadCatalogueFile(path));
        EXPECT_FALSE(ReadBookDefinitionsFile(path));
        EXPECT_FALSE(ReadBookContentsFile(path));
        EXPECT_EQ(log.Count("Json could not be deserialized : "), 3);
    }

    // Unlike the catalogue's list, "definitions" is mandatory: a glossary without it yields
    // nothing.
    EXPECT_FALSE(ReadBookDefinitionsFile(Put("x", "file.json", R"({"chapters": []})")));
    EXPECT_FALSE(ReadBookContentsFile(DataDir()));
    log.Clear();
    // A file that does not exist also yields nothing but is no error, hence the empty log.
    EXPECT_FALSE(ReadBookContentsFile(DataDir() + "/missing.json"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(ContentFiles, OlderGlossariesAreConverted)
{
    // The older form has chapters as bare strings and gives a definition one "chapter" counted
    // from 1, where "chapters" holds indices counted from 0.
    const auto data = Glossary(R"({"chapters": ["A", {"title": "B", "number": 9, "publication": 1}, null, 7],
        "definitions": [{"chapter": 3}, {"chapter": 3, "chapters": [0]}, {"chapter": 0}]})");

    // The null entry becomes a chapter with an empty title instead of being dropped. Definitions
    // refer to chapters by position, so dropping it would shift the chapters behind it.
    EXPECT_THAT(Map(*data.chapters, &BookDefinitionChapter::ChapterId),
                ElementsAre("bio1___A", "bio1___B", "bio1___", "bio1___7"));
    // Numbers follow the position in the list; the 9 given for "B" is replaced by 2.
    EXPECT_THAT(Map(*data.chapters, &BookDefinitionChapter::number), ElementsAre("1", "2", "3", "4"));
    EXPECT_EQ(data.chapters->at(1).index, 1);
    // Chapter 3 counted from 1 is index 2. In the next definition the new list [0] wins over the
    // old field, and chapter 0 stands for no chapter at all.
    EXPECT_THAT(data.definitions[0]->chapters, ElementsAre(2));
    EXPECT_THAT(data.definitions[1]->chapters, ElementsAre(0));
    EXPECT_THAT(data.definitions[2]->chapters, IsEmpty());
    EXPECT_EQ(data.definitions[2]->publicationId, "bio1");

    // Chapters of the wrong type only leave the list unset. The glossary itself is still read,
    // otherwise value() in Glossary would have thrown.
    EXPECT_FALSE(Glossary(R"({"chapters": "A", "definitions": []})").chapters);
}

TEST_F(ContentFiles, OwnChaptersStandInOnlyForAnEmptyListOfTheGlossary)
{
    PublicationData book{
        .selectedBookDefinitions =
            Glossary(R"({"chapters": [], "appendedChapters": [{"title": "Buch"}], "definitions": []})"),
        .userDefinedBookDefinitions = Glossary(R"({"chapters": ["Eigen"], "prependedChapters": [{"title": "Eigen"}],
                                                   "appendedChapters": [{"title": "Eigen"}], "definitions": []})")};
    // Each of the three lists is decided separately. The book's chapters are empty, so "Eigen"
    // steps in; its prepended list is missing, not empty, so the reader's own is not used and the
    // result is an empty list; its appended list has an entry and stays.
    book.CreateAvailableDefinitionsChapters();

    const BookDefinitionsData& available = book.availableDefinitionsChapters;
    EXPECT_THAT(Map(available.chapters.value(), &BookDefinitionChapter::title), ElementsAre("Eigen"));
    EXPECT_THAT(available.prependedChapters.value(), IsEmpty());
    EXPECT_THAT(Map(available.appendedChapters.value(), &BookDefinitionChapter::title), ElementsAre("Buch"));
}

TEST_F(ContentFiles, GlossariesCanBeJoinedAndEmptied)
{
    auto data = Glossary(R"({"definitions": [{"id": "a"}]})");
    // The glossary has no chapters of its own, so they are made from a list of titles before the
    // second glossary is joined on.
    data.CreateChaptersFromOldData({"Eins"});
    data.Add(Glossary(
        R"({"chapters": ["Zwei"], "prependedChapters": [], "appendedChapters": [{}], "definitions": [{"id": "a"}]})"));

    EXPECT_THAT(Map(*data.chapters, &BookDefinitionChapter::title), ElementsAre("Eins", "Zwei"));
    // Joining an empty list to a missing one leaves it missing, while a list with one entry is
    // taken over.
    EXPECT_FALSE(data.prependedChapters);
    EXPECT_EQ(data.appendedChapters.value().size(), 1u);
    // Definitions are joined without a look at their ids, so "a" is there twice.
    EXPECT_EQ(data.definitions.size(), 2u);

    data.Dispose();
    // Dispose empties the chapter list but leaves it set; value() would throw on an unset one.
    EXPECT_TRUE(data.chapters.value().empty() && data.definitions.empty());
}

TEST_F(ContentFiles, ABookCountsAsThereWithItsMediaAndTargetsInEitherTree)
{
    const Publication book{.directory = "bio1"};
    const QString twin = DataDir() + "/data/unzippedFiles/publications/bio1/content/required/";

    EXPECT_EQ(Put("bio1", "definitions.json"),
              DataDir() + "/data/files/publications/bio1/content/required/definitions.json");
    Put("bio1", "content.json");
    // Both JSON files are there, but this book also requires media and has none yet.
    EXPECT_FALSE(book.IsRequiredContentAvailable());
    // The outer parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_TRUE((Publication{.directory = "bio1", .mediaContentRequired = false}.IsRequiredContentAvailable()));
    Platform::WriteFileAtomically(twin + "content/a.mp3", "");
    EXPECT_TRUE(book.IsRequiredContentAvailable());

    EXPECT_EQ(IOConfig::FindMediaFile("bio1", "a.mp3"), twin + "content/a.mp3");
    const QString downloaded = Put("bio1", "content/a.mp3");
    // With the file in both trees, the one under data/files wins over its twin under
    // data/unzippedFiles.
    EXPECT_EQ(IOConfig::FindMediaFile("bio1", "a.mp3"), downloaded);

    Platform::WriteFileAtomically(twin + "imageTargets/imageTargets.json", "");
    Platform::WriteFileAtomically(twin + "imageTargets/targetMapping.json", "");
    // Both target files in the unzipped tree are not enough. Once the mapping is also under
    // data/files the answer changes, although imageTargets.json still exists only in the unzipped
    // tree.
    EXPECT_FALSE(book.ImageTargetsExist());
    Put("bio1", "imageTargets/targetMapping.json");
    EXPECT_TRUE(book.ImageTargetsExist());
}

TEST_F(ContentFiles, HostileNamesYieldNoPath)
{
    // Covers an empty name, the parent folder, an absolute path and names that climb out at the
    // start or in the middle. Functions that build a path throw, while those that look something
    // up answer with nothing or false, so callers of the first kind must expect a FileError.
    for (const char* name : {"", "..", "../x", "/etc/passwd", "a/../../b"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(IOConfig::GetPublicationPath(name), Platform::FileError);
        EXPECT_THROW(IOConfig::GetPublicationPathUnzipped(name), Platform::FileError);
        EXPECT_THROW(IOConfig::GetUserDefinedDefinitionsFilePath(name), Platform::FileError);
        EXPECT_FALSE(IOConfig::FindMediaFile("bio1", name));
        EXPECT_FALSE(IOConfig::GetCoverPath("bio1", name));
        EXPECT_FALSE(Publication{.directory = name}.IsRequiredContentAvailable());
    }
}

TEST_F(ContentFiles, TheBuildModePicksTheServer)
{
    using enum VONK::Library::Build::AppSettings::BuildMode;
    // The settings are replaced before Restart so that the new run begins with them.
    options.settings =
        Platform::ParseJson(R"({"fileSync": {"release": {"uri": "r", "apiKey": "k"}, "development": {"uri": "d"}}})");
    Restart();

    const auto uri = [](auto mode) { return IOConfig::ServerFor(mode).uri; };
    // Three modes share the release server and two the development server; TEST has none and gets
    // an empty address.
    EXPECT_THAT(Map(std::array{RELEASE, PREVIEW, IAP, DEVELOPMENT, DEBUG, TEST}, uri),
                ElementsAre("r", "r", "r", "d", "d", ""));
    EXPECT_EQ(IOConfig::ServerFor(RELEASE).apiKey, "k");
}

TEST_F(ContentFiles, TheSampleBooksReadWithoutComplaint)
{
    const QString server = Testing::BuildPath("sample/server") + '/';
    const auto books = ReadCatalogueFile(server + "meta/meta.json").value().publications.value();
    ASSERT_THAT(Map(books, &Publication::directory), ElementsAre("bio1", "bio2", "geo", "physik", "chemie"));

    // Only the first three books have their glossary and media list read here.
    for (const PublicationPtr& book : books | std::views::take(3)) {
        const QString folder = server + IOConfig::GetPublicationServerFolder(book->directory);
        EXPECT_GE(ReadBookDefinitionsFile(folder + "/definitions.json").value().definitions.size(), 30u);
        const auto media = ReadBookContentsFile(folder + "/content.json").value();
        // Equal lists mean that each id a chapter names was found and that the order was kept.
        for (const ChapterContent& chapter : media.chapters)
            EXPECT_EQ(Map(media.GetContentsByIds(chapter.contentIds), &Content::id), chapter.contentIds);
    }
    EXPECT_THAT(log.Errors(), IsEmpty());
}
