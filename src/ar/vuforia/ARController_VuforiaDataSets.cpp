/*
 * Keeps the list of data sets by path, and creates, switches and removes their targets.
 * LoadDataSet hands the work to a DataSetLoader, while AddImageTarget learns one picture on the
 * spot and creates the set if the path is new. Disabling or destroying a target can run listeners
 * that call back into these methods, so removal takes an entry out of its list before the targets
 * are destroyed.
 */
#include "ar/vuforia/ARController_Vuforia.h"

#include "ar/vuforia/DataSetLoader.h"
#include "ar/vuforia/VuforiaLogger.h"

using namespace Platform;

namespace VONK::AR::Vuforia {

std::shared_ptr<ArDataSet> ARController_Vuforia::FindDataSet(const QString& path) const
{
    const auto found = std::ranges::find(_arDataSets, path, &ArDataSet::path);
    return found == _arDataSets.end() ? nullptr : *found;
}

void ARController_Vuforia::LoadDataSet(const QString& path, bool async)
{
    if (const auto known = FindDataSet(path); known && known->fullyLoaded) {
        emit arTargetsLoadedComplete({path, 1});
        return;
    }
    // An entry that is not fully loaded, such as one still loading, is dropped with its targets,
    // and the load starts afresh.
    UnloadDataSet(path);
    // This loader is a temporary; an asynchronous load works on its own copy.
    DataSetLoader(*this, _arDataSets.emplace_back(std::make_shared<ArDataSet>(path))).Load(async);
}

void ARController_Vuforia::ActivateDataSet(const QString& path)
{
    if (const auto dataSet = FindDataSet(path))
        dataSet->SetEnabled(true);
}

void ARController_Vuforia::DeactivateDataSet(const QString& path)
{
    if (const auto dataSet = FindDataSet(path))
        dataSet->SetEnabled(false);
}

void ARController_Vuforia::ActivateAllDataSets()
{
    for (const auto& dataSet : _arDataSets)
        dataSet->SetEnabled(true);
}

void ARController_Vuforia::DeactivateAllDataSets()
{
    // Iterates over a copy, because listeners of a lost target may load or unload sets and so
    // change _arDataSets.
    for (const auto& dataSet : std::vector(_arDataSets))
        dataSet->SetEnabled(false);
}

void ARController_Vuforia::UnloadDataSet(const QString& path)
{
    if (const auto dataSet = FindDataSet(path)) {
        // The local pointer keeps the set alive after the erase, and a listener that looks up the
        // path during Unload no longer finds it.
        std::erase(_arDataSets, dataSet);
        dataSet->Unload();
    }
}

void ARController_Vuforia::UnloadAllDataSets()
{
    for (const auto& dataSet : std::exchange(_arDataSets, {}))
        dataSet->Unload();
}

TrackableEventHandler* ARController_Vuforia::AddImageTarget(const QString& dataSetPath, const QImage& texture,
                                                            const QString& targetId, bool activateDataSet)
{
    auto dataSet = FindDataSet(dataSetPath);
    if (!dataSet)
        dataSet = _arDataSets.emplace_back(std::make_shared<ArDataSet>(dataSetPath));

    dataSet->SetEnabled(false);
    const TargetMaker maker(*this);
    Vision::ImageTarget* target =
        TargetMaker::Create(maker.Learn(texture, targetId).result(), {{}, targetId, float(texture.width())},
                            "Could not CreateImageTargetFromTexture : ");
    // The new target is not in the list yet, so this affects only the earlier ones.
    if (activateDataSet)
        dataSet->SetEnabled(true);
    if (!target) {
        Log::Error("Target could not be created with targetId: " + targetId);
        return nullptr;
    }

    dataSet->observers.append(target);
    VuforiaLogger::Log("On the fly target creation succeeded, so setting up trackable now...");
    return maker.SetUp(*target);
}

void ARController_Vuforia::UnloadImageTarget(const QString& dataSetPath, const QString& targetId)
{
    const auto dataSet = FindDataSet(dataSetPath);
    for (qsizetype i = 0; dataSet && i < dataSet->observers.size(); ++i) {
        // An entry is null when its target was destroyed elsewhere. Only the first match is
        // removed.
        if (dataSet->observers[i] && dataSet->observers[i]->TargetName() == targetId)
            return dataSet->observers.takeAt(i)->Object()->DestroyImmediate();
    }
}

void ARController_Vuforia::SetupPrescaledContentRootScale(TrackableEventHandler& handler, SceneObject& contentRoot)
{
    auto* root = contentRoot.RequireComponent<Transform3D>();
    const QVector3D angles = root->LocalEulerAngles();
    root->SetLocalEulerAngles({90, angles.y(), angles.z()});
    // Cancels the target's scale: x = 0.2 gives the root a scale of 5 on all axes. Only x is read,
    // which presumes a uniform scale.
    root->SetLocalScale(QVector3D(1, 1, 1) / handler.Object()->RequireComponent<Transform3D>()->LocalScale().x());
}

} // namespace VONK::AR::Vuforia
