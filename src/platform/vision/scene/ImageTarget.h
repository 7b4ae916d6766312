#pragma once

#include "platform/vision/scene/Observer.h"
#include "platform/vision/scene/RenderCamera.h"
#include "platform/vision/tracking/PageWatcher.h"

#include <QVector2D>

namespace Vision {

/// A page that the engine can recognise. While it is in view, its object's Transform3D follows it (see PagePose for
/// the axes). Destroying the object makes the engine forget the page.
class ImageTarget : public Observer {
    Q_OBJECT
    QML_ANONYMOUS

public:
    ImageTarget(PageWatcher& watcher, const LearnedPage& page, float width, QString name);
    ~ImageTarget() override;

    PageId Id() const { return _id; }
    const QString& TargetName() const { return _name; }

    /// In scene units.
    QVector2D GetSize() const { return _size; }

    void Place(const QPolygonF& corners, RenderCamera& camera);

    /// From the target's own space to an item's coordinates. Nothing before the page was first seen.
    std::optional<QMatrix4x4> ProjectionOnto(const QQuickItem& item) const;

signals:
    void moved();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    QPointer<PageWatcher> _watcher;
    PageId _id;
    QString _name;
    QVector2D _size;
    QPointer<RenderCamera> _camera;
    QMatrix4x4 _toCamera;
};

} // namespace Vision
