/*
 * Gives QML the icon, title and colour of one menu entry, read from its view model on each access
 * and announced together by redrawn.
 */
#pragma once

#include "app/shell/contextmenu/ContextMenuViewModel.h"
#include "framework/mvvm/ViewBase.h"

namespace VONK::Lumra {

/// One row of a context menu.
class ContextMenuButtonView : public Library::MVVM::ViewBase<ContextMenuButtonViewModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Platform::Sprite icon READ Icon NOTIFY redrawn)
    Q_PROPERTY(QString title READ Title NOTIFY redrawn)
    Q_PROPERTY(QColor color READ Color NOTIFY redrawn)

public:
    Platform::Sprite Icon() const { return ViewModel()->Icon(); }
    QString Title() const;
    // ContextMenuView writes the menu's colour into the entry beforehand.
    QColor Color() const { return ViewModel()->IconAndTextColor(); }

    Q_INVOKABLE void OnItemClicked();
};

} // namespace VONK::Lumra
