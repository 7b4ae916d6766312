#pragma once

#include "app/glossary/GlossaryController.h"
#include "app/learning/screens/LearningCardsChapterSelectionController.h"
#include "app/learning/session/LearningCardsScreenController.h"
#include "app/shell/IBackKeyTarget.h"
#include "framework/navigation/SubNavigationController.h"

namespace OZEL::Controllers {

/// The learning cards of the opened book or series. It offers to continue an unfinished session, keeps the card pool
/// and the learning-mode screen as a stack of its own, stores each new choice and starts the session.
class LearningCardsSelectionScreenController : public Platform::Component,
                                               public VONK::Library::Navigation::INavigationAware,
                                               public IBackKeyTarget {
    Q_OBJECT
    QML_ELEMENT
    /// Hands over the chapter pool whenever a book opens.
    Q_PROPERTY(OZEL::Controllers::GlossaryController* glossary MEMBER _glossary)
    Q_PROPERTY(VONK::Library::Navigation::Panel* panel MEMBER _panel)
    /// Over the pre-selection, the card pool and the learning modes.
    Q_PROPERTY(
        VONK::Library::Navigation::SubNavigationController* subNavigationController MEMBER _subNavigationController)
    Q_PROPERTY(OZEL::Controllers::LearningCardsChapterSelectionController* chapterSelection MEMBER _chapterSelection)
    Q_PROPERTY(
        OZEL::Controllers::ChapterCollectionLearningModeSelection* learningModeSelection MEMBER _learningModeSelection)
    Q_PROPERTY(OZEL::Controllers::LearningCardsScreenController* learningCardsScreenController MEMBER
                   _learningCardsScreenController)
    Q_PROPERTY(bool canNavigateBack READ CanNavigateBack NOTIFY subScreenChanged)

public:
    /// The chapter pool of the opened book or series, which is refilled in place for every opening.
    void SetContent(Meta::DefinitionCollectionViewModelsPtr chapterCollections);

    bool IsOpen() const { return _panel && _panel->IsOpen(); }
    bool CanNavigateBack() const { return _subNavigationController && _subNavigationController->CanNavigateBack(); }
    void OnBackPressed();
    bool TakeBackKey() override;

    Q_INVOKABLE void OnClickContinueLastSession();
    Q_INVOKABLE void OnClickStartNewSession();
    Q_INVOKABLE void OnClickBack() { OnBackPressed(); }

    void OnNavigatedTo(VONK::Library::Navigation::NavigationParameters& parameters) override;
    void OnNavigatedFromComplete(VONK::Library::Navigation::NavigationParameters& parameters) override;

signals:
    void subScreenChanged();
    /// For usage reports, about the selected book.
    void learningStarted();
    void learningContinued();
    void learningFinished();

private:
    void Awake() override;
    bool CanContinue() const;
    void ForgetOfferIfGone();
    void ShowOpeningScreen();
    template <class View>
    void NavigateTo(bool asRoot, bool animate);
    void ShowChapterSelection(bool animate, bool isRootScreen);
    void OnLearningDefinitionSetChanged(const Meta::LearningDefinitionsSetPtr& set);
    void LearnCards();

    QPointer<GlossaryController> _glossary;
    QPointer<VONK::Library::Navigation::Panel> _panel;
    QPointer<VONK::Library::Navigation::SubNavigationController> _subNavigationController;
    QPointer<LearningCardsChapterSelectionController> _chapterSelection;
    QPointer<ChapterCollectionLearningModeSelection> _learningModeSelection;
    QPointer<LearningCardsScreenController> _learningCardsScreenController;
    Meta::DefinitionCollectionViewModelsPtr _chapterCollections =
        std::make_shared<Meta::DefinitionCollectionViewModels>();
    Meta::LearningDefinitionsSetPtr _learningDefinitionsSet;
};

} // namespace OZEL::Controllers
