#pragma once

#include "platform/ui/ScrollRect.h"
#include "widgets/lists/ScrollRectContentObject.h"

#include <QQmlListProperty>

namespace VONK::Library::UI {

/// On the content of a scroll view: keeps only the rows active that are in view. It looks at the end of each frame,
/// when the list has moved for the last time.
class ScrollRectContentActiveStateHandler : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<VONK::Library::UI::ScrollRectContentObject> targetContents READ SceneTargets)

public:
    /// Those that were set, or else all below this object.
    std::vector<ScrollRectContentObject*> TargetContents();
    void SetTargetContents(const std::vector<ScrollRectContentObject*>& contents);

private:
    using Contents = ComponentsBelow<ScrollRectContentObject>::List;

    void Start() override;

    QQmlListProperty<ScrollRectContentObject> SceneTargets();
    const Contents& Targets() { return _targetContents.empty() ? _allBelow.Of(*Object()) : _targetContents; }
    void SwitchRows();

    QPointer<Platform::ScrollRect> _scrollRect;
    Contents _targetContents;
    ComponentsBelow<ScrollRectContentObject> _allBelow;
};

} // namespace VONK::Library::UI
