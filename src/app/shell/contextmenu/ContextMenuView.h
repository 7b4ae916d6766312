#pragma once

#include "app/shell/contextmenu/ContextMenuButtonView.h"
#include "framework/panels/Panel.h"

namespace VONK::Lumra {

/// The rows of one menu, which are pooled. Choosing one hides the panel on the menu's object.
class ContextMenuView : public Library::MVVM::ViewBase<ContextMenuViewModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* contextMenuButtonTemplate MEMBER _contextMenuButtonTemplate)
    Q_PROPERTY(Platform::SceneObject* buttonsHolder MEMBER _buttonsHolder)

public:
    Library::Navigation::Panel* MenuPanel() const { return GetComponent<Library::Navigation::Panel>(); }

signals:
    void contextButtonClickedEvent();

private:
    void ViewModelUpdated() override;
    void HideAllButtons();
    ContextMenuButtonView& ButtonAt(size_t index);
    void OnContextButtonClicked();

    QPointer<QQmlComponent> _contextMenuButtonTemplate;
    QPointer<Platform::SceneObject> _buttonsHolder;
    std::vector<QPointer<ContextMenuButtonView>> _contextButtonViews;
};

} // namespace VONK::Lumra
