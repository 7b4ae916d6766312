/*
 * Learns pages on a thread pool of its own and turns each learned page into an ImageTarget on a
 * new scene object. A page goes from Learn, through the caller's future, to CreateImageTarget,
 * which also enters the target in the table that Find reads.
 */
#include "platform/vision/scene/ObserverFactory.h"

#include <QtConcurrentRun>

using namespace Platform;

namespace Vision {

ObserverFactory::ObserverFactory(PageWatcher& watcher) : _watcher(watcher)
{
    // The camera keeps running while a book loads.
    _learners.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 2, 1, 4));
}

QFuture<LearnedPage> ObserverFactory::Learn(const QString& imagePath)
{
    return QtConcurrent::run(&_learners, &LearnedPage::FromFile, imagePath);
}

QFuture<LearnedPage> ObserverFactory::Learn(const QImage& texture)
{
    return QtConcurrent::run(&_learners, &LearnedPage::FromPicture, texture);
}

ImageTarget* ObserverFactory::CreateImageTarget(const LearnedPage& page, float width, const QString& targetName)
{
    if (!page)
        throw std::invalid_argument(page.error.toStdString());
    if (!std::isfinite(width) || width <= 0)
        throw std::invalid_argument("The width must be greater than 0");

    auto created = std::make_unique<ImageTarget>(_watcher, page, width, targetName);
    ImageTarget* target = _targets[created->Id()] = created.get();
    // The id is captured by value because destroyed is emitted from the QObject destructor, when
    // the ImageTarget part is gone and Id() can no longer be called.
    connect(target, &QObject::destroyed, this, [this, id = target->Id()] { _targets.remove(id); });

    SceneObject* object = SceneObject::Create(targetName);
    object->AddComponent<Transform3D>();
    object->Adopt(std::move(created));
    return target;
}

} // namespace Vision
