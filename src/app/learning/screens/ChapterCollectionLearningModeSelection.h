/*
 * Declares the screen object between picking cards and learning them: it shows the counts of one
 * collection to QML and passes the set on once a mode is clicked. The owner registers a callback
 * once, then calls OpenWith for each collection; the properties keep the texts of the latest one.
 * All of them share one change signal, because they are always filled together.
 */
#pragma once

#include "app/learning/model/KnownAndUnknownDefinitionsCountInfo.h"
#include "app/learning/model/LearningDefinitionsSet.h"
#include "app/learning/screens/LearningModeGroup.h"
#include "platform/scene/Component.h"

#include <QVariantList>

namespace OZEL::Controllers {

/// The learning-mode screen: how the chosen cards spread over the known counts, and how to learn them.
class ChapterCollectionLearningModeSelection : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString bookTitle READ BookTitle NOTIFY changed)
    Q_PROPERTY(QString chapterTitle READ ChapterTitle NOTIFY changed)
    Q_PROPERTY(QString learningSystemSubtitle READ LearningSystemSubtitle NOTIFY changed)
    Q_PROPERTY(QString allCardsSubtitle READ AllCardsSubtitle NOTIFY changed)
    Q_PROPERTY(int cardCount READ CardCount NOTIFY changed)
    /// A `learningModeGroup` for each known count that has cards.
    Q_PROPERTY(QVariantList groups READ Groups NOTIFY changed)

public:
    using SetSelected = std::function<void(const Meta::LearningDefinitionsSetPtr&)>;

    // Needs a set and a collection that are not null, and replaces those of the previous opening.
    void OpenWith(Meta::LearningDefinitionsSetPtr set, ContentSelectionMode contentSelectionMode,
                  Views::DefinitionCollectionViewModelPtr definitionCollection);
    // Called with the set after it has been rebuilt for the clicked mode. Without a callback the
    // set is still rebuilt, but nobody is told.
    void SetOnDefinitionSetToLearnSelected(SetSelected onSelected)
    {
        _onDefinitionSetToLearnSelected = std::move(onSelected);
    }

    Q_INVOKABLE void OnClickLearnModeLearingSystem();
    Q_INVOKABLE void OnClickLearnModeAllCards();
    // The argument is the position in `groups`, not the known count itself: with groups for the
    // counts 0, 2 and 5, position 1 means count 2.
    Q_INVOKABLE void OnClickLearnModeKnown(int group);
    Q_INVOKABLE void ResetCards();

    /// Empty for a collection outside a series.
    const QString& BookTitle() const { return _bookTitle; }
    const QString& ChapterTitle() const { return _chapterTitle; }
    const QString& LearningSystemSubtitle() const { return _learningSystemSubtitle; }
    const QString& AllCardsSubtitle() const { return _allCardsSubtitle; }
    const QVariantList& Groups() const { return _groups; }
    int CardCount() const
    {
        // QML may read this property before the first OpenWith, when there is no collection yet;
        // it then gets 0.
        return _definitionCollectionVM ? static_cast<int>(_definitionCollectionVM->DefinitionViewModels().size()) : 0;
    }

signals:
    void changed();
    /// Known counts were reset: an unfinished session of those cards is gone.
    void cardsReset();

private:
    void SetupScreen();
    void SetupCollectionToLearn(LearningMode learningMode, int knownCount);

    // Shared with the controllers that open this screen, so a rebuild here changes their set as
    // well.
    Meta::LearningDefinitionsSetPtr _learningDefinitionSet;
    ContentSelectionMode _contentSelectionMode = ContentSelectionMode::AllChapters;
    Views::DefinitionCollectionViewModelPtr _definitionCollectionVM;
    // Empty until SetupScreen has run, as it can only be made from a collection. It holds the
    // counts of that moment and does not follow later changes.
    std::optional<Meta::KnownAndUnknownDefinitionsCountInfo> _knownAndUnknownInfo;
    SetSelected _onDefinitionSetToLearnSelected;
    QString _bookTitle;
    QString _chapterTitle;
    QString _learningSystemSubtitle;
    QString _allCardsSubtitle;
    QVariantList _groups;
};

} // namespace OZEL::Controllers
