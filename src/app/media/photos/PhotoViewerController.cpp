/*
 * Connects the photo gallery to screen navigation. Arriving with a picture set turns it into a
 * list of files, switches off the other scene objects and opens the gallery at the first picture.
 * Each snap of the gallery then moves the pager and updates the texts, and closing hides the
 * gallery before navigating back. Page numbers and picture numbers must stay the same, as the
 * texts are looked up by page.
 */
#include "app/media/photos/PhotoViewerController.h"

#include "framework/navigation/NavigationHelper.h"
#include "platform/Log.h"
#include "platform/RunState.h"
#include "platform/ui/Input.h"

using namespace Platform;
using namespace VONK::Library::Navigation;

namespace VONK::Library::Media {

namespace {

QPointer<PhotoViewerController>& TheInstance()
{
    return PerRun<QPointer<PhotoViewerController>>();
}

} // namespace

PhotoViewerController* PhotoViewerController::Instance()
{
    return TheInstance();
}

void PhotoViewerController::Awake()
{
    TheInstance() = this;
    const Panel* gallery = _panelPhotoViewerController->GalleryPanel();
    // Tied to the panel rather than to Close, so the other objects come back however the panel is
    // hidden, and as soon as the hiding starts.
    connect(gallery, &Panel::hideStarted, this, [this] { EnableOtherCameras(true); });
    connect(_panelPhotoViewerController, &PanelPhotoViewerController::snappedToPhoto, this,
            &PhotoViewerController::OnSnappedToPhoto, Qt::UniqueConnection);
}

void PhotoViewerController::OnDestroy()
{
    // A newer viewer may have taken the place already, and the end of an older one must not clear
    // it.
    if (TheInstance() == this)
        TheInstance() = nullptr;
}

void PhotoViewerController::OnNavigatedTo(NavigationParameters& parameters)
{
    _pictureSet = parameters.TryGetValue<PictureViewer::PictureSet>("contentViewModel");
    _headerTitle = _pictureSet ? _pictureSet->title : QString();
    // Cleared before the check for an empty set, so that no texts of the former set remain. The
    // first snap fills them in.
    _pictureTitle.clear();
    _pictureSubtitle.clear();
    emit textsChanged();
    // A set without pictures has no page to open on.
    if (!_pictureSet || _pictureSet->pictures.empty())
        return;

    std::vector<PanelPhotoViewerController::PhotoFile> photoFiles;
    // One file for each picture, in the same order, which OnSnappedToPhoto depends on.
    for (const PictureViewer::Picture& picture : _pictureSet->pictures)
        photoFiles.push_back({picture.imageFilepath, picture.previewImageFilepath});
    OpenWithPhotoFiles(std::move(photoFiles), 0);
    _screenOrientationHelper.SetNewScreenOrientation(ScreenOrientation::AutoRotation);
}

void PhotoViewerController::OnNavigatedToComplete(NavigationParameters&)
{
    // Also reached for a set without pictures, for which Open was never called.
    Input::Current().SetMultiTouchEnabled(true);
}

void PhotoViewerController::OnNavigatedFrom(NavigationParameters&)
{
    Input::Current().SetMultiTouchEnabled(false);
    _screenOrientationHelper.ChangeBackToFormerScreenOrientation();
}

void PhotoViewerController::Close()
{
    Guarded([this] {
        _panelPhotoViewerController->Close(false);
        NavigationHelper::NavigateBack(true);
    });
}

void PhotoViewerController::OpenWithPhotoFiles(std::vector<PanelPhotoViewerController::PhotoFile> photoFiles,
                                               int indexOfPhotoToShow)
{
    EnableOtherCameras(false);
    // Worked out before the list is moved away below. A single picture needs no pager.
    const bool paged = photoFiles.size() > 1;
    if (paged)
        _pager->SetPageCount(int(photoFiles.size()));
    _pagerHolderGO->SetActive(paged);
    // Only prepares the gallery; the call to Open then goes to the page that was set here.
    _panelPhotoViewerController->SetPhotoFiles(std::move(photoFiles), indexOfPhotoToShow, false);
    _panelPhotoViewerController->Open(false);
}

void PhotoViewerController::EnableOtherCameras(bool enable)
{
    for (SceneObject* object : _goToSwitchEnabledState)
        object->SetActive(enable);
}

void PhotoViewerController::OnSnappedToPhoto()
{
    const int index = _panelPhotoViewerController->CurrentCellIndex();
    _pager->SetPage(index);
    // OpenWithPhotoFiles can be called with files that belong to no set, or with more files than
    // the set has pictures; the texts then stay as they are.
    if (_pictureSet && index >= 0 && index < int(_pictureSet->pictures.size())) {
        _pictureTitle = _pictureSet->pictures[std::size_t(index)].title;
        _pictureSubtitle = _pictureSet->pictures[std::size_t(index)].subtitle;
        emit textsChanged();
    }
}

} // namespace VONK::Library::Media
