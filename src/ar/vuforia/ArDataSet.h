#pragma once

#include "platform/vision/scene/ImageTarget.h"

namespace VONK::AR::Vuforia {

/// The engine's targets that were loaded from one path, or added under one.
struct ArDataSet {
    explicit ArDataSet(const QString& path) : path(path), id(path) {}

    void SetEnabled(bool enabled) const;

    /// Stops a running load, and destroys the targets with all that was placed on them.
    void Unload();

    QString path;
    QString id;
    /// In the order of their creation.
    QList<QPointer<Vision::ImageTarget>> observers;
    /// The load has completed, with at least one target.
    bool fullyLoaded = false;
    bool unloaded = false;
    Platform::RoutineHandle loader;
};

} // namespace VONK::AR::Vuforia
