/*
 * Drives the card's turn and decides when a waiting term replaces the shown one. SetNextContent
 * parks the new term in _nextDefinitionViewModel, SetCardMode starts the turn, and Update makes
 * the swap according to the angle reached so far. While a term is parked, clicks and answers are
 * refused.
 */
#include "app/learning/session/LearningCardController.h"

#include "app/glossary/pages/DefinitionView.h"

namespace OZEL::Controllers {

void LearningCardController::SetNextContent(ViewModels::DefinitionViewModelPtr definitionViewModel,
                                            LearningCardMode mode, bool animated, bool isInteractable)
{
    _nextDefinitionViewModel = std::move(definitionViewModel);
    _interactable = isInteractable;
    emit faceChanged();
    if (!animated)
        SetToNextViewModelIfAvailable();
    // If the card already shows the front, an animated call starts no turn, and the next Update
    // takes the parked term.
    SetCardMode(mode, animated);
}

void LearningCardController::SetCardMode(LearningCardMode mode, bool animated)
{
    _answerButtonsShown = mode == LearningCardMode::ShowDescription;
    emit faceChanged();
    if (mode == _cardMode && animated)
        return;
    SetCardRotation(mode, animated);
    _cardMode = mode;
}

void LearningCardController::OnClickLearningCard()
{
    if (Interactable())
        SetCardMode(_cardMode == LearningCardMode::ShowDefinition ? LearningCardMode::ShowDescription
                                                                  : LearningCardMode::ShowDefinition,
                    true);
}

void LearningCardController::Answer(bool known)
{
    // The buttons go at once, but a second tap may already be on its way.
    if (_answerButtonsShown && !AwaitsNextTerm())
        emit cardKnownEvent(known);
}

void LearningCardController::SetCardRotation(LearningCardMode mode, bool animated)
{
    const double target = mode == LearningCardMode::ShowDescription ? 180 : 0;
    // An old turn must end first, or two tweens would both write _angle.
    _turn.Kill();
    if (!animated) {
        SetAngle(target);
        // No tween runs here, so the face is brought in line at once.
        Update();
        return;
    }
    _turn = Platform::TweenValue(
                this, [this] { return _angle; }, [this](double angle) { SetAngle(angle); }, target, TURN_SECONDS)
                .SetEase(QEasingCurve::InOutQuad);
}

void LearningCardController::SetAngle(double angle)
{
    _angle = angle;
    emit angleChanged();
}

void LearningCardController::Update()
{
    // Edge-on counts as the back: on the way from 180 to 0, 90 is still back and 89 is front.
    const bool front = _angle > -90 && _angle < 90;
    if (front)
        SetToNextViewModelIfAvailable();
    if (front != _frontShown) {
        _frontShown = front;
        emit faceChanged();
    }
}

void LearningCardController::SetToNextViewModelIfAvailable()
{
    if (!_nextDefinitionViewModel)
        return;
    // Emptying the slot also ends AwaitsNextTerm, which interactable depends on, so faceChanged
    // has to follow.
    _current = std::exchange(_nextDefinitionViewModel, nullptr);
    if (_descriptionScrollRect)
        _descriptionScrollRect->SetVerticalNormalizedPosition(1);
    emit contentChanged();
    emit faceChanged();
}

QString LearningCardController::Title() const
{
    return _current ? Views::DefinitionView::OrBlank(_current->Definition()->title) : QString();
}

QString LearningCardController::Description() const
{
    return _current ? Views::DefinitionView::OrBlank(_current->Definition()->description) : QString();
}

} // namespace OZEL::Controllers
