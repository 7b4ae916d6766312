#pragma once

#include "app/analytics/OzelAnalytics.h"
#include "app/catalogue/download/PublicationDownloadController.h"

namespace OZEL {

/// Reports the finished downloads and updates of books to usage tracking, which the catalogue does not know.
class CatalogueUsageReports : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OZEL::Controllers::PublicationDownloadController* downloads MEMBER _downloads)

private:
    void Awake() override
    {
        using Analytics::OzelAnalytics;
        using Controllers::PublicationDownloadController;
        connect(_downloads, &PublicationDownloadController::bookDownloadFinished, this,
                &OzelAnalytics::TrackBookDownloadFinished);
        connect(_downloads, &PublicationDownloadController::bookUpdateFinished, this,
                &OzelAnalytics::TrackBookUpdateFinished);
    }

    QPointer<Controllers::PublicationDownloadController> _downloads;
};

} // namespace OZEL
