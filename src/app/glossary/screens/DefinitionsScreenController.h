/*
 * Joins a term list, a search field, a switch and a page stack, all assigned from QML, and reacts
 * to navigation and the back key. SetContent has to supply the terms before a lookup by id can
 * find one; the switch and the search act on what it set. The screen's own panel, the search field
 * and the switch may be left out, while the other assigned parts are used without a check.
 */
#pragma once

#include "app/glossary/list/DefinitionsListController.h"
#include "app/glossary/pages/DefinitionScreenContainer.h"
#include "app/shell/IBackKeyTarget.h"
#include "framework/navigation/NavigationScreen.h"
#include "platform/ui/InputField.h"
#include "widgets/controls/ButtonSliderSwitch.h"

namespace OZEL::Controllers {

/// A glossary screen: two pools of sections, one at a time by the slide switch, with a search and a stack of term pages
/// on top. The glossary shows letters or chapters, the favourites screen favourites or the reader's own terms.
class DefinitionsScreenController : public Platform::Component,
                                    public VONK::Library::Navigation::INavigationAware,
                                    public IBackKeyTarget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::Library::Navigation::Panel* panel MEMBER _panel)
    Q_PROPERTY(OZEL::Buttons::ButtonSliderSwitch* buttonSliderSwitch MEMBER _buttonSliderSwitch)
    Q_PROPERTY(
        OZEL::Controllers::DefinitionScreenContainer* definitionScreenContainer MEMBER _definitionScreenContainer)
    Q_PROPERTY(VONK::Library::Navigation::Panel* definitionScreenContainerPanel MEMBER _definitionScreenContainerPanel)
    Q_PROPERTY(Platform::SceneObject* definitionsListScreenContent MEMBER _definitionsListScreenContent)
    Q_PROPERTY(
        OZEL::Controllers::DefinitionsListController* definitionsListController MEMBER _definitionsListController)
    Q_PROPERTY(Platform::InputField* searchInputField MEMBER _searchInputField)
    /// Names the stored choice of list; the object's name unless set.
    Q_PROPERTY(QString prefsSelectedListUniqueKey MEMBER _prefsSelectedListUniqueKey)
    Q_PROPERTY(int lastUsedCollectionNumber READ LastUsedCollectionNumber NOTIFY collectionChanged)

public:
    // The term list is kept by address, not copied, so it must live as long as this screen looks
    // terms up in it.
    void SetContent(const ViewModels::DefinitionList* definitionViewModels,
                    Meta::DefinitionCollectionViewModelsPtr collection1,
                    Meta::DefinitionCollectionViewModelsPtr collection2);
    /// Builds the lists again, and lays them out at the end of the frame.
    void UpdateContentImmediately();
    void ResetSearchField(bool withNotify);

    bool IsOpen() const { return _panel && _panel->IsOpen(); }
    bool CanNavigateBack() const { return _definitionScreenContainer->CanNavigateBack(); }
    bool TakeBackKey() override;
    // Closes the top page, or leaves the screen when none is open.
    Q_INVOKABLE void OnBackPressed();

    void OpenDefinition(const ViewModels::DefinitionViewModelPtr& term);
    void OpenDefinition(const QString& id);
    ViewModels::DefinitionViewModelPtr GetDefinitionViewModelByDefinitionId(const QString& id) const;

    Q_INVOKABLE void OnSearchInputChanged(const QString& input);
    Q_INVOKABLE void OnClickShowCollection1() { SortByCollectionNumber(1); }
    Q_INVOKABLE void OnClickShowCollection2() { SortByCollectionNumber(2); }

    /// 1 or 2, as stored.
    int LastUsedCollectionNumber() const;
    // Stores the number as it is and emits collectionChanged even if it is the same as before.
    void SetLastUsedCollectionNumber(int number);

    void OnNavigatedTo(VONK::Library::Navigation::NavigationParameters& parameters) override;

signals:
    void collectionChanged();

protected:
    void Awake() override;

private:
    QString ListKey() const;
    void SortByCollectionNumber(int number);
    // Flags the layout, and with true also requests it for the end of the frame. It does not
    // refill the sections, which its callers do first.
    void RebuildButtonsLists(bool rebuildLayoutImmediately);
    void UpdateCompleteLayoutDelayed();
    Platform::Routine LayoutAtEndOfFrame();
    void CheckForUpdatingLayout();
    // Changes only the look of the switch, to match the stored choice when the screen is entered.
    void SetSwitchLook();

    QPointer<VONK::Library::Navigation::Panel> _panel;
    QPointer<Buttons::ButtonSliderSwitch> _buttonSliderSwitch;
    QPointer<DefinitionScreenContainer> _definitionScreenContainer;
    QPointer<VONK::Library::Navigation::Panel> _definitionScreenContainerPanel;
    QPointer<Platform::SceneObject> _definitionsListScreenContent;
    QPointer<DefinitionsListController> _definitionsListController;
    QPointer<Platform::InputField> _searchInputField;
    QString _prefsSelectedListUniqueKey;

    // Not owned; null until SetContent.
    const ViewModels::DefinitionList* _definitionViewModels = nullptr;
    Meta::DefinitionCollectionViewModelsPtr _collection1;
    Meta::DefinitionCollectionViewModelsPtr _collection2;
    // Set by the changes that need a layout and cleared by CheckForUpdatingLayout, which returns
    // early without it.
    bool _layoutNeedsUpdate = false;
    // Takes effect only together with _layoutNeedsUpdate, as it is read after that check.
    bool _layoutNeedsUpdateForSeachString = false;
    // Kept so that a waiting layout can be stopped before another is started.
    Platform::RoutineHandle _layoutRoutine;
};

} // namespace OZEL::Controllers
