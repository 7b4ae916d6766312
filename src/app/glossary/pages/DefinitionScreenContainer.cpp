/*
 * Runs a stack of pages on top of a pool, where the page at depth n is the pool's instance n, so
 * closed pages are used again at the next opening. Opening pushes a page and waits for its
 * openCompleted before the page below is hidden; going back shows the page below, pops the top one
 * and then closes it. Both drop the page's old signal handlers before a new one is added.
 */
#include "app/glossary/pages/DefinitionScreenContainer.h"

namespace OZEL::Controllers {

using Platform::SceneObject;

void DefinitionScreenContainer::Initialize()
{
    for (SceneObject* page : _subPanelsPool->Instances())
        page->GetComponent<DefinitionScreenController>()->Close(false);
    _subScreenStack.clear();
    emit depthChanged();
}

std::vector<DefinitionScreenController*> DefinitionScreenContainer::OpenPages() const
{
    std::vector<DefinitionScreenController*> pages;
    for (const auto& page : _subScreenStack)
        pages.push_back(page);
    return pages;
}

DefinitionScreenController* DefinitionScreenContainer::PageAt(int position)
{
    const auto instances = _subPanelsPool->Instances();
    // The position is the current depth, so the instances before it are in use. With two pages
    // open it is 2: the third instance is taken, or a new one made if the pool holds only two.
    SceneObject* page = position < int(instances.size()) ? instances[position] : _subPanelsPool->InstantiateTemplate();
    // A later page lies on top of the ones before it.
    page->SetSiblingIndex(int(page->Parent()->Children().size()) - 1);
    return page->GetComponent<DefinitionScreenController>();
}

void DefinitionScreenContainer::OpenSubPanel(const ViewModels::DefinitionViewModelPtr& term)
{
    DefinitionScreenController* page = PageAt(int(_subScreenStack.size()));
    _subScreenStack.emplace_back(page);
    emit depthChanged();
    // A page used again while it is still closing would otherwise report that old close for its
    // new stay.
    disconnect(page, &DefinitionScreenController::openCompleted, this, nullptr);
    disconnect(page, &DefinitionScreenController::closeCompleted, this, nullptr);
    connect(
        page, &DefinitionScreenController::openCompleted, this, [this, page] { OnPageOpened(page); },
        Qt::SingleShotConnection);
    page->Open(term, true);
}

void DefinitionScreenContainer::OnPageOpened(DefinitionScreenController* page)
{
    const auto at = std::ranges::find_if(_subScreenStack, [page](const auto& open) { return open == page; });
    if (at == _subScreenStack.end())
        return;
    if (at != _subScreenStack.begin() && *(at - 1))
        (*(at - 1))->GetPanel()->Hide(false);
    if (_subScreenStack.size() <= 2)
        emit openDefinitionCompleted();
}

void DefinitionScreenContainer::NavigateBack(bool animated)
{
    if (_subScreenStack.empty())
        return;
    if (_subScreenStack.size() >= 2)
        _subScreenStack[_subScreenStack.size() - 2]->GetPanel()->Show(false);

    QPointer<DefinitionScreenController> page = _subScreenStack.back();
    // Popped before Close, so a listener to the closing already finds the new depth and does not
    // close this page a second time.
    _subScreenStack.pop_back();
    emit depthChanged();
    disconnect(page, &DefinitionScreenController::openCompleted, this, nullptr);
    disconnect(page, &DefinitionScreenController::closeCompleted, this, nullptr);
    if (_subScreenStack.empty()) {
        connect(
            page, &DefinitionScreenController::closeCompleted, this, [this] { emit closeDefinitionCompleted(); },
            Qt::SingleShotConnection);
        emit closeDefinitionStarted();
    }
    page->Close(animated);
}

} // namespace OZEL::Controllers
