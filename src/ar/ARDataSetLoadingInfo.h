#pragma once

#include <QString>

namespace VONK::AR::Meta {

/// One of these travels with all the events of one load.
struct ARDataSetLoadingInfo {
    QString dataSetPath;
    /// From 0 to 1.
    float progress = 0;
};

} // namespace VONK::AR::Meta
