#pragma once

#include "app/catalogue/selection/PublicationCoverButtonView.h"
#include "app/content/state/PublicationSeriesViewModel.h"

namespace OZEL::Views {

/// A row of the catalogue: the series' heading and one cover per book. Covers are made from the template as the row
/// needs them, and kept.
class PublicationSeriesView : public VONK::Library::MVVM::ViewBase<ViewModels::PublicationSeriesViewModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Platform::SceneObject* buttonsHolder MEMBER _buttonsHolder)
    Q_PROPERTY(QQmlComponent* buttonTemplate MEMBER _buttonTemplate)
    Q_PROPERTY(QString seriesTitle READ SeriesTitle NOTIFY redrawn)
    Q_PROPERTY(QColor color READ Color NOTIFY redrawn)
    Q_PROPERTY(int bookCount READ BookCount NOTIFY redrawn)

public:
    QString SeriesTitle() const { return ViewModel()->SeriesTitle(); }
    QColor Color() const { return ViewModel()->Color(); }
    int BookCount() const { return int(ViewModel()->PublicationVMs().size()); }

private:
    void Awake() override;
    void ViewModelUpdated() override;

    QPointer<Platform::SceneObject> _buttonsHolder;
    QPointer<QQmlComponent> _buttonTemplate;
    std::vector<QPointer<PublicationCoverButtonView>> _coverButtons;
};

} // namespace OZEL::Views
