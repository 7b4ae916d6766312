/*
 * Turns the JSON sources into Book values. ReadBooks walks the catalogue and passes each entry to
 * ReadBook, which adds the pages from the book's own folder if there is one. Keys fetched with
 * at() are required and throw when absent, while those read through the two-argument Text become
 * empty strings. Pages derive the ids of their target and media from their number and figure.
 */
#include "Book.h"

#include "Files.h"

namespace Sample {
namespace {

QString Text(const Json& value)
{
    return QString::fromStdString(value.get<std::string>());
}

// Only a missing key is tolerated; a value that is not a string still throws.
QString Text(const Json& object, const char* key)
{
    return object.contains(key) ? Text(object[key]) : QString();
}

QStringList Texts(const Json& array)
{
    QStringList texts;
    for (const Json& value : array)
        texts << Text(value);
    return texts;
}

QString FigurePath(const QDir& sources, const Json& owner)
{
    return sources.filePath("figures/" + Text(owner, "figure") + ".svg");
}

// Without the key the page has no such medium. With it, even an empty object counts as one, with
// empty texts, height 0 and not on the page.
std::optional<Medium> ReadMedium(const Json& page, const char* key)
{
    if (!page.contains(key))
        return {};
    const Json& json = page[key];
    return Medium{.title = Text(json, "title"),
                  .description = Text(json, "description"),
                  .url = Text(json, "url"),
                  .subtitleFormat = Text(json, "subtitles"),
                  .height = json.value("height", 0),
                  .onPage = json.value("onPage", false)};
}

Page ReadPage(const QDir& sources, const Json& json)
{
    Page page{.number = json.at("number"),
              .chapter = Text(json, "chapter"),
              .title = Text(json, "title"),
              .lead = Text(json, "lead"),
              .figurePath = FigurePath(sources, json),
              .layout = Texts(json.at("layout")),
              .text = Texts(json.at("text")),
              .note = Text(json, "note"),
              .tasks = Texts(json.at("tasks")),
              .video = ReadMedium(json, "video"),
              .audio = ReadMedium(json, "audio"),
              .link = ReadMedium(json, "link"),
              .webVideo = ReadMedium(json, "webVideo")};
    // A label is a plain array: text, x and y of the caption, x and y of the spot, and perhaps a
    // narration. ["Kern", 100, 50, 200, 80] has five items and so gets an empty narration.
    for (const Json& label : json.at("labels")) {
        page.labels.push_back({Text(label.at(0)), QPointF(label.at(1), label.at(2)), QPointF(label.at(3), label.at(4)),
                               label.size() > 5 ? Text(label[5]) : QString()});
    }
    for (const Json& entry : json.at("gallery"))
        page.gallery.push_back({Text(entry.at(0)), Text(entry.at(1))});
    return page;
}

// Takes the entry by value because it is changed below before it goes into the book.
Book ReadBook(const QDir& sources, Json entry)
{
    Book book{.directory = Text(entry, "directory"),
              .title = Text(entry, "title"),
              .color = QColor("#" + Text(entry, "color"))};
    const Json& cover = entry.at("cover");
    const QString shortInfo = Text(entry, "shortInfo");
    // In a series, the series gives the topic and shortInfo the audience. Otherwise the topic is
    // shortInfo up to its first comma, "Biologie" from "Biologie, Klasse 7", and the audience is
    // fixed.
    book.cover = {.heading = Text(cover, "heading"),
                  .volume = Text(cover, "volume"),
                  .topic = entry.contains("seriesInfo") ? Text(entry["seriesInfo"], "publicationTitle")
                                                        : shortInfo.section(',', 0, 0),
                  .audience = entry.contains("seriesInfo") ? shortInfo : "Sekundarstufe I",
                  .figurePath = FigurePath(sources, cover)};
    // `cover` refers into the entry, so it must not be used from here on.
    entry.erase("cover");
    entry["imageFileName"] = "cover.jpg";
    book.catalogueEntry = std::move(entry);

    if (const QDir folder(sources.filePath(book.directory)); folder.exists()) {
        const Json json = Json::parse(ReadFile(folder.filePath("book.json")).toStdString());
        for (const Json& page : json.at("pages"))
            book.pages.push_back(ReadPage(sources, page));
        book.glossaryPath = folder.filePath("glossary.txt");
        book.zipMedia = json.at("zipMedia");
        book.zipTargets = json.at("zipTargets");
    }
    return book;
}

} // namespace

// Pads to two digits: 7 gives "seite-07", 123 stays "seite-123".
QString Page::TargetId() const
{
    return QString("seite-%1").arg(number, 2, 10, QChar('0'));
}

// A figure "zelle.svg" and the kind "video" give "zelle-video", so pages that share a figure would
// share their ids too.
QString Page::ContentId(const QString& kind) const
{
    return QFileInfo(figurePath).baseName() + "-" + kind;
}

std::vector<Book> ReadBooks(const QDir& sources)
{
    std::vector<Book> books;
    for (const Json& entry : Json::parse(ReadFile(sources.filePath("catalogue.json")).toStdString()))
        books.push_back(ReadBook(sources, entry));
    return books;
}

} // namespace Sample
