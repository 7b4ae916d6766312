/*
 * Keeps five independent flags, one for each book button, which the header's row of buttons reads
 * when it redraws.
 */
#pragma once

#include "framework/mvvm/ViewModelBase.h"

namespace OZEL::ViewModels {

/// Which of its five screens the opened book offers.
class MainHeaderBookModeButtonsViewModel : public VONK::Library::MVVM::ViewModelBase {
    Q_OBJECT

public:
    bool ScanButtonAvailable() const { return _scan; }
    // The string repeats the getter's name, not the field's. Renaming a getter means changing its
    // string by hand, here and in the setters below.
    void SetScanButtonAvailable(bool available) { SetProperty(_scan, available, "ScanButtonAvailable"); }
    bool MediaListButtonAvailable() const { return _mediaList; }
    void SetMediaListButtonAvailable(bool available) { SetProperty(_mediaList, available, "MediaListButtonAvailable"); }
    bool DefinitionsButtonAvailable() const { return _definitions; }
    void SetDefinitionsButtonAvailable(bool available)
    {
        SetProperty(_definitions, available, "DefinitionsButtonAvailable");
    }
    bool DefFavoritesButtonAvailable() const { return _favorites; }
    void SetDefFavoritesButtonAvailable(bool available)
    {
        SetProperty(_favorites, available, "DefFavoritesButtonAvailable");
    }
    bool LearningCardsButtonAvailable() const { return _learningCards; }
    void SetLearningCardsButtonAvailable(bool available)
    {
        SetProperty(_learningCards, available, "LearningCardsButtonAvailable");
    }

private:
    // With all flags false at first, a row drawn before any flag is set shows no button.
    bool _scan = false;
    bool _mediaList = false;
    bool _definitions = false;
    bool _favorites = false;
    bool _learningCards = false;
};

} // namespace OZEL::ViewModels
