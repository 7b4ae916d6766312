#pragma once

#include "platform/vision/scene/ImageTarget.h"

#include <QFuture>
#include <QThreadPool>

namespace Vision {

/// Makes image targets, each on a scene object of its own at the top of the active scene.
class ObserverFactory : public QObject {
public:
    explicit ObserverFactory(PageWatcher& watcher);

    /// The slow part of making a target, on worker threads.
    QFuture<LearnedPage> Learn(const QString& imagePath);
    QFuture<LearnedPage> Learn(const QImage& texture);

    /// `width` is in scene units. Throws, saying why, if the page could not be learned or the width is none.
    ImageTarget* CreateImageTarget(const LearnedPage& page, float width, const QString& targetName);

    ImageTarget* Find(PageId page) const { return _targets.value(page); }

private:
    PageWatcher& _watcher;
    QHash<PageId, ImageTarget*> _targets;
    QThreadPool _learners;
};

} // namespace Vision
