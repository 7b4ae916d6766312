#pragma once

#include "app/media/fullscreen/ScreenOrientationHelper.h"
#include "app/media/photos/PanelPhotoViewerController.h"
#include "app/media/photos/PictureSet.h"
#include "framework/navigation/NavigationScreen.h"
#include "widgets/carousel/Pager.h"

namespace VONK::Library::Media {

/// The photo viewer's screen: it opens the PictureSet that it is navigated to with, under "contentViewModel", and
/// shows the title and subtitle of the picture in view.
class PhotoViewerController : public Platform::Component, public Navigation::INavigationAware {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString headerTitle READ HeaderTitle NOTIFY textsChanged)
    Q_PROPERTY(QString pictureTitle READ PictureTitle NOTIFY textsChanged)
    Q_PROPERTY(QString pictureSubtitle READ PictureSubtitle NOTIFY textsChanged)
    Q_PROPERTY(Platform::SceneObject* pagerHolderGO MEMBER _pagerHolderGO)
    Q_PROPERTY(Pager* pager MEMBER _pager)
    /// Switched off while the gallery is open.
    Q_PROPERTY(QQmlListProperty<Platform::SceneObject> goToSwitchEnabledState READ GoToSwitchEnabledState)
    Q_PROPERTY(
        VONK::Library::Media::PanelPhotoViewerController* panelPhotoViewerController MEMBER _panelPhotoViewerController)

public:
    /// The most recent one, or none.
    static PhotoViewerController* Instance();

    QString HeaderTitle() const { return _headerTitle; }
    QString PictureTitle() const { return _pictureTitle; }
    QString PictureSubtitle() const { return _pictureSubtitle; }

    void OnNavigatedTo(Navigation::NavigationParameters& parameters) override;
    void OnNavigatedToComplete(Navigation::NavigationParameters& parameters) override;
    void OnNavigatedFrom(Navigation::NavigationParameters& parameters) override;

    /// Closes the gallery, which frees its pictures, and leaves the screen.
    Q_INVOKABLE void Close();

    void OpenWithPhotoFiles(std::vector<PanelPhotoViewerController::PhotoFile> photoFiles, int indexOfPhotoToShow);
    void EnableOtherCameras(bool enable);

signals:
    void textsChanged();

private:
    void Awake() override;
    void OnDestroy() override;
    void OnSnappedToPhoto();
    QQmlListProperty<Platform::SceneObject> GoToSwitchEnabledState() { return {this, &_goToSwitchEnabledState}; }

    QString _headerTitle;
    QString _pictureTitle;
    QString _pictureSubtitle;
    QPointer<Platform::SceneObject> _pagerHolderGO;
    QPointer<Pager> _pager;
    ScreenOrientationHelper _screenOrientationHelper;
    QList<Platform::SceneObject*> _goToSwitchEnabledState;
    std::optional<PictureViewer::PictureSet> _pictureSet;
    QPointer<PanelPhotoViewerController> _panelPhotoViewerController;
};

} // namespace VONK::Library::Media
