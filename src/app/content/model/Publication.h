#pragma once

#include <QColor>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace OZEL::Meta {

struct PublicationSeriesInfo {
    QString seriesId = "";
    /// Books with the same title share a row of the catalogue.
    QString seriesTitle = "";
    QString seriesSubtitle = "";
    QString color = "";
    QString publicationTitle = "";
    QString publicationSubtitle = "";
    /// The book's label in the glossary's topic bar.
    QString publicationScrollBarShortener = "";
    QString publicationLearningCardsAllChaptersTitle = "";

    void MapJson(auto& map)
    {
        map("seriesId", seriesId);
        map("seriesTitle", seriesTitle);
        map("seriesSubtitle", seriesSubtitle);
        map("color", color);
        map("publicationTitle", publicationTitle);
        map("publicationSubtitle", publicationSubtitle);
        map("publicationScrollBarShortener", publicationScrollBarShortener);
        map("publicationLearningCardsAllChaptersTitle", publicationLearningCardsAllChaptersTitle);
    }
};

/// One book of the catalogue.
struct Publication {
    std::optional<PublicationSeriesInfo> seriesInfo;
    QString title = "";
    QString shortInfo = "";
    QString isbn = "";
    QString trackingId = "";
    /// Six hexadecimal digits without a number sign.
    QString color = "";
    QString imageFileName = "";
    /// The book's identity: its folder on the server and on disk, and the key of all that is stored about it.
    QString directory = "";
    bool announcement = false;
    bool scanModeRequired = true;
    bool mediaContentRequired = true;
    bool definitionsRequired = true;
    QString minAppVersion = "";

    /// `color` as the catalogue reader parsed it.
    QColor ColorProcessed{0, 0, 0, 0};

    QString GetSeriesId() const;
    QString GetSeriesColor() const;
    QString GetTitleInSeries() const;

    /// These four look at the disk.
    bool DefinitionsExist() const;
    bool ContentExists() const;
    bool ImageTargetsExist() const;
    bool IsRequiredContentAvailable() const;

    void MapJson(auto& map)
    {
        map("seriesInfo", seriesInfo);
        map("title", title);
        map("shortInfo", shortInfo);
        map("isbn", isbn);
        map("trackingId", trackingId);
        map("color", color);
        map("imageFileName", imageFileName);
        map("directory", directory);
        map("announcement", announcement);
        map("scanModeRequired", scanModeRequired);
        map("mediaContentRequired", mediaContentRequired);
        map("definitionsRequired", definitionsRequired);
        map("minAppVersion", minAppVersion);
    }
};

using PublicationPtr = std::shared_ptr<Publication>;

/// The catalogue file.
struct PublicationCollection {
    std::optional<std::vector<PublicationPtr>> publications;

    void MapJson(auto& map) { map("publications", publications); }
};

} // namespace OZEL::Meta
