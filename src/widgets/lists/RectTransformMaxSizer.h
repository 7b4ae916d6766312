/*
 * Declares a sizer that measures again on every update, so that changed heights are picked up
 * without any signal from the givers.
 */
#pragma once

#include "platform/scene/Component.h"
#include "widgets/ObjectList.h"

namespace VONK::Kavo::Utils {

/// Keeps `sizeGetter` as high as the `sizeGivers` together, but no higher than `maxSizeSetter`.
class RectTransformMaxSizer : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> sizeGivers READ SizeGivers)
    Q_PROPERTY(QQuickItem* maxSizeSetter MEMBER _maxSizeSetter)
    Q_PROPERTY(Platform::SceneObject* sizeGetter MEMBER _sizeGetter)
    Q_PROPERTY(qreal sizeGetterAdditionalSize MEMBER _sizeGetterAdditionalSize)

public:
    // Pass true when the givers' contents have just changed and their layouts have yet to run; the
    // update uses false, which spares a rebuild.
    Q_INVOKABLE void UpdateSize(bool rebuildSizeGiverLayout = false);

private:
    void Update() override { UpdateSize(); }
    QQmlListProperty<QQuickItem> SizeGivers() { return Library::UI::ListProperty(this, _sizeGivers); }

    // A giver that has been destroyed turns null and counts as height 0.
    std::vector<QPointer<QQuickItem>> _sizeGivers;
    // Null means no upper limit.
    QPointer<QQuickItem> _maxSizeSetter;
    QPointer<Platform::SceneObject> _sizeGetter;
    qreal _sizeGetterAdditionalSize = 0;
};

} // namespace VONK::Kavo::Utils
