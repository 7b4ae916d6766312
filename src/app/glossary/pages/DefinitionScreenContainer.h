#pragma once

#include "app/glossary/pages/DefinitionScreenController.h"
#include "framework/helpers/SimpleSceneObjectPool.h"

namespace OZEL::Controllers {

/// The stack of term pages of one glossary screen. A link opens the next page on top; only the top page is shown, and
/// closing it shows the one below again.
class DefinitionScreenContainer : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::Utils::SimpleSceneObjectPool* subPanelsPool MEMBER _subPanelsPool)
    Q_PROPERTY(int depth READ Depth NOTIFY depthChanged)

public:
    /// Closes every page without animation.
    void Initialize();
    void OpenDefinition(const ViewModels::DefinitionViewModelPtr& term) { OpenSubPanel(term); }
    void OpenSubPanel(const ViewModels::DefinitionViewModelPtr& term);
    /// Closes the top page.
    void NavigateBack(bool animated);
    bool CanNavigateBack() const { return !_subScreenStack.empty(); }
    int Depth() const { return int(_subScreenStack.size()); }
    /// Bottom first.
    std::vector<DefinitionScreenController*> OpenPages() const;

signals:
    void openDefinitionCompleted();
    void closeDefinitionStarted();
    void closeDefinitionCompleted();
    void depthChanged();

private:
    DefinitionScreenController* PageAt(int position);
    void OnPageOpened(DefinitionScreenController* page);

    QPointer<VONK::Utils::SimpleSceneObjectPool> _subPanelsPool;
    std::vector<QPointer<DefinitionScreenController>> _subScreenStack;
};

} // namespace OZEL::Controllers
