/*
 * Keeps one book's state for the screens and turns the reader's actions into requests. The content
 * state is read from the preferences when first needed and written back on a change, under a key
 * made from the book's directory. A book that cannot be opened yet is downloaded, and the finished
 * download leads back to ShowContent. Covers are read directly or on a pool thread, and both ways
 * end in ShowCover. Requests pass shared_from_this(), so a shared_ptr has to own the object, as
 * Create arranges.
 */
#include "app/content/state/PublicationViewModel.h"

#include "app/content/io/IOConfig.h"
#include "app/content/state/ColorBranding.h"
#include "app/content/state/PublicationRequests.h"
#include "app/content/state/PublicationSeriesViewModel.h"
#include "framework/build/AppVersionTool.h"
#include "platform/Enums.h"
#include "platform/Log.h"
#include "platform/RunState.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QThreadPool>

namespace OZEL::ViewModels {

using Platform::Preferences;
namespace Log = Platform::Log;

namespace {

constexpr int COVER_WIDTH = 300;

// The covers of a run are read on threads of their own, which touch nothing but the file. The run waits for them when
// it quits; an answer that comes after that is dropped with the object it was sent to.
struct CoverReaders {
    // A quit waits only for the reads that have begun.
    ~CoverReaders() { pool.clear(); }

    // Members are destroyed in reverse order: the pool goes first and waits for its running reads,
    // so this object still exists whenever a worker posts to it.
    QObject answers;
    QThreadPool pool;
};

} // namespace

PublicationViewModelPtr PublicationViewModel::Create(Meta::PublicationPtr publication)
{
    auto viewModel = std::make_shared<PublicationViewModel>();
    viewModel->SetPublication(std::move(publication));
    return viewModel;
}

void PublicationViewModel::SetPublication(Meta::PublicationPtr publication)
{
    // Makes the next ContentState() read the new book's key instead of keeping the old book's
    // state.
    _contentState = DownloadState::UNDEFINED;
    // The processed colour goes before the text one, unless it is 0, transparent black. The colour
    // is set before the notification, so listeners already find it.
    if (publication && publication->ColorProcessed.rgba() != 0)
        _color = publication->ColorProcessed;
    else if (publication && !publication->color.isEmpty())
        _color = UI::ColorBranding::ParseOrAppColor(publication->color);
    SetProperty(_publication, publication, "Publication");
}

void PublicationViewModel::SetSeriesViewModel(const std::shared_ptr<PublicationSeriesViewModel>& row)
{
    SetProperty(_seriesViewModel, std::weak_ptr(row), "SeriesViewModel");
}

DownloadState PublicationViewModel::ContentState() const
{
    // UNDEFINED doubles as "not read yet": a stored text that names no state leaves it in place,
    // and the next call reads the preferences again.
    if (_contentState == DownloadState::UNDEFINED) {
        const QString stored = Preferences::Current().GetString(ContentStateKey());
        _contentState = Platform::ParseEnum<DownloadState>(stored).value_or(DownloadState::UNDEFINED);
    }
    return _contentState;
}

void PublicationViewModel::SetContentState(DownloadState state)
{
    // Compares with ContentState() and not with the field, which may not have been read yet. An
    // unchanged state is not stored again.
    if (state != ContentState()) {
        if (UpdateAvailable())
            emit updateAvailableStateLeftEvent(shared_from_this());
        Preferences::Current().SetString(ContentStateKey(), Platform::EnumName(state));
        Preferences::Current().Save();
    }
    SetProperty(_contentState, state, "ContentState");
}

PublicationViewModel::Cover PublicationViewModel::ReadCover(const QString& directory, const QString& imageFileName)
{
    if (const auto path = IO::IOConfig::GetCoverPath(directory, imageFileName))
        return ReadCoverFile(*path);
    Cover cover;
    if (!imageFileName.isEmpty())
        cover.problem = "The picture lies outside the book's folder";
    return cover;
}

PublicationViewModel::Cover PublicationViewModel::ReadCoverFile(const QString& path)
{
    Cover cover;
    // A missing file is not reported as a problem: the cover just stays null.
    if (!QFileInfo::exists(path))
        return cover;
    // Scaling goes by the width: 600 x 900 becomes 300 x 450, and the full height is passed so
    // that it never sets the limit. A picture whose size the reader cannot tell is read unscaled.
    QImageReader reader(path);
    // A cover is never shown larger, and a JPEG decodes at half its size in a fraction of the time.
    if (const QSize size = reader.size(); size.width() > COVER_WIDTH)
        reader.setScaledSize(size.scaled(COVER_WIDTH, size.height(), Qt::KeepAspectRatio));
    if (!reader.read(&cover.image))
        cover.problem = reader.errorString();
    return cover;
}

void PublicationViewModel::LoadImage()
{
    ShowCover(ReadCover(_publication->directory, _publication->imageFileName));
}

void PublicationViewModel::LoadImageInBackground()
{
    // Until ShowCover clears the flag, further calls end here, so a book has one background read
    // under way at a time.
    if (std::exchange(_imageLoading, true))
        return;
    const auto path = IO::IOConfig::GetCoverPath(_publication->directory, _publication->imageFileName);
    if (!path) {
        ShowCover(ReadCover(_publication->directory, _publication->imageFileName));
        return;
    }
    auto& readers = Platform::PerRun<CoverReaders>();
    // The worker uses only the path. Whether the book still exists is tested in the queued call,
    // on the thread of `answers`, and nothing here keeps the book alive.
    readers.pool.start([self = QPointer(this), path = *path, answers = &readers.answers] {
        Cover cover = ReadCoverFile(path);
        QMetaObject::invokeMethod(
            answers,
            [self, cover = std::move(cover)] {
                if (self)
                    self->ShowCover(cover);
            },
            Qt::QueuedConnection);
    });
}

void PublicationViewModel::ShowCover(const Cover& cover)
{
    // Cleared after a failure too, so that the cover can be asked for again.
    _imageLoading = false;
    if (!cover.problem.isEmpty())
        Log::Error("Exception on loading cover image for publication " + _publication->directory
                   + " -> exc : " + cover.problem);
    SetImage(cover.image);
}

void PublicationViewModel::SetPublicationNeedsNewSetupForContentMode(bool needed)
{
    SetProperty(_needsNewSetupForContentModeAfterUpdate, needed, "PublicationNeedsNewSetupForContentMode");
}

bool PublicationViewModel::NeedsNewAppVersion() const
{
    return !_publication->minAppVersion.isEmpty()
           && VONK::Utils::AppVersionTool::IsAppVersionOutdated(Platform::Settings::Current().AppVersion(),
                                                                _publication->minAppVersion);
}

void PublicationViewModel::ShowContent(bool blendSoftToLoadingScreen)
{
    const bool onDisk = IsRequiredContentDownloaded();
    if (onDisk && (ContentState() == DownloadState::DOWNLOADED || UpdateAvailable())) {
        emit PublicationRequests::Current().showBookContent(shared_from_this(), blendSoftToLoadingScreen);
        return;
    }

    Log::Error("Download Publication Required Content First");
    // This also ends UPDATE_AVAILABLE, so when the files of such a book are gone, DownloadContent
    // asks for a first download and not for an update.
    if (!onDisk)
        SetContentState(DownloadState::INVALID);
    DownloadContent();
}

void PublicationViewModel::DownloadContent()
{
    // The callback's copy keeps the book alive for as long as the callback is held.
    const PublicationViewModelPtr self = shared_from_this();
    emit PublicationRequests::Current().makeUpdate(
        self, [self] { self->OnFinishDownload(); }, UpdateAvailable());
}

void PublicationViewModel::OnClickDeleteContent()
{
    emit PublicationRequests::Current().deleteContent(shared_from_this());
}

void PublicationViewModel::CheckForUpdate(bool checkSeries)
{
    emit PublicationRequests::Current().checkForUpdate(shared_from_this());

    const auto row = SeriesViewModel();
    if (!checkSeries || !row)
        return;
    // The others are called with false, or the books of a row would go on calling each other
    // without end. Those with NOTHING_LOADED are passed over.
    for (const PublicationViewModelPtr& book : row->PublicationVMs()) {
        if (book.get() != this && book->ContentState() != DownloadState::NOTHING_LOADED)
            book->CheckForUpdate(false);
    }
}

void PublicationViewModel::OnUpdateFound()
{
    // Set first, so that listeners to the event find the new state already stored.
    SetContentState(DownloadState::UPDATE_AVAILABLE);
    emit updateAvailableEvent(shared_from_this());
}

QString PublicationViewModel::ContentStateKey() const
{
    return (_publication ? _publication->directory : "Undefined") + "_ContentState";
}

void PublicationViewModel::OnFinishDownload()
{
    // Set before the book opens, so that whoever shows the content finds the flag raised.
    SetPublicationNeedsNewSetupForContentMode(true);
    ShowContent(false);
}

PublicationViewModelPtr FindByDirectory(const std::vector<PublicationViewModelPtr>& books, const QString& directory)
{
    const auto found = std::ranges::find_if(books, [&](const PublicationViewModelPtr& book) {
        return book->Publication() && book->Publication()->directory == directory;
    });
    return found == books.end() ? nullptr : *found;
}

} // namespace OZEL::ViewModels
