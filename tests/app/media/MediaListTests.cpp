/*
 * Follows a book's media list from its JSON to the texts, file paths and opened links that come of
 * it. MediaScene supplies the scene; the tests hand it books through Show or ShowEntries, or build
 * one with Book and ask the controller directly. The last test loads a scene of its own, since the
 * submenu is not part of the shared one.
 */
#include "MediaScene.h"

#include "app/media/list/SubmenuMediaList.h"
#include "framework/helpers/SpritesContainer.h"

using namespace OZEL;
using namespace Testing;
using Controllers::ContentPlayerController;
using IO::IOConfig;
using testing::ElementsAre;

namespace {

using MediaList = MediaScene;

// The edge cases sit in the ids and types: "b" belongs to two chapters, "x" matches no content and
// so leaves its chapter without entries, and "Hologram" is no known type.
const QByteArray CHAPTERS = R"({
    "chapters": [{"chaptername": "Eins", "contentIds": ["a", "b"]}, {"chaptername": "Leer", "contentIds": ["x"]},
                 {"chaptername": "Drei", "contentIds": ["b"]}],
    "contents": [{"id": "a", "type": "Video", "title": "A", "description": "Film"},
                 {"id": "b", "type": "Hologram", "title": "B"}]})";

TEST_F(MediaList, ShowsTheChaptersWithEntriesAndInASeriesTheBooksThatHaveAny)
{
    // The range from space to 'z' covers ASCII digits, letters and the point, so empty texts and
    // those with an umlaut drop out before the rest is joined.
    const auto words = [&] { return VisibleTexts().filter(QRegularExpression("^[ -z]+$")).join('|').toStdString(); };

    Show({Book("Band 1", CHAPTERS), Book("Band 2", R"({"contents": []})"), {}});
    // A chapter keeps its number from the book: "Leer" is left out, yet "Drei" stays 3. "Band 2"
    // has no entries and loses its heading as well.
    EXPECT_EQ(words(), "Band 1|1. Eins|A|Film|B|Undefined|3. Drei|B|Undefined");

    Show({Book("Band 1", CHAPTERS)});
    // A single book needs no heading, so "Band 1" is gone.
    EXPECT_EQ(words(), "1. Eins|A|Film|B|Undefined|3. Drei|B|Undefined");
    // The last of two entries has no line below it, yet the only entry of a chapter has one.
    // MediaTopic_2 is "Drei", because the names count the chapters shown.
    EXPECT_TRUE(Sees("MediaTopic_1/Content_1/BottomLine"));
    EXPECT_FALSE(Sees("MediaTopic_1/Content_2/BottomLine"));
    EXPECT_TRUE(Sees("MediaTopic_2/Content_1/BottomLine"));
    // An entry of unknown type falls back to the general "Media" icon.
    EXPECT_EQ(Get<Views::ContentButtonView>("MediaTopic_2")->property("typeIcon").value<Platform::Sprite>(),
              VONK::Utils::SpritesContainer::GetSpriteFromContainerInstance("Media"));

    Show({});
    EXPECT_TRUE(Sees(Text("Keine Medien")));
    EXPECT_FALSE(Sees(Text("1. Eins")));
}

TEST_F(MediaList, FilesComeFromTheMediaFolderElseItsTwinAndNeverFromOutside)
{
    // Only this file is written. "zipped.jpg" is not, so its path below shows that the unzipped
    // folder is the answer whenever the media folder lacks a file.
    PutMedia("here.mp4", "x");
    const auto book = Book("bio", R"({"contents": [
        {"type": "Video", "filename": "here.mp4", "previewImage": "zipped.jpg", "subtitlesFilename": "../content.json"}]})");

    const auto media = ContentPlayerController::GetMediaInfoFromContent(*book.bookContentData->contents->front());

    EXPECT_EQ(media->filepath, IOConfig::GetPublicationMediaContentPath("bio") + "/here.mp4");
    EXPECT_EQ(media->previewImageFilepath, IOConfig::GetPublicationMediaContentPathUnzipped("bio") + "/zipped.jpg");
    // A path that leads out of the folder yields an empty string, not the twin folder.
    EXPECT_EQ(media->subtitlesFilepath, "");
}

TEST_F(MediaList, LinksOpenEveryTimeAndOtherTypesAreRefused)
{
    ShowEntries(R"({"type": "WebLink", "title": "Link", "filename": "https://example.org/a"},
                   {"type": "5", "title": "Clip", "filename": "https://example.org/b"},
                   {"type": "audio", "title": "Klein", "filename": "a.mp3"},
                   {"type": "PictureGallery", "title": "Bilder"})");

    // "Link" comes twice to show that a second tap opens it again. Type "5" opens like "WebLink",
    // while "audio" in lower case and "PictureGallery" are refused, which makes the two log
    // entries.
    for (const char* title : {"Link", "Link", "Clip", "Klein", "Bilder"})
        Tap(Text(title));

    EXPECT_THAT(device.openedUrls, ElementsAre(QUrl("https://example.org/a"), QUrl("https://example.org/a"),
                                               QUrl("https://example.org/b")));
    EXPECT_EQ(log.Count("because the type is unknown : "), 2);
}

TEST_F(MediaList, ASubmenuHasItsHeightAtOnceAndFlipsItsIconWhileOpen)
{
    Load(R"(import Ozel.Framework; import Ozel.Media
        SceneObject { SceneObject {
            objectName: "Submenu"
            PanelFadeAlpha { id: panel }
            SubmenuMediaList { panel: panel; entryPool: entries.pool; openCloseIcon: icon }
            SceneObject { id: icon; objectName: "Icon" }
            MediaEntries { id: entries; objectName: "Entries"; width: 400 }
        } })");
    const ViewModels::MediaCollectionViewModel page({}, *Book("bio", CHAPTERS).bookContentData->contents, 0);

    Get<Views::SubmenuMediaList>()->BuildButtonList(page.ContentViewModels());
    // No step lies between building and measuring, so the height has to be set at once: two
    // contents, two rows.
    EXPECT_EQ(Object("Entries")->height(), 2 * Object("Entries/Content_2")->height());

    Get<VONK::Library::Navigation::Panel>("Submenu")->Show();
    // A vertical scale of -1 turns the icon upside down while the panel is open.
    EXPECT_EQ(Object("Submenu/Icon")->LocalScale(), QPointF(1, -1));
    Get<VONK::Library::Navigation::Panel>("Submenu")->Hide();
    EXPECT_EQ(Object("Submenu/Icon")->LocalScale(), QPointF(1, 1));
}

} // namespace
