/*
 * Maps five availability flags of the view model onto the five toggles that the scene assigns
 * through the properties. An update copies each flag to the active state of the matching toggle's
 * object, and the getters hand the toggles to code outside. The view keeps no copy of the flags
 * and does not touch which toggle is selected.
 */
#pragma once

#include "app/shell/header/MainHeaderBookModeButtonsViewModel.h"
#include "framework/mvvm/ViewBase.h"
#include "widgets/controls/Toggle.h"

namespace OZEL::Views {

/// The row of book buttons below the title. Each toggle's object shows while the opened book offers its screen.
class MainHeaderBookModeButtonsView
    : public VONK::Library::MVVM::ViewBase<ViewModels::MainHeaderBookModeButtonsViewModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::Library::UI::Toggle* scanModeButtonToggle MEMBER _scanModeButtonToggle)
    Q_PROPERTY(VONK::Library::UI::Toggle* mediaListButtonToggle MEMBER _mediaListButtonToggle)
    Q_PROPERTY(VONK::Library::UI::Toggle* definitionsButtonToggle MEMBER _definitionsButtonToggle)
    Q_PROPERTY(VONK::Library::UI::Toggle* defFavoritesButtonToggle MEMBER _defFavoritesButtonToggle)
    Q_PROPERTY(VONK::Library::UI::Toggle* learningCardsButtonToggle MEMBER _learningCardsButtonToggle)

public:
    using Toggle = VONK::Library::UI::Toggle;

    // Like the other getters, null until the scene has assigned the toggle.
    Toggle* ScanModeButtonToggle() const { return _scanModeButtonToggle; }
    Toggle* MediaListButtonToggle() const { return _mediaListButtonToggle; }
    Toggle* DefinitionsButtonToggle() const { return _definitionsButtonToggle; }
    Toggle* DefFavoritesButtonToggle() const { return _defFavoritesButtonToggle; }
    Toggle* LearningCardsButtonToggle() const { return _learningCardsButtonToggle; }

private:
    // Applies all five flags on each call, so the result does not depend on which one changed.
    // With only the scan and media list flags true, the first two objects become active and the
    // other three inactive.
    void ViewModelUpdated() override
    {
        const auto& buttons = *ViewModel();
        // All five toggles have to be assigned before the first update, since each is dereferenced
        // here.
        _scanModeButtonToggle->Object()->SetActive(buttons.ScanButtonAvailable());
        _mediaListButtonToggle->Object()->SetActive(buttons.MediaListButtonAvailable());
        _definitionsButtonToggle->Object()->SetActive(buttons.DefinitionsButtonAvailable());
        _defFavoritesButtonToggle->Object()->SetActive(buttons.DefFavoritesButtonAvailable());
        _learningCardsButtonToggle->Object()->SetActive(buttons.LearningCardsButtonAvailable());
    }

    // These pointers do not own the toggles, and each turns null when its toggle is destroyed.
    QPointer<Toggle> _scanModeButtonToggle;
    QPointer<Toggle> _mediaListButtonToggle;
    QPointer<Toggle> _definitionsButtonToggle;
    QPointer<Toggle> _defFavoritesButtonToggle;
    QPointer<Toggle> _learningCardsButtonToggle;
};

} // namespace OZEL::Views
