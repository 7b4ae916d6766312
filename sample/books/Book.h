#pragma once

#include <QColor>
#include <QDir>
#include <QPointF>
#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace Sample {

using Json = nlohmann::ordered_json;

/// A caption in a figure, with a line to the spot that it names. The page's video visits those that have a narration.
struct Label {
    QString text;
    QPointF position;
    QPointF spot;
    QString narration;
};

struct GalleryEntry {
    QString emoji;
    QString caption;
};

/// One of a page's media. With `onPage` it is also an AR object.
struct Medium {
    QString title;
    QString description;
    QString url;
    QString subtitleFormat;
    int height = 0;
    bool onPage = false;
};

struct Page {
    int number = 0;
    QString chapter;
    QString title;
    QString lead;
    QString figurePath;
    QStringList layout; ///< The blocks from top to bottom: figure, text, gallery and tasks.
    QStringList text;   ///< One paragraph per column, with *key terms* between asterisks.
    std::vector<Label> labels;
    std::vector<GalleryEntry> gallery;
    QString note;
    QStringList tasks;
    std::optional<Medium> video, audio, link, webVideo;

    QString TargetId() const;
    QString ContentId(const QString& kind) const;
};

struct Cover {
    QString heading;
    QString volume;
    QString topic;
    QString audience;
    QString figurePath;
};

/// A sample book as its sources describe it. One without pages appears in the catalogue only.
struct Book {
    Json catalogueEntry;
    QString directory;
    QString title;
    QColor color;
    Cover cover;
    std::vector<Page> pages;
    QString glossaryPath;
    bool zipMedia = false;
    bool zipTargets = false;
};

std::vector<Book> ReadBooks(const QDir& sources);

} // namespace Sample
