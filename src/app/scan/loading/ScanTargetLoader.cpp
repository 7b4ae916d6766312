/*
 * Works through a queue of books, one data set at a time. For each book it reads the mapping file,
 * finds the description of the targets and hands that to the AR controller; the completion then
 * gives the new targets their series ids and starts the next book. After the last one allLoaded is
 * emitted. Lookups go through the collected mappings in loading order and expect series ids for
 * targets. The AR controller must be set before Clear or Load.
 */
#include "app/scan/loading/ScanTargetLoader.h"

#include "app/content/io/IOConfig.h"
#include "app/scan/content/ImageTargetInfo.h"
#include "platform/Log.h"
#include "platform/scene/FrameLoop.h"
#include "platform/storage/Files.h"

using namespace Platform;
using OZEL::IO::IOConfig;
using VONK::AR::ARController;
using VONK::AR::Meta::ARDataSetLoadingInfo;
using VONK::AR::Meta::Asset;
using VONK::AR::Meta::ImageTargetMappings;

namespace OZEL::Controllers {

namespace {

constexpr int LOADING_FRAME_RATE = 240;

/// The folder of the book's pages: the extracted one when they came zipped.
QString DataSetFolderOf(const QString& directory)
{
    // The zip in the download folder decides, not whether the extracted folder exists.
    const QString downloaded = IOConfig::GetPublicationImageTargetsPath(directory);
    return QFileInfo::exists(downloaded + "/imageTargets.zip")
               ? IOConfig::GetPublicationImageTargetsPathUnzipped(directory)
               : downloaded;
}

// Takes the first mapping whose answer holds a value. An empty list is a value too and ends the
// search.
template <class Answer>
std::optional<Answer> FirstAnswer(const auto& mappings, const auto& ask)
{
    if (!mappings)
        return {};
    for (const auto& mapping : *mappings) {
        if (std::optional<Answer> answer = ask(mapping))
            return answer;
    }
    return {};
}

} // namespace

QString ScanTargetLoader::BuildPublicationTargetId(const Meta::Publication& publication, const QString& targetId)
{
    // Directory "b1" and page "7" give "b1___7".
    return publication.directory + "___" + targetId;
}

void ScanTargetLoader::Clear()
{
    _publicationDataSetsToLoad.clear();
    // With no book set, OnDataSetLoaded drops a completion that still arrives from the unloaded
    // data set.
    _publicationDataSetLoading = nullptr;
    _dataSetPathLoading.clear();
    _imageTargetMappings.reset();
    _unrecognisableBooks.clear();
    _arController->UnloadAllDataSets();
    _dataSetIsLoading = false;
}

void ScanTargetLoader::Load(const std::vector<Meta::PublicationPtr>& books)
{
    _publicationDataSetsToLoad.insert(_publicationDataSetsToLoad.end(), books.begin(), books.end());
    LoadNextDataSet();
}

void ScanTargetLoader::LoadNextDataSet()
{
    if (_publicationDataSetsToLoad.empty()) {
        Log::Info("LoadNextDataSet() : No publication/s defined to load image target data sets from!!!");
        return;
    }
    _publicationDataSetLoading = _publicationDataSetsToLoad.front();
    // Taken off the queue before loading, because a book without targets completes within
    // LoadDataSetFor and comes back here; left in front, it would be loaded again and again.
    _publicationDataSetsToLoad.pop_front();
    LoadDataSetFor(_publicationDataSetLoading);
}

void ScanTargetLoader::LoadDataSetFor(const Meta::PublicationPtr& publication)
{
    FrameLoop::Current().SetTargetFrameRate(LOADING_FRAME_RATE);
    LoadMappingFor(*publication);

    const QString folder = DataSetFolderOf(publication->directory);
    QString description;
    // The first path that exists wins: the XML, then the JSON, then the bare folder. A folder with
    // neither file is itself passed to the engine.
    for (const QString& candidate : {folder + "/imageTargets.xml", folder + "/imageTargets.json", folder}) {
        if (QFileInfo::exists(candidate)) {
            description = candidate;
            break;
        }
    }
    // Must be set before the load starts, since OnDataSetLoaded compares the reported path with
    // it.
    _dataSetPathLoading = description.isEmpty() ? folder : description;
    if (description.isEmpty()) {
        Log::Info("targetsDataSetRootPath not exists, so stop loading for this path : " + folder);
        // Completes the book at once so that the queue moves on. The folder equals
        // _dataSetPathLoading and so passes the check there. That call can replace
        // _publicationDataSetLoading, to which publication refers, so publication must not be read
        // afterwards.
        return OnDataSetLoaded(ARDataSetLoadingInfo{folder});
    }

    emit loadingStarted();
    // This runs once per book; without UniqueConnection the third book's completion would be
    // handled three times.
    connect(_arController, &ARController::arTargetsLoadingProgress, this, &ScanTargetLoader::OnDataSetLoadingProgress,
            Qt::UniqueConnection);
    connect(_arController, &ARController::arTargetsLoadedComplete, this, &ScanTargetLoader::OnDataSetLoaded,
            Qt::UniqueConnection);
    _dataSetIsLoading = true;
    _arController->LoadDataSet(description, true);
}

void ScanTargetLoader::LoadMappingFor(const Meta::Publication& publication)
{
    const QString file = IOConfig::GetPublicationImageTargetsMappingPath(publication.directory);
    if (!QFileInfo::exists(file)) {
        if (_imageTargetMappings && _imageTargetMappings->empty())
            _imageTargetMappings.reset();
        return;
    }
    // A file that cannot be read becomes an empty text, which yields no mapping.
    std::optional mappings = ImageTargetMappings::CreateFromJson(ReadFile(file).value_or(QByteArray()));
    if (!mappings)
        return;
    // Done before storing, because lookups pass the prefixed ids that the handlers carry.
    mappings->PrefixTargetIds([&](const QString& id) { return BuildPublicationTargetId(publication, id); });
    if (!_imageTargetMappings)
        _imageTargetMappings.emplace();
    _imageTargetMappings->push_back(std::move(*mappings));
}

void ScanTargetLoader::OnDataSetLoadingProgress(const ARDataSetLoadingInfo& info)
{
    // The cast cuts off decimals: 0.256 shows as 25%.
    emit progressed("Lade Targets " + QString::number(int(info.progress * 100)) + "%");
}

void ScanTargetLoader::OnDataSetLoaded(const ARDataSetLoadingInfo& info)
{
    if (!_publicationDataSetLoading || info.dataSetPath != _dataSetPathLoading)
        return;
    // PrefixNewTargets has to stay on the left of the &&: it does the renaming, and behind the
    // suffix test it would be skipped for JSON files and folders.
    if (PrefixNewTargets(*_publicationDataSetLoading) == 0
        && _dataSetPathLoading.endsWith(".xml", Qt::CaseInsensitive)) {
        Log::Warning("The pages of " + _publicationDataSetLoading->directory + " are only a compiled database");
        _unrecognisableBooks.append(_publicationDataSetLoading->directory);
    }
    if (!_publicationDataSetsToLoad.empty())
        return LoadNextDataSet();

    _publicationDataSetLoading = nullptr;
    _dataSetPathLoading.clear();
    _dataSetIsLoading = false;
    // The state is complete before the signal, so its receivers already see IsLoaded() as true.
    _dataSetLoaded = true;
    emit allLoaded();
}

int ScanTargetLoader::PrefixNewTargets(const Meta::Publication& publication)
{
    int added = 0;
    std::erase_if(_seriesTrackableEventHandlers, [](const auto& handler) { return !handler; });
    for (VONK::AR::TrackableEventHandler* handler : _arController->GetAllTrackableEventHandlers()) {
        // The controller also lists the handlers of earlier books. Renaming them again would turn
        // "b1___7" into "b2___b1___7" and assign the page to the wrong book.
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

std::optional<QStringList> ScanTargetLoader::GetContentIdsByTargetId(const QString& targetId) const
{
    return FirstAnswer<QStringList>(
        _imageTargetMappings, [&](const auto& mapping) { return mapping.GetTriggerContentIdsForTarget(targetId); });
}

std::optional<QStringList> ScanTargetLoader::GetArAssetIdsByTargetId(const QString& targetId) const
{
    return FirstAnswer<QStringList>(
        _imageTargetMappings, [&](const auto& mapping) { return mapping.GetArTrackingAssetIdsForTarget(targetId); });
}

std::vector<Asset> ScanTargetLoader::GetArAssetsForContentIds(const QStringList& assetIds) const
{
    if (!_imageTargetMappings)
        return {};
    // Asset ids carry no book prefix. The first book with at least one match answers alone;
    // results are not merged across books.
    for (const auto& mapping : *_imageTargetMappings) {
        if (std::vector assets = mapping.GetArTrackingAssetsByIds(assetIds); !assets.empty())
            return assets;
    }
    return {};
}

} // namespace OZEL::Controllers
