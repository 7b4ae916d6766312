/*
 * Sets up the scene that media tests share, with helpers to fill and work it. Content goes from
 * JSON through Book into PublicationData, and Show turns that into view models for the
 * MediaScreenController. PutMedia and PutSample write into the folder of "bio", the book that
 * ShowEntries uses, so the file names in its entries lead there. Tests then act through the Reader
 * base and look at the result through Audio, Video and Label.
 */
#pragma once

#include "app/content/io/IOConfig.h"
#include "app/media/content/ContentPlayerController.h"
#include "app/media/list/MediaScreenController.h"
#include "platform/media/VideoPlayer.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonMapping.h"
#include "support/Reader.h"
#include "support/SampleMedia.h"

#include <gmock/gmock.h>

/// The media list with the players and pop-ups, an empty screen to leave for, and two video surfaces at the bottom.
class MediaScene : public Testing::Stage, public Testing::Reader, public testing::Test {
protected:
    // Stage has to stay ahead of Reader in the list of bases: bases are constructed in that order,
    // and Reader is handed a reference to the Stage.
    MediaScene() : Reader(static_cast<Stage&>(*this))
    {
        Load(R"(import Ozel.Framework; import Ozel.Media; import Ozel.Shell; import Ozel.Theme
            SceneObject {
                ServiceRegistry { instances: [navigation, popUps.controller] }
                MediaPlayers {}
                SceneObject {
                    placement: SceneObject.Fill
                    NavigationController { id: navigation; startScreen: media.screen }
                    MediaScreen { id: media }
                    ScreenPage { objectName: "Elsewhere" }
                }
                VideoSurface { objectName: "Left"; y: 750; width: 160; height: 90 }
                VideoSurface { objectName: "Right"; x: 240; y: 750; width: 160; height: 90 }
                FullScreenVideoPlayer {}
                PopUps { id: popUps }
            })");
    }

    /// A book with this media list.
    static OZEL::Meta::PublicationData Book(const QString& directory, const QByteArray& mediaList)
    {
        using namespace OZEL::Meta;
        PublicationData book{.publication = std::make_shared<Publication>(),
                             .bookContentData = Platform::FromJson<BookContentData>(Platform::ParseJson(mediaList))};
        // The directory doubles as the title, so a book called "Band 1" shows under that name in a
        // series.
        book.publication->directory = book.publication->title = directory;
        book.publication->ColorProcessed = QColor(0x1B7340);
        // The link from a content back to its book is set here by hand. The controller gets
        // nothing but the content when it works out file paths, and needs the book's directory for
        // them.
        for (const ContentPtr& content : *book.bookContentData->contents)
            content->publication = book.publication;
        return book;
    }

    void Show(std::vector<OZEL::Meta::PublicationData> books)
    {
        Get<OZEL::Controllers::MediaScreenController>()->SetContent(
            OZEL::ViewModels::CreateMediaCollectionVMs({.Publications = std::move(books)}));
        // Gives the list two steps to take in the new content before a test looks at it.
        Step(2);
    }

    /// One chapter of the book "bio" with these contents, each of which has its title as its id.
    void ShowEntries(const QByteArray& contents)
    {
        // The text is pasted between the brackets of the array, so pass objects separated by
        // commas, without brackets of their own.
        auto book = Book("bio", R"({"chapters": [{"chaptername": "Zellen"}], "contents": [)" + contents + "]}");
        // The assignment sets the id and hands it on to the chapter in one go. Titles have to
        // differ within a call, as chapters find their entries by id.
        for (const auto& content : *book.bookContentData->contents)
            book.bookContentData->chapters[0].contentIds.append(content->id = content->title);
        Show({book});
    }

    static void PutMedia(const QString& name, const QByteArray& content)
    {
        // The name is appended as it stands, so "../outside.mp3" lands one level above the media
        // folder, which the audio tests make use of.
        Platform::WriteFileAtomically(OZEL::IO::IOConfig::GetPublicationMediaContentPath("bio") + '/' + name, content);
    }

    // Expects a sample of that name to exist, since the result of the read is dereferenced at
    // once.
    static void PutSample(const QString& name) { PutMedia(name, *Platform::ReadFile(Testing::SampleMedia(name))); }

    /// Taps a seek slider at this share of its length.
    void SeekTo(const QString& slider, double share)
    {
        // Comes before the point is worked out, so that any movement it causes is already part of
        // the scene coordinates.
        Reach(slider);
        const QQuickItem* item = WaitFor(slider);
        // On a slider 200 wide a share of 0.5 gives x = 100 at half height, which mapToScene turns
        // into the position to tap.
        TapAt(item->mapToScene({item->width() * share, item->height() / 2}));
    }

    // Takes the first match, so the path has to fit at least one item.
    QString Label(const QString& path) const { return Items(path).first()->property("text").toString(); }
    Platform::AudioSource& Audio() const { return *Get<Platform::AudioSource>(); }
    Platform::VideoPlayer& Video() const { return *Get<Platform::VideoPlayer>(); }
};
