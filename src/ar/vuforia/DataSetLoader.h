#pragma once

#include "ar/vuforia/ArDataSet.h"
#include "ar/vuforia/TargetMaker.h"

namespace VONK::AR::Vuforia {

/// One load of one data set, from a JSON list of pictures or a bare folder of them. A picture that is of no use is
/// logged and skipped. Once the data set is unloaded, the load ends without another event.
class DataSetLoader {
public:
    DataSetLoader(ARControllerPlugIn& plugIn, std::shared_ptr<ArDataSet> dataSet);

    /// Frame by frame, at most one target in each, if `async`; otherwise before this returns.
    void Load(bool async);

private:
    /// Keeps its own copy of the loader for as long as it runs.
    static Platform::Routine LoadInSteps(DataSetLoader loader, QString description);
    Platform::Routine CreateInSteps(ImageTargetDataCollection collection);
    Platform::Routine CreateFromTexture(QString file, ImageTargetData data, Vision::ImageTarget** target);

    void LoadDatabase(const QString& description);
    void CreateAtOnce(const ImageTargetDataCollection& collection);
    void ReportProgress(float progress);
    void Complete();

    ARControllerPlugIn& _plugIn;
    TargetMaker _maker;
    std::shared_ptr<ArDataSet> _dataSet;
    std::shared_ptr<Meta::ARDataSetLoadingInfo> _info;
};

} // namespace VONK::AR::Vuforia
