/*
 * Produces the media of a book page by page and describes them in JSON. A page yields up to four
 * entries; their ids are listed under the page's chapter, while the entries themselves go into one
 * flat list. Video and audio write their files before they return their entry, whereas links only
 * carry a URL. The optional archive comes last, since it swallows the loose files.
 */
#include "MediaFolder.h"

#include "Encoding.h"
#include "FigureTour.h"
#include "Files.h"

#include <QRegularExpression>

namespace Sample {
namespace {

Json Entry(const char* type, const QString& id, const Medium& medium, const QString& description, const QString& file)
{
    return {{"type", type},
            {"id", id.toStdString()},
            {"title", medium.title.toStdString()},
            {"description", description.toStdString()},
            {"filename", file.toStdString()}};
}

// The format serves as the file extension too, by which WriteSubtitles() chooses between SRT and
// JSON. An empty format means that the entry gets no subtitles.
void AddSubtitles(Json& entry, const QString& id, const Medium& medium, const Narration& narration, const QDir& folder)
{
    if (medium.subtitleFormat.isEmpty())
        return;
    const QString name = id + "." + medium.subtitleFormat;
    narration.WriteSubtitles(folder.filePath(name));
    entry["subtitlesFilename"] = name.toStdString();
}

Json WriteVideo(const Page& page, const QColor& color, const QDir& folder)
{
    const QString id = page.ContentId("video");
    const FigureTour tour(page, color);
    WriteJpeg(folder.filePath(id + ".jpg"), tour.Preview());
    // The paint callback holds a plain pointer to the tour, so the tour must outlive this call.
    WriteMp4(folder.filePath(id + ".mp4"), {.size = tour.Size(),
                                            .seconds = tour.Voice().Seconds(),
                                            .paint = std::bind_front(&FigureTour::Paint, &tour),
                                            .sound = tour.Voice().sound});

    Json entry = Entry("Video", id, *page.video, QString("Erklärfilm zu Seite %1").arg(page.number), id + ".mp4");
    entry["previewImage"] = id.toStdString() + ".jpg";
    AddSubtitles(entry, id, *page.video, tour.Voice(), folder);
    return entry;
}

Json WriteAudio(const Page& page, const QDir& folder)
{
    // The lookbehind leaves the punctuation with its sentence: "Was ist das? Ein Haus." splits
    // into "Was ist das?" and "Ein Haus.". Each piece becomes one subtitle.
    static const QRegularExpression betweenSentences(R"((?<=[.?]) )");
    const QString id = page.ContentId("audio");
    // Asterisks only mark key terms for the printed page, so they are removed before the text is
    // spoken.
    const Narration narration = Narration::Speak(page.text.join(' ').remove('*').split(betweenSentences));
    WriteMp3(folder.filePath(id + ".mp3"), narration.sound);

    Json entry = Entry("Audio", id, *page.audio, QString("Hörtext zu Seite %1").arg(page.number), id + ".mp3");
    AddSubtitles(entry, id, *page.audio, narration, folder);
    return entry;
}

std::vector<Json> WritePageMedia(const Page& page, const QColor& color, const QDir& folder)
{
    std::vector<Json> entries;
    if (page.video)
        entries.push_back(WriteVideo(page, color, folder));
    if (page.audio)
        entries.push_back(WriteAudio(page, folder));
    if (const auto& link = page.link)
        entries.push_back(Entry("WebLink", page.ContentId("link"), *link, link->description, link->url));
    if (const auto& video = page.webVideo)
        entries.push_back(Entry("WebVideo", page.ContentId("webvideo"), *video, video->description, video->url));
    return entries;
}

} // namespace

Json WriteMedia(const Book& book, const QDir& folder)
{
    folder.mkpath(".");
    Json chapters;
    Json contents;
    for (const Page& page : book.pages) {
        // An explicit array makes a page without media show up as [] instead of null.
        Json ids = Json::array();
        for (const Json& entry : WritePageMedia(page, book.color, folder)) {
            ids.push_back(entry["id"]);
            contents.push_back(entry);
        }
        // One chapter is added per page, even for a page without media, because the target mapping
        // later finds a page's chapter by its position.
        chapters.push_back({{"chaptername", page.chapter.toStdString()}, {"contentIds", ids}});
    }
    // Zipping removes the loose files, so it has to wait until the last page has written its
    // media.
    if (book.zipMedia)
        ZipInPlace(folder, "content.zip");
    return {{"chapters", chapters}, {"contents", contents}};
}

} // namespace Sample
