#pragma once

#include "app/learning/screens/CardPoolRow.h"
#include "app/learning/screens/ChapterCollectionLearningModeSelection.h"

namespace OZEL::Controllers {

/// The card pool: all chapters, favourites, own terms, and each book with its chapters, of which the reader picks the
/// cards to learn. A book whose chapters have no learning cards keeps only its headline.
class LearningCardsChapterSelectionController : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        OZEL::Controllers::ChapterCollectionLearningModeSelection* learningModeSelection MEMBER _learningModeSelection)
    /// Each a `cardPoolRow`.
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY rowsChanged)

public:
    enum class ViewModelType { ChapterSelection, HeadlineWithSelectionButton, HeadlineOnly };

    void SetupScreen(const Meta::LearningDefinitionsSetPtr& set);
    const QVariantList& Rows() const { return _rows; }

    Q_INVOKABLE void SelectAllChapters();
    Q_INVOKABLE void SelectFavorites();
    Q_INVOKABLE void SelectUserDefinedDefinitions();
    Q_INVOKABLE void ResetAllCards();
    Q_INVOKABLE void SelectDefinitionCollectionButton(int row);

signals:
    void rowsChanged();
    /// The learning-mode screen has its collection and is to open.
    void learningModeSelectionOpened();
    /// Known counts were reset: an unfinished session of those cards is gone.
    void cardsReset();

private:
    struct Row {
        std::shared_ptr<Views::ChapterDefinitionsViewModel> section;
        ViewModelType type = ViewModelType::ChapterSelection;
        QString title;
        QString subtitle;
        bool showsBottomLine = true;
    };

    void Select(const LearningDefinitionsMetaHelper& choice, bool describe);
    void OpenLearningModeSelection(ContentSelectionMode contentSelectionMode,
                                   const Views::DefinitionCollectionViewModelPtr& collection);
    void Publish();

    QPointer<ChapterCollectionLearningModeSelection> _learningModeSelection;
    Meta::LearningDefinitionsSetPtr _learningDefinitionsSet;
    std::vector<Row> _chapterRows;
    QVariantList _rows;
};

} // namespace OZEL::Controllers
