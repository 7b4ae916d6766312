#pragma once

#include "framework/mvvm/ViewModelBase.h"
#include "platform/scene/Component.h"

namespace VONK::Library::MVVM {

/// Any view, whatever its view model. Views derive from ViewBase.
class View : public Platform::Component, public IView {
    Q_OBJECT
    QML_ANONYMOUS

signals:
    /// After each redraw: the NOTIFY signal for the properties through which a view shows its view model to QML.
    void redrawn();
};

} // namespace VONK::Library::MVVM
