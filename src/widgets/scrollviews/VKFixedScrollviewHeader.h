#pragma once

#include "platform/scene/Component.h"

#include <QQmlListProperty>

namespace VONK::Library::UI {

/// Keeps a copy of each header of a list inside the viewport: over its header while that is in view, and pinned to the
/// viewport's top once the header has scrolled past it. It sits beside the list's VKScrollRect.
///
/// Qt cannot copy an item, so the copies are made from `headerTemplate`; a copy that has a `header` property is given
/// its header in it, to show what that shows.
class VKFixedScrollviewHeader : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Platform::SceneObject> headerObjects READ HeaderObjects)
    /// Its local origin is the top of what can be seen: a pivot of (0, 1).
    Q_PROPERTY(Platform::SceneObject* viewport MEMBER _viewport)
    Q_PROPERTY(QQmlComponent* headerTemplate MEMBER _headerTemplate)
    /// Gives each copy's view the view model of its header's view.
    Q_PROPERTY(bool copyViewModels MEMBER _copyViewModels)

public:
    /// Makes the copies anew.
    void SetHeaderObjects(const QList<Platform::SceneObject*>& headers);
    const std::vector<QPointer<Platform::SceneObject>>& FixedObjects() const { return _fixedObjects; }

private:
    void Start() override;

    QQmlListProperty<Platform::SceneObject> HeaderObjects() { return {this, &_headerObjects}; }
    Platform::Routine Rebuild();
    void Place();

    QList<Platform::SceneObject*> _headerObjects;
    QPointer<Platform::SceneObject> _viewport;
    QQmlComponent* _headerTemplate = nullptr;
    bool _copyViewModels = false;
    std::vector<QPointer<Platform::SceneObject>> _fixedObjects;
    Platform::RoutineHandle _rebuild;
};

} // namespace VONK::Library::UI
