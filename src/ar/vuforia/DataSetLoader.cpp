/*
 * Turns a folder of pictures or a description file into the targets of one ArDataSet. Load finds
 * the description and then takes one of two paths: CreateAtOnce does the work within the call,
 * while LoadInSteps spreads it over frames as a routine. Both take entries from a LearningQueue,
 * try the learned page first and the loaded picture second, and end in Complete, which enables and
 * sets up the targets. Listeners may unload the set during an event, which is why the unloaded
 * flag is tested along the way.
 */
#include "ar/vuforia/DataSetLoader.h"

#include "ar/vuforia/LearningQueue.h"
#include "ar/vuforia/VuforiaLogger.h"
#include "platform/scene/Tasks.h"

using namespace Platform;
using namespace Vision;

namespace VONK::AR::Vuforia {

namespace {

using Collection = ImageTargetDataCollection;

constexpr auto JSON_DESCRIPTION = "imageTargets.json";
constexpr auto XML_DESCRIPTION = "imageTargets.xml";

/// Empty for a bare folder of pictures.
QString DescriptionOf(const QString& path)
{
    if (!QFileInfo(path).suffix().isEmpty())
        return path;
    // JSON comes first, so a folder that holds both files is loaded from the JSON one.
    for (const char* name : {JSON_DESCRIPTION, XML_DESCRIPTION}) {
        if (QFileInfo(path).isDir() && QDir(path).exists(name))
            return QDir(path).filePath(name);
    }
    return {};
}

Collection Read(const QString& description, const QString& folder)
{
    // A JSON file that yields no collection is treated as an empty one, so no targets follow from
    // it.
    return description.isEmpty() ? Collection::CreateFromImageFiles(folder)
                                 : Collection::CreateFromJsonFile(description).value_or(Collection());
}

ImageTarget* CreateFromFile(const LearningQueue::Entry& entry)
{
    // result() blocks until the page is learned, so the routine awaits Finished before it calls
    // this.
    return TargetMaker::Create(entry.page.result(), entry.data,
                               "CreateImageTargetFromFile : " + *entry.file + " --> Exception : ");
}

// Polls once per frame. The future is taken by value, because a reference could dangle while the
// routine is suspended.
Routine Finished(QFuture<LearnedPage> page)
{
    while (!page.isFinished())
        co_await NextFrame();
}

} // namespace

DataSetLoader::DataSetLoader(ARControllerPlugIn& plugIn, std::shared_ptr<ArDataSet> dataSet)
    : _plugIn(plugIn), _maker(plugIn), _dataSet(std::move(dataSet)),
      _info(std::make_shared<Meta::ARDataSetLoadingInfo>(_dataSet->path))
{}

void DataSetLoader::Load(bool async)
{
    emit _plugIn.arTargetsLoadingBegin(*_info);
    // A listener of the event above may already have unloaded the set.
    if (_dataSet->unloaded)
        return;

    const QString description = DescriptionOf(_dataSet->path);
    VuforiaLogger::Log("LoadDataSet internalConfigFilepath : " + description);
    if (description.endsWith(".xml", Qt::CaseInsensitive)) {
        if (async)
            Log::Warning("Async loading with XML not yet supported");
        // Loads within the call even when async is set.
        return LoadDatabase(description);
    }
    if (!description.isEmpty() && !description.endsWith(".json", Qt::CaseInsensitive))
        return Log::Error("config file unknown");

    if (_plugIn.IsPathInStreamingAssets(_dataSet->path)) {
        if (description.isEmpty())
            Log::Warning("Loading DataSet without config from Streaming Assets not supported! Please use json config.");
        else if (!async)
            Log::Warning("Synchronous DataSet loading from Streaming Assets not supported! Please use load async.");
    }
    // The routine gets a copy of this loader, since the temporary in LoadDataSet is gone after the
    // call. Unload stops the routine through the stored handle.
    if (async)
        _dataSet->loader = _plugIn.StartRoutine(LoadInSteps(*this, description));
    else
        CreateAtOnce(Read(description, _dataSet->path));
}

// The engine reads no compiled databases. It learns the pages from the list or the pictures beside the description.
void DataSetLoader::LoadDatabase(const QString& description)
{
    const QDir folder = QFileInfo(description).dir();
    const Collection collection =
        Read(folder.exists(JSON_DESCRIPTION) ? folder.filePath(JSON_DESCRIPTION) : QString(), folder.path());
    // The empty collection still goes on to CreateAtOnce, so the completion event follows the
    // error unless the set was unloaded.
    if (collection.targets.empty()) {
        Log::Error("Compiled databases cannot be read, and there are no pictures beside " + description);
        emit _plugIn.errorEvent(ARControllerBridge::DATABASE_IS_NULL_ERROR);
    }
    CreateAtOnce(collection);
}

void DataSetLoader::CreateAtOnce(const Collection& collection)
{
    for (LearningQueue queue(collection); const std::optional entry = queue.Next();) {
        if (!entry->file) {
            Log::Error("TargetImageFile not existing with path: " + collection.path + '/' + entry->data.filename);
            continue;
        }
        ImageTarget* target = CreateFromFile(*entry);
        if (!target) {
            const QImage texture = QImage(*entry->file).convertedTo(QImage::Format_RGB888);
            target = TargetMaker::Create(_maker.Learn(texture, entry->data.targetId).result(), entry->data,
                                         "Could not CreateImageTargetFromTexture : ");
        }
        if (target)
            _dataSet->observers.append(target);
        else
            Log::Error("Target could not be created with filename: " + entry->data.filename);
    }
    Complete();
}

Routine DataSetLoader::LoadInSteps(DataSetLoader loader, QString description)
{
    VuforiaLogger::Log("Loading the data set frame by frame : " + loader._dataSet->path);
    loader.ReportProgress(0);
    co_await NextFrame();
    co_await loader.CreateInSteps(Read(description, loader._dataSet->path));
    loader.Complete();
}

Routine DataSetLoader::CreateInSteps(Collection collection)
{
    LearningQueue queue(collection);
    // ReportProgress runs listeners, and if one of them unloads the set, the loop must end before
    // another target is added.
    for (std::optional entry = queue.Next(); entry && !_dataSet->unloaded; entry = queue.Next()) {
        if (entry->file) {
            co_await Finished(entry->page);
            ImageTarget* target = CreateFromFile(*entry);
            // The pointer passed on refers to a local of this routine, which stays alive during
            // the wait.
            if (!target)
                co_await CreateFromTexture(*entry->file, entry->data, &target);

            // It belongs to the data set before the wait, so that unloading cannot miss it.
            if (target) {
                _dataSet->observers.append(target);
                _maker.PutUnderHolder(*target);
                co_await NextFrame();
            } else {
                Log::Error("Target could not be created : " + entry->data.filename);
            }
        } else {
            Log::Error("ImageTarget can not be created because image file does not exist : " + collection.path + '/'
                       + entry->data.filename);
        }
        // With 4 entries, one of them without its picture, this ends at 3 / 4 = 0.75, and Complete
        // covers the rest.
        ReportProgress(float(_dataSet->observers.size()) / float(collection.targets.size()));
    }
}

Routine DataSetLoader::CreateFromTexture(QString file, ImageTargetData data, ImageTarget** target)
{
    VuforiaLogger::Log(
        "CreateImageTargetFromFile not supported for async loading. Fall back to loading texture manually");
    // Reading on a worker keeps a large picture from holding up the frame.
    auto reading = RunOnWorker([file] { return QImage(file); });
    const QImage texture = co_await std::move(reading);
    const QFuture<LearnedPage> page = _maker.Learn(texture, data.targetId);
    co_await Finished(page);
    *target = TargetMaker::Create(page.result(), data, "Exception on Vuforia CreateImageTargetFromTexture : ");
}

void DataSetLoader::ReportProgress(float progress)
{
    _info->progress = progress;
    emit _plugIn.arTargetsLoadingProgress(*_info);
}

void DataSetLoader::Complete()
{
    // A copy, because setting up targets and reporting progress can run code that changes the
    // list.
    const auto targets = _dataSet->observers;
    const float before = _info->progress;
    // Set before the events, so that a listener calling LoadDataSet for this path, once there are
    // targets, gets its completion at once and starts no new load.
    _dataSet->fullyLoaded = !targets.isEmpty();
    for (qsizetype i = 0; i < targets.size() && !_dataSet->unloaded; ++i) {
        if (!targets[i])
            continue;
        targets[i]->SetEnabled(true);
        // Spreads the remaining share over the targets: from 0.75 with 3 targets the values are
        // 0.75, about 0.83 and about 0.92, and 1 comes with the completion.
        ReportProgress(before + (1 - before) * float(i) / float(targets.size()));
        _maker.SetUp(*targets[i]);
    }

    _info->progress = 1;
    if (!_dataSet->unloaded)
        emit _plugIn.arTargetsLoadedComplete(*_info);
}

} // namespace VONK::AR::Vuforia
