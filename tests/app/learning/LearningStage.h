#pragma once

#include "app/content/state/PublicationViewModel.h"
#include "support/Reader.h"

namespace Testing {

/// The learning cards of one opened book with a glossary of `terms` terms in a single chapter, whose ids are
/// "term-1" and so on. The reader stands before the card pool.
class LearningStage : public Stage, public Reader {
public:
    /// Without `registersPopUps` the scene has its pop-ups, but the registry does not know them.
    explicit LearningStage(int terms = 15, bool registersPopUps = true);

    /// Quits, starts again with the same data and opens the learning cards anew.
    void Reopen();

    /// Turns the card and answers; tells which term it was.
    QString Answer(bool known);

    /// Opens the only chapter, and learns all its cards.
    void StartLearningAllCards();

private:
    void Open();

    OZEL::ViewModels::PublicationViewModelPtr _book;
    bool _registersPopUps;
};

} // namespace Testing
