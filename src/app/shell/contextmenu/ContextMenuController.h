#pragma once

#include "app/shell/contextmenu/ContextMenuView.h"

namespace VONK::Lumra {

/// One pooled menu. Its pivot lands on the point that it opens at, unless it would then reach below the screen.
class ContextMenuController : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::Lumra::ContextMenuView* view MEMBER _view)
    Q_PROPERTY(VONK::Library::Navigation::Panel* panel MEMBER _panel)

public:
    void Open(std::shared_ptr<ContextMenuViewModel> viewModel, QPointF screenPosition);
    void Close() { _panel->Hide(); }
    void CloseAtOnce() { _panel->Hide(false); }
    bool IsOpen() const { return _panel->IsOpen(); }

    ContextMenuView* View() const { return _view; }

private:
    void CalculatePositionOfContextMenu(QPointF screenPosition);

    QPointer<ContextMenuView> _view;
    QPointer<Library::Navigation::Panel> _panel;
};

} // namespace VONK::Lumra
