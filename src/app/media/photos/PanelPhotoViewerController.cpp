/*
 * Pages through pictures with two containers that swap roles as the strip is dragged.
 * SetPhotoFiles lays out the strip and fills the container on screen; from then on Update compares
 * the view's left edge with both containers in each frame, swaps them past the halfway point and
 * loads the neighbour that comes into sight. When the strip snaps to a page, the current picture
 * is settled and a delayed routine replaces its preview by the full picture, unless a new drag
 * stops it. Both containers keep a page index, from which UpdateSize can place them again after a
 * change of width.
 */
#include "app/media/photos/PanelPhotoViewerController.h"

#include "platform/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Input.h"

using namespace Platform;

namespace VONK::Library::Media {

namespace {

// A page must rest this long before its full picture is decoded.
constexpr double HIGH_RESOLUTION_DELAY = 0.2;

QImage Decoded(const std::optional<QByteArray>& bytes)
{
    // Missing bytes and bytes that are no picture both end as a null image, so callers need only
    // one check.
    return bytes ? QImage::fromData(*bytes).convertToFormat(QImage::Format_RGBA8888) : QImage();
}

} // namespace

void PanelPhotoViewerController::Awake()
{
    // The pictures are dropped only when the hiding has ended, so they stay visible while the
    // panel closes. The container on screen is then blank until SetPhotoFiles fills it again.
    connect(_panel, &Navigation::Panel::hideCompleted, this, [this] {
        _photoContainerOnScreen->SetPhotoTexture({}, false);
        _photoContainerComingIn->SetPhotoTexture({}, false);
    });
    connect(_contentScrollRect, &ScrollRectExtended::onDragStart, this, &PanelPhotoViewerController::OnBeginDrag);
    connect(_scrollRectGrid, &ScrollRectGrid::onSnapFinished, this,
            &PanelPhotoViewerController::OnSnapToPhotoContainerFinished);
}

void PanelPhotoViewerController::SetPhotoFiles(std::vector<PhotoFile> photoFiles, int indexOfPhotoToShow, bool open)
{
    _photoFiles = std::move(photoFiles);
    _currentPhotoToShow = GetPhotoForIndex(indexOfPhotoToShow);
    // Has to precede UpdateSize, which multiplies the page width by this count.
    currentCellCount = int(_photoFiles.size());
    UpdateSize(true);
    if (_currentPhotoToShow)
        SetPhotoContainerPhoto(*_photoContainerOnScreen, *_currentPhotoToShow);

    currentCellIndex = indexOfPhotoToShow;
    _photoContainerOnScreen->currentPhotoIndex = _photoContainerOnScreen->currentCellIndex = indexOfPhotoToShow;
    _photoContainerOnScreen->SetPosition(currentCellWidth * indexOfPhotoToShow, 0);
    _photoContainerOnScreen->ResetPinchZoom();

    PhotoContainerController& comingIn = *_photoContainerComingIn;
    comingIn.Object()->SetActive(currentCellCount > 1);
    // Marks the container as waiting. Otherwise an index left from the former set could equal the
    // new page, and UpdatePhotoContainers would keep the old picture.
    comingIn.currentPhotoIndex = -1;
    if (currentCellCount > 1) {
        // The neighbour after the page, or the one before it on the last page: of five pictures,
        // opening 1 prepares 2, and opening 4 prepares 3.
        comingIn.currentCellIndex =
            indexOfPhotoToShow < currentCellCount - 1 ? indexOfPhotoToShow + 1 : indexOfPhotoToShow - 1;
        comingIn.SetPosition(currentCellWidth * comingIn.currentCellIndex, 0);
    }
    if (open) {
        Open(false);
        _scrollRectGrid->MoveTo(_photoContainerOnScreen->currentCellIndex, false);
    }
}

void PanelPhotoViewerController::Open(bool immediately)
{
    Input::Current().SetMultiTouchEnabled(true);
    _panel->Show(!immediately);
    // Relies on the page index that SetPhotoFiles gave the container, so the files must be set
    // before the gallery opens.
    _scrollRectGrid->MoveTo(_photoContainerOnScreen->currentCellIndex, false);
}

void PanelPhotoViewerController::Close(bool immediately)
{
    // Switched off even if the panel is already closed.
    Input::Current().SetMultiTouchEnabled(false);
    if (_panel->IsOpen())
        _panel->Hide(!immediately);
}

std::optional<PanelPhotoViewerController::PhotoFile> PanelPhotoViewerController::GetCurrentPhoto() const
{
    if (currentCellIndex < 0 || currentCellIndex >= currentCellCount)
        return std::nullopt;
    return _photoFiles[std::size_t(currentCellIndex)];
}

std::optional<PanelPhotoViewerController::PhotoFile> PanelPhotoViewerController::GetPhotoForIndex(int index) const
{
    if (_photoFiles.empty())
        return std::nullopt;
    const int count = int(_photoFiles.size());
    // This is no modulo: of five pictures, 5 and 7 both give the first, -1 and -3 both the last.
    return _photoFiles[std::size_t(index >= count ? 0 : index < 0 ? count - 1 : index)];
}

std::optional<PanelPhotoViewerController::PhotoFile> PanelPhotoViewerController::GetNextPhoto() const
{
    // Unlike GetPhotoForIndex this does not wrap: after the last picture there is none.
    return currentCellIndex + 1 < currentCellCount ? GetPhotoForIndex(currentCellIndex + 1) : std::nullopt;
}

std::optional<PanelPhotoViewerController::PhotoFile> PanelPhotoViewerController::GetPreviousPhoto() const
{
    return currentCellIndex > 0 ? GetPhotoForIndex(currentCellIndex - 1) : std::nullopt;
}

void PanelPhotoViewerController::UpdateSize(bool updateScrollRectGridSize)
{
    if (!_panel || !_contentRT)
        return;
    currentCellWidth = _panel->Object()->width();
    // Without pictures the content keeps its former width.
    if (currentCellCount > 0)
        currentContentWidth = currentCellWidth * currentCellCount;
    _contentRT->SetWidth(currentContentWidth);
    if (updateScrollRectGridSize)
        _scrollRectGrid->UpdateSizeToRectTransform();
    for (PhotoContainerController* container : {_photoContainerOnScreen.data(), _photoContainerComingIn.data()})
        container->SetPosition(currentCellWidth * container->currentCellIndex, 0);
    emit sizeChanged();
}

void PanelPhotoViewerController::Update()
{
    // After a change of width the old scroll offset belongs to another page: 800 is page 2 at a
    // width of 400, but page 1 at a width of 800. So the strip is laid out anew and moved back to
    // the current page before the containers are compared with the view.
    if (currentCellWidth != _panel->Object()->width()) {
        UpdateSize(true);
        if (currentCellIndex >= 0)
            _scrollRectGrid->MoveTo(currentCellIndex, false);
    }
    UpdatePhotoContainers(false);
}

void PanelPhotoViewerController::UpdatePhotoContainers(bool force)
{
    const qreal w = currentCellWidth;
    const qreal v = ViewLeft();
    qreal target = _photoContainerComingIn->GetPosition().x();
    {
        const qreal o = _photoContainerOnScreen->GetPosition().x();
        const qreal c = target;
        // The roles swap once the view is more than half a page towards the other container. With
        // a width of 400 and pages at 800 and 1200, a left edge of 1001 makes 1200 the page on
        // screen. One comparison is strict and the other is not, so that at exactly 1000 the
        // containers do not swap back and forth in every frame.
        if ((v > o + w / 2 && c > o) || (v <= o - w / 2 && c < o)) {
            ChangeContainerComingInToOnScreen();
            currentCellIndex = _photoContainerOnScreen->currentCellIndex;
        }
    }
    // Read again, since the swap may have exchanged the containers.
    const qreal o = _photoContainerOnScreen->GetPosition().x();
    const qreal c = _photoContainerComingIn->GetPosition().x();
    PhotoContainerController& comingIn = *_photoContainerComingIn;

    // The neighbour on the side that the view has started to show.
    const auto bringIn = [&](int step, bool wrongSide) {
        // The spare container lies on the far side and has to jump over the page on screen. With
        // pages 400 wide, page 2 on screen at 800 and the spare at 1200, a left edge of 790 gives
        // it page 1 and the target 400.
        if (wrongSide) {
            comingIn.currentCellIndex = _photoContainerOnScreen->currentCellIndex + step;
            target = o + step * w;
            force = true;
        }
        // The right picture is already there, so nothing is decoded again while the drag goes on.
        if (comingIn.currentPhotoIndex == comingIn.currentCellIndex)
            return false;
        // Only the index wraps, not the target: when looping back from page 0 of five, the
        // container shows picture 4 but stands one width to the left of page 0.
        if (comingIn.currentCellIndex < 0)
            comingIn.currentCellIndex = currentCellCount - 1;
        else if (comingIn.currentCellIndex >= currentCellCount)
            comingIn.currentCellIndex = 0;
        comingIn.currentPhotoIndex = comingIn.currentCellIndex;
        const auto photo =
            Loops() ? GetPhotoForIndex(currentCellIndex + step) : (step < 0 ? GetPreviousPhoto() : GetNextPhoto());
        if (photo)
            SetPhotoContainerPhoto(comingIn, *photo);
        if (force)
            PlaceComingIn(target, true);
        return true;
    };

    if (v < o && (currentCellIndex > 0 || Loops())) {
        if (bringIn(-1, c > o))
            return;
    } else if (v > o && (currentCellIndex < currentCellCount - 1 || Loops())) {
        if (bringIn(+1, c < o))
            return;
    }
    // With the view at rest on a page neither side applies, and a forced call undoes the pinch
    // zoom of the container out of sight.
    if (force)
        PlaceComingIn(target, true);
}

void PanelPhotoViewerController::PlaceComingIn(qreal x, bool reset)
{
    _photoContainerComingIn->SetPosition(x, _photoContainerComingIn->GetPosition().y());
    if (reset)
        _photoContainerComingIn->ResetPinchZoom();
}

QImage PanelPhotoViewerController::LoadPhotoAsTexture2D(const QString& filePath) const
{
    // Resources are looked up without their extension, "photos/a.jpg" as "photos/a". Every other
    // load type, Undefined included, reads a file.
    if (photoLoadType == PhotoLoadTypes::FromResources) {
        const qsizetype dot = filePath.lastIndexOf('.');
        return Decoded(Resources::Read(dot < 0 ? filePath : filePath.left(dot)));
    }
    const auto bytes = ReadFile(filePath);
    // A missing file gives an empty image without a log entry; only a file that cannot be decoded
    // is logged.
    if (!bytes)
        return {};
    QImage photo = Decoded(bytes);
    if (photo.isNull())
        Log::Error("Photo could not be loaded : the file " + QFileInfo(filePath).fileName() + " is no picture");
    return photo;
}

void PanelPhotoViewerController::SetPhotoContainerPhoto(PhotoContainerController& container,
                                                        const PhotoFile& photoFile) const
{
    const bool hasPreview = !photoFile.previewFilePath.isEmpty();
    // The flag is set even when the full picture was loaded for want of a preview.
    // LoadHighResolutionPhoto checks the preview path itself and so does not load such a picture
    // twice.
    container.SetPhotoTexture(LoadPhotoAsTexture2D(hasPreview ? photoFile.previewFilePath : photoFile.photoFilePath),
                              true);
}

void PanelPhotoViewerController::OnSnapToPhotoContainerFinished(int index)
{
    // Comes first, because a swap in here can still change currentCellIndex, which GetCurrentPhoto
    // reads.
    UpdatePhotoContainers(true);
    _currentPhotoToShow = GetCurrentPhoto();
    if (_photoContainerOnScreen->PhotoIsPreview())
        _loadingHighResPhotoRoutine = StartRoutine(LoadHighResolutionPhoto());
    if (Loops())
        currentCellIndex = index;
    // Sent last, since listeners read the current index while they handle it.
    emit snappedToPhoto();
}

void PanelPhotoViewerController::OnBeginDrag()
{
    // Keeps a full picture that is still waiting from being decoded in the middle of a drag.
    _loadingHighResPhotoRoutine.Stop();
    emit beginDragImageView();
}

Routine PanelPhotoViewerController::LoadHighResolutionPhoto()
{
    if (!_currentPhotoToShow || _currentPhotoToShow->previewFilePath.isEmpty())
        co_return;
    co_await RealSeconds(HIGH_RESOLUTION_DELAY);
    // Meanwhile the gallery may have closed or been given other pictures.
    if (!_panel->IsOpen() || !_currentPhotoToShow || _currentPhotoToShow->previewFilePath.isEmpty()
        || !_photoContainerOnScreen->PhotoIsPreview())
        co_return;
    const QImage photo = LoadPhotoAsTexture2D(_currentPhotoToShow->photoFilePath);
    co_await EndOfFrame();
    // Clears the preview flag, so that another snap to this page does not load the picture again.
    _photoContainerOnScreen->SetPhotoTexture(photo, false);
}

} // namespace VONK::Library::Media
