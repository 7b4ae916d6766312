#pragma once

#include "app/media/photos/PhotoContainerController.h"
#include "framework/panels/Panel.h"
#include "widgets/carousel/ScrollRectGrid.h"

namespace VONK::Library::Media {

/// The gallery: a strip of pages, one per picture, that snaps to a page. However many pictures there are, only two
/// containers show them, the one on screen and the one coming in, which is given its picture only when the view starts
/// to show its page. A page shows a picture's preview first, and its full picture once the strip has rested there.
class PanelPhotoViewerController : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PhotoLoadTypes photoLoadType MEMBER photoLoadType)
    Q_PROPERTY(VONK::Library::Navigation::Panel* panel MEMBER _panel)
    Q_PROPERTY(Platform::SceneObject* contentRT MEMBER _contentRT)
    Q_PROPERTY(ScrollRectExtended* contentScrollRect MEMBER _contentScrollRect)
    Q_PROPERTY(ScrollRectGrid* scrollRectGrid MEMBER _scrollRectGrid)
    Q_PROPERTY(VONK::Library::Media::PhotoContainerController* photoContainerOnScreen MEMBER _photoContainerOnScreen)
    Q_PROPERTY(VONK::Library::Media::PhotoContainerController* photoContainerComingIn MEMBER _photoContainerComingIn)
    Q_PROPERTY(qreal cellWidth READ CellWidth NOTIFY sizeChanged)

public:
    /// An empty preview path: the picture has none.
    struct PhotoFile {
        QString photoFilePath;
        QString previewFilePath;
    };

    enum class PhotoLoadTypes { Undefined, FromResources, FromPersistentDataPath };
    Q_ENUM(PhotoLoadTypes)

    void SetPhotoFiles(std::vector<PhotoFile> photoFiles, int indexOfPhotoToShow, bool open);
    void Open(bool immediately);
    void Close(bool immediately);

    std::optional<PhotoFile> GetCurrentPhoto() const;
    /// Past the end is the first, before the start the last.
    std::optional<PhotoFile> GetPhotoForIndex(int index) const;
    std::optional<PhotoFile> GetNextPhoto() const;
    std::optional<PhotoFile> GetPreviousPhoto() const;

    void ChangeContainerComingInToOnScreen() { std::swap(_photoContainerOnScreen, _photoContainerComingIn); }
    void UpdateSize(bool updateScrollRectGridSize);
    void UpdatePhotoContainers(bool forceResetOfPinchZoom);
    /// Empty when the file is missing or no picture.
    QImage LoadPhotoAsTexture2D(const QString& filePath) const;
    void SetPhotoContainerPhoto(PhotoContainerController& container, const PhotoFile& photoFile) const;

    int CurrentCellCount() const { return currentCellCount; }
    int CurrentCellIndex() const { return currentCellIndex; }
    PhotoContainerController* ContainerOnScreen() const { return _photoContainerOnScreen; }
    qreal CellWidth() const { return currentCellWidth; }
    Navigation::Panel* GalleryPanel() const { return _panel; }

    PhotoLoadTypes photoLoadType = PhotoLoadTypes::FromPersistentDataPath;

signals:
    void beginDragImageView();
    void snappedToPhoto();
    void sizeChanged();

private:
    void Awake() override;
    void Start() override { UpdateSize(true); }
    void Update() override;

    void OnSnapToPhotoContainerFinished(int index);
    void OnBeginDrag();
    void PlaceComingIn(qreal x, bool reset);
    bool Loops() const { return _scrollRectGrid && _scrollRectGrid->Loopable(); }
    qreal ViewLeft() const { return -_contentRT->AnchoredPosition().x(); }
    Platform::Routine LoadHighResolutionPhoto();

    QPointer<Navigation::Panel> _panel;
    QPointer<Platform::SceneObject> _contentRT;
    QPointer<ScrollRectExtended> _contentScrollRect;
    QPointer<ScrollRectGrid> _scrollRectGrid;
    QPointer<PhotoContainerController> _photoContainerOnScreen;
    QPointer<PhotoContainerController> _photoContainerComingIn;

    std::vector<PhotoFile> _photoFiles;
    std::optional<PhotoFile> _currentPhotoToShow;
    qreal currentContentWidth = 0;
    qreal currentCellWidth = 0;
    int currentCellCount = 0;
    int currentCellIndex = 0;
    Platform::RoutineHandle _loadingHighResPhotoRoutine;
};

} // namespace VONK::Library::Media
