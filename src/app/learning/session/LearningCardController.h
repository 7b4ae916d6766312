#pragma once

#include "app/glossary/model/DefinitionViewModel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Tween.h"
#include "platform/ui/ScrollRect.h"

namespace OZEL::Controllers {

/// The card of a session. It turns about its upright axis between the term in front and its description behind, and
/// takes the next term only once the front has turned into view.
class LearningCardController : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Platform::ScrollRect* descriptionScrollRect MEMBER _descriptionScrollRect)
    Q_PROPERTY(double angle READ Angle NOTIFY angleChanged)
    Q_PROPERTY(bool frontShown READ FrontShown NOTIFY faceChanged)
    Q_PROPERTY(bool answerButtonsShown READ AnswerButtonsShown NOTIFY faceChanged)
    Q_PROPERTY(bool interactable READ Interactable NOTIFY faceChanged)
    Q_PROPERTY(QString title READ Title NOTIFY contentChanged)
    Q_PROPERTY(QString description READ Description NOTIFY contentChanged)

public:
    enum class LearningCardMode { ShowDefinition, ShowDescription };
    Q_ENUM(LearningCardMode)

    static constexpr double TURN_SECONDS = 0.4;

    void SetNextContent(ViewModels::DefinitionViewModelPtr definitionViewModel, LearningCardMode mode, bool animated,
                        bool isInteractable);
    void SetCardMode(LearningCardMode mode, bool animated);
    LearningCardMode CardMode() const { return _cardMode; }

    /// Taps that come while the card turns to its next term change nothing: the reader has not seen that term yet.
    Q_INVOKABLE void OnClickLearningCard();
    Q_INVOKABLE void OnClickButtonKnowIt() { Answer(true); }
    Q_INVOKABLE void OnClickButtonKnowItNot() { Answer(false); }
    /// The term that the reader sees on the card.
    const ViewModels::DefinitionViewModelPtr& ShownTerm() const { return _current; }

    double Angle() const { return _angle; }
    bool FrontShown() const { return _frontShown; }
    bool AnswerButtonsShown() const { return _answerButtonsShown; }
    /// Not while the card turns to its next term.
    bool Interactable() const { return _interactable && !AwaitsNextTerm(); }
    QString Title() const;
    QString Description() const;

signals:
    void cardKnownEvent(bool known);
    void angleChanged();
    void faceChanged();
    void contentChanged();

private:
    void Update() override;
    void SetToNextViewModelIfAvailable();
    void SetCardRotation(LearningCardMode mode, bool animated);
    void SetAngle(double angle);
    void Answer(bool known);
    bool AwaitsNextTerm() const { return _nextDefinitionViewModel != nullptr; }

    QPointer<Platform::ScrollRect> _descriptionScrollRect;
    LearningCardMode _cardMode = LearningCardMode::ShowDefinition;
    ViewModels::DefinitionViewModelPtr _current;
    ViewModels::DefinitionViewModelPtr _nextDefinitionViewModel;
    Platform::Tween _turn;
    double _angle = 0;
    bool _frontShown = true;
    bool _answerButtonsShown = false;
    bool _interactable = true;
};

} // namespace OZEL::Controllers
