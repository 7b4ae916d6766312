#pragma once

#include "app/glossary/pages/DefinitionScreenView.h"
#include "framework/panels/Panel.h"

namespace OZEL::Controllers {

/// One page of a glossary screen's stack.
class DefinitionScreenController : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::Library::Navigation::Panel* panel MEMBER _panel)
    Q_PROPERTY(OZEL::Views::DefinitionScreenView* view MEMBER _view)

public:
    VONK::Library::Navigation::Panel* GetPanel() const { return _panel; }
    const ViewModels::DefinitionViewModelPtr& Term() const { return _view->ViewModel(); }

    /// Shows the term, and reports that the reader opened it.
    void Open(const ViewModels::DefinitionViewModelPtr& term, bool animated);
    void Open(bool animated);
    void Close(bool animated);

    Q_INVOKABLE void OnToggleFavoriteState(bool enabled);
    Q_INVOKABLE void OnClickEdit();
    /// From a cross-link in the page.
    Q_INVOKABLE void OnClickLink(const QString& definitionId);
    /// The page's own arrow, which does what the back key does.
    Q_INVOKABLE void OnClickBack();

signals:
    void openCompleted(Platform::SceneObject* page);
    void closeStarted(Platform::SceneObject* page);
    void closeCompleted(Platform::SceneObject* page);

private:
    QPointer<VONK::Library::Navigation::Panel> _panel;
    QPointer<Views::DefinitionScreenView> _view;
};

} // namespace OZEL::Controllers
