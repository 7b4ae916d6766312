#pragma once

#include "app/content/model/Publication.h"
#include "app/content/state/DownloadState.h"
#include "framework/mvvm/ViewModelBase.h"

#include <QImage>

namespace OZEL::ViewModels {

class PublicationSeriesViewModel;
class PublicationViewModel;
using PublicationViewModelPtr = std::shared_ptr<PublicationViewModel>;

/// A book as every screen sees it: its catalogue entry, colour, cover and stored content state. What takes a panel or
/// the server, it asks for through PublicationRequests.
class PublicationViewModel : public VONK::Library::MVVM::ViewModelBase,
                             public std::enable_shared_from_this<PublicationViewModel> {
    Q_OBJECT

public:
    static PublicationViewModelPtr Create(Meta::PublicationPtr publication);

    const Meta::PublicationPtr& Publication() const { return _publication; }
    /// Also takes that book's colour and stored state.
    void SetPublication(Meta::PublicationPtr publication);

    /// Null outside a series. The row owns its books, so a book does not keep its row alive.
    std::shared_ptr<PublicationSeriesViewModel> SeriesViewModel() const { return _seriesViewModel.lock(); }
    void SetSeriesViewModel(const std::shared_ptr<PublicationSeriesViewModel>& row);

    QColor Color() const { return _color; }
    void SetColor(const QColor& color) { SetProperty(_color, color, "Color"); }
    void UpdateColorWithoutNotifyViews(const QColor& color) { _color = color; }

    DownloadState ContentState() const;
    void SetContentState(DownloadState state);
    bool UpdateAvailable() const { return ContentState() == DownloadState::UPDATE_AVAILABLE; }

    /// The cover: null until LoadImage, and when that failed.
    const QImage& Image() const { return _image; }
    void SetImage(const QImage& image) { SetProperty(_image, image, "Image"); }
    void LoadImage();
    /// Reads the picture on a worker thread. The cover shows it from the frame after it has been read.
    void LoadImageInBackground();

    /// Set by a finished download; the scan screen clears it when it has loaded the book's targets anew.
    bool PublicationNeedsNewSetupForContentMode() const { return _needsNewSetupForContentModeAfterUpdate; }
    void SetPublicationNeedsNewSetupForContentMode(bool needed);

    bool IsRequiredContentDownloaded() const { return _publication && _publication->IsRequiredContentAvailable(); }
    bool NeedsNewAppVersion() const;

    /// Opens the book, or downloads it first.
    void ShowContent(bool blendSoftToLoadingScreen);
    /// Opens the book when the download has finished.
    void DownloadContent();
    void OnClickDeleteContent();

    void CheckForUpdate(bool checkSeries);
    void OnUpdateFound();

signals:
    void updateAvailableEvent(const OZEL::ViewModels::PublicationViewModelPtr& book);
    /// Comes while the state is still UPDATE_AVAILABLE.
    void updateAvailableStateLeftEvent(const OZEL::ViewModels::PublicationViewModelPtr& book);

private:
    struct Cover {
        QImage image;
        QString problem;
    };

    // Runs on any thread.
    static Cover ReadCover(const QString& directory, const QString& imageFileName);
    static Cover ReadCoverFile(const QString& path);
    void ShowCover(const Cover& cover);
    QString ContentStateKey() const;
    void OnFinishDownload();

    Meta::PublicationPtr _publication;
    std::weak_ptr<PublicationSeriesViewModel> _seriesViewModel;
    QColor _color{0, 0, 0, 0};
    mutable DownloadState _contentState = DownloadState::UNDEFINED;
    QImage _image;
    bool _imageLoading = false;
    bool _needsNewSetupForContentModeAfterUpdate = false;
};

/// The first of the books with this directory, or null.
PublicationViewModelPtr FindByDirectory(const std::vector<PublicationViewModelPtr>& books, const QString& directory);

} // namespace OZEL::ViewModels
