#pragma once

#include "app/content/state/PublicationViewModel.h"

namespace OZEL::ViewModels {

/// A row of the catalogue: the books of one series, or a single book under no heading.
class PublicationSeriesViewModel : public VONK::Library::MVVM::ViewModelBase {
public:
    /// A series without a valid colour gets the app's.
    static std::shared_ptr<PublicationSeriesViewModel>
    Create(const std::optional<Meta::PublicationSeriesInfo>& seriesInfo);

    const QString& SeriesTitle() const { return _seriesTitle; }
    void SetSeriesTitle(const QString& title) { SetProperty(_seriesTitle, title, "SeriesTitle"); }

    const QString& SeriesSubtitle() const { return _seriesSubtitle; }
    void SetSeriesSubtitle(const QString& subtitle) { SetProperty(_seriesSubtitle, subtitle, "SeriesSubtitle"); }

    QColor Color() const { return _color; }
    void SetColor(const QColor& color) { SetProperty(_color, color, "Color"); }

    std::vector<PublicationViewModelPtr>& PublicationVMs() { return _publicationVMs; }
    const std::vector<PublicationViewModelPtr>& PublicationVMs() const { return _publicationVMs; }

    PublicationViewModelPtr GetPublicationViewModelById(const QString& publicationId) const
    {
        return FindByDirectory(_publicationVMs, publicationId);
    }

private:
    QString _seriesTitle;
    QString _seriesSubtitle;
    QColor _color{0, 0, 0, 0};
    std::vector<PublicationViewModelPtr> _publicationVMs;
};

using PublicationSeriesViewModelPtr = std::shared_ptr<PublicationSeriesViewModel>;

} // namespace OZEL::ViewModels
