#pragma once

#include "app/learning/model/LearningDefinitionsSet.h"
#include "app/learning/session/LearningCardController.h"
#include "framework/panels/Panel.h"

namespace OZEL::Controllers {

/// A learning session: asks the cards of a set in random order, stores each answer and the cards still open at once,
/// and ends with what the reader achieved and when to learn again.
class LearningCardsScreenController : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::Library::Navigation::Panel* panel MEMBER _panel)
    Q_PROPERTY(OZEL::Controllers::LearningCardController* learningCardController MEMBER _learningCardController)
    Q_PROPERTY(QString screenTitle READ ScreenTitle NOTIFY headerChanged)
    Q_PROPERTY(QString headerText READ HeaderText NOTIFY headerChanged)
    Q_PROPERTY(QString cardsLeftText READ CardsLeftText NOTIFY headerChanged)

public:
    static constexpr auto FINISH_DEFINITION_ID = "finishDefinition";

    /// `onComplete` runs once the session has come into view.
    void Show(Meta::LearningDefinitionsSetPtr learningDefinitionsSet, std::function<void()> onComplete);
    Q_INVOKABLE void OnClickQuit();

    bool IsOpen() const { return _panel && _panel->IsOpen(); }
    /// Without a result, as when the reader leaves the learning cards for another screen.
    void Close() { _panel->Hide(false); }
    const Meta::LearningDefinitionsSetPtr& Set() const { return _learningDefinitionsSet; }

    const QString& ScreenTitle() const { return _screenTitle; }
    const QString& HeaderText() const { return _headerText; }
    const QString& CardsLeftText() const { return _cardsLeftText; }

signals:
    void headerChanged();
    /// Every card of the set was answered.
    void learningFinished();
    /// The reader goes back to the choice of cards; the session is hiding.
    void sessionLeft();

private:
    void Awake() override;
    void SetupHeaderText();
    void SelectNextCardOrShowAllCardsPlayed(bool animated);
    void OnCardKnownOrUnknownSelected(bool known);
    void ShowResult(bool allCardsPlayed);
    QString GetResultFeedbackMessage() const;
    void ShowLearningCardSelection();
    void OnShowCompleted();

    QPointer<VONK::Library::Navigation::Panel> _panel;
    QPointer<LearningCardController> _learningCardController;
    Meta::LearningDefinitionsSetPtr _learningDefinitionsSet;
    ViewModels::DefinitionViewModelPtr _currentDefinitionVM;
    std::function<void()> _onShowCompleted;
    int _countKnown = 0;
    int _countNotKnown = 0;
    QString _screenTitle;
    QString _headerText;
    QString _cardsLeftText;
};

} // namespace OZEL::Controllers
