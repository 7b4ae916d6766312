// How the scan screen loads the page targets and mappings of every book of the opened series, one book after another.
#include "app/scan/ScanScreenController.h"

#include "app/content/io/IOConfig.h"
#include "app/content/language/Language.h"
#include "app/scan/content/ImageTargetInfo.h"
#include "framework/build/AppSettings.h"
#include "framework/navigation/NavigationHelper.h"
#include "platform/Log.h"
#include "platform/scene/FrameLoop.h"
#include "platform/storage/Files.h"

using namespace Platform;
using namespace VONK::Library::Navigation;
using OZEL::IO::IOConfig;
using VONK::AR::ARController;
using VONK::AR::Meta::ARDataSetLoadingInfo;
using VONK::AR::Meta::ImageTargetMappings;
using VONK::Localization::Language;

namespace OZEL::Controllers {

namespace {

constexpr int LOADING_FRAME_RATE = 240;
constexpr auto PAGES_UNRECOGNISABLE_TEXT_ID = "pagesNotRecognisable";

/// The folder of the book's pages: the extracted one when they came zipped.
QString DataSetFolderOf(const QString& directory)
{
    const QString downloaded = IOConfig::GetPublicationImageTargetsPath(directory);
    return QFileInfo::exists(downloaded + "/imageTargets.zip")
               ? IOConfig::GetPublicationImageTargetsPathUnzipped(directory)
               : downloaded;
}

} // namespace

QString ScanScreenController::BuildPublicationTargetId(const Meta::Publication& publication, const QString& targetId)
{
    return publication.directory + "___" + targetId;
}

void ScanScreenController::LoadNextDataSet()
{
    if (_publicationDataSetsToLoad.empty()) {
        Log::Info("LoadNextDataSet() : No publication/s defined to load image target data sets from!!!");
        return;
    }
    _publicationDataSetLoading = _publicationDataSetsToLoad.front();
    _publicationDataSetsToLoad.pop_front();
    LoadDataSetFor(_publicationDataSetLoading);
}

void ScanScreenController::LoadDataSetFor(const Meta::PublicationPtr& publication)
{
    FrameLoop::Current().SetTargetFrameRate(LOADING_FRAME_RATE);
    LoadMappingFor(*publication);

    const QString folder = DataSetFolderOf(publication->directory);
    QString description;
    for (const QString& candidate : {folder + "/imageTargets.xml", folder + "/imageTargets.json", folder}) {
        if (QFileInfo::exists(candidate)) {
            description = candidate;
            break;
        }
    }
    _dataSetPathLoading = description.isEmpty() ? folder : description;
    if (description.isEmpty()) {
        Log::Info("targetsDataSetRootPath not exists, so stop loading for this path : " + folder);
        return OnDataSetLoaded(ARDataSetLoadingInfo{folder});
    }

    if (VONK::Library::Build::AppSettings::RuntimeBuildMode()
        == VONK::Library::Build::AppSettings::BuildMode::DEVELOPMENT)
        _loadDataSetProgressGO->SetActive(true);
    connect(_arController, &ARController::arTargetsLoadingProgress, this,
            &ScanScreenController::OnDataSetLoadingProgress, Qt::UniqueConnection);
    connect(_arController, &ARController::arTargetsLoadedComplete, this, &ScanScreenController::OnDataSetLoaded,
            Qt::UniqueConnection);
    _dataSetIsLoading = true;
    _arController->LoadDataSet(description, true);
}

void ScanScreenController::LoadMappingFor(const Meta::Publication& publication)
{
    const QString file = IOConfig::GetPublicationImageTargetsMappingPath(publication.directory);
    if (!QFileInfo::exists(file)) {
        if (_imageTargetMappings && _imageTargetMappings->empty())
            _imageTargetMappings.reset();
        return;
    }
    std::optional mappings = ImageTargetMappings::CreateFromJson(ReadFile(file).value_or(QByteArray()));
    if (!mappings)
        return;
    mappings->PrefixTargetIds([&](const QString& id) { return BuildPublicationTargetId(publication, id); });
    if (!_imageTargetMappings)
        _imageTargetMappings.emplace();
    _imageTargetMappings->push_back(std::move(*mappings));
}

void ScanScreenController::OnDataSetLoadingProgress(const ARDataSetLoadingInfo& info)
{
    SetText(_textFieldLoadDataSetProgress, "Lade Targets " + QString::number(int(info.progress * 100)) + "%");
}

void ScanScreenController::OnDataSetLoaded(const ARDataSetLoadingInfo& info)
{
    if (!_publicationDataSetLoading || info.dataSetPath != _dataSetPathLoading)
        return;
    if (PrefixNewTargets(*_publicationDataSetLoading) == 0
        && _dataSetPathLoading.endsWith(".xml", Qt::CaseInsensitive)) {
        Log::Warning("The pages of " + _publicationDataSetLoading->directory + " are only a compiled database");
        _unrecognisableBooks.append(_publicationDataSetLoading->directory);
    }
    if (!_publicationDataSetsToLoad.empty())
        return LoadNextDataSet();

    if (_scanScreenPanel->IsOpen() && NavigationHelper::GetCurrentScreen() == _navigationScreen)
        FrameLoop::Current().SetTargetFrameRate(SCANNING_FRAME_RATE);
    _publicationDataSetLoading = nullptr;
    _dataSetPathLoading.clear();
    _dataSetIsLoading = false;
    _dataSetLoaded = true;
    _loadDataSetProgressGO->SetActive(false);
    if (!Object()->IsActiveInHierarchy())
        _arObjects->SetActive(false);
    else if (CurrentBookIsUnrecognisable())
        ShowPagesUnrecognisable();
}

bool ScanScreenController::CurrentBookIsUnrecognisable() const
{
    return _dataSetLoaded && _currentPublicationVM
           && _unrecognisableBooks.contains(_currentPublicationVM->Publication()->directory);
}

void ScanScreenController::ShowPagesUnrecognisable()
{
    HideScanHelp();
    ShowError(Language::GetText(PAGES_UNRECOGNISABLE_TEXT_ID));
}

int ScanScreenController::PrefixNewTargets(const Meta::Publication& publication)
{
    int added = 0;
    std::erase_if(_seriesTrackableEventHandlers, [](const auto& handler) { return !handler; });
    for (VONK::AR::TrackableEventHandler* handler : _arController->GetAllTrackableEventHandlers()) {
        if (std::ranges::any_of(_seriesTrackableEventHandlers, [&](const auto& known) { return known == handler; }))
            continue;
        _seriesTrackableEventHandlers.emplace_back(handler);
        const QString id = BuildPublicationTargetId(publication, handler->TargetID());
        handler->SetTargetID(id);
        handler->Object()->setObjectName(id);
        auto* info = handler->Object()->RequireComponent<AR::ImageTargetInfo>();
        info->publicationId = publication.directory;
        info->targetId = id;
        ++added;
    }
    return added;
}

} // namespace OZEL::Controllers
