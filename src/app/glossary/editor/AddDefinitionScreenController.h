#pragma once

#include "app/glossary/editor/ChapterSelectionController.h"
#include "app/glossary/model/DefinitionViewModel.h"
#include "framework/navigation/NavigationScreen.h"
#include "platform/ui/InputField.h"

namespace OZEL::Controllers {

/// The editor of the reader's own terms: a new one, or one opened from its page. A term is on disk when the editor
/// closes after saving; when it cannot be written, the editor stays open and says so.
class AddDefinitionScreenController : public Platform::Component, public VONK::Library::Navigation::INavigationAware {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Platform::InputField* titleInputField MEMBER _titleInputField)
    Q_PROPERTY(Platform::InputField* descriptionInputField MEMBER _descriptionInputField)
    Q_PROPERTY(
        OZEL::Controllers::ChapterSelectionController* chapterSelectionController MEMBER _chapterSelectionController)
    Q_PROPERTY(QString chapterText READ ChapterText NOTIFY changed)
    Q_PROPERTY(bool hasChapters READ HasChapters NOTIFY changed)
    Q_PROPERTY(bool canSave READ CanSave NOTIFY changed)
    Q_PROPERTY(bool isNewDefinition READ IsNewDefinition NOTIFY changed)

public:
    /// The chapters of the opened book or series, to choose from.
    void SetAvailableChapters(const Meta::PublicationSeries& publicationSeries);

    void OnNavigatedTo(VONK::Library::Navigation::NavigationParameters& parameters) override;
    void OnBackPressed();

    Q_INVOKABLE void OnClickSave();
    Q_INVOKABLE void OnClickCancel();
    Q_INVOKABLE void OnClickDelete();
    Q_INVOKABLE void OnClickSelectChapters();

    /// Changes that the reader made; a chapter chosen for them does not count.
    bool DefinitionHasChanged() const;
    const QString& ChapterText() const { return _chapterText; }
    bool HasChapters() const { return !_availableChapters.empty(); }
    /// A title has been typed.
    bool CanSave() const { return !_definitionTitleChanged.isEmpty(); }
    bool IsNewDefinition() const { return _isNewDefinition; }

signals:
    void changed();

protected:
    void Awake() override;

private:
    void SetupView();
    void OnChapterChanged(int position);
    /// The term as the fields say.
    Meta::Definition Edited() const;
    void Save();
    void Delete();
    void Tell(const QString& textId);
    void ShowFeedbackPopUpSaveChanges();

    QPointer<Platform::InputField> _titleInputField;
    QPointer<Platform::InputField> _descriptionInputField;
    QPointer<ChapterSelectionController> _chapterSelectionController;

    QString _openedBookId;
    std::vector<Meta::BookDefinitionChapter> _availableChapters;
    ViewModels::DefinitionViewModelPtr _currentDefinitionVM;
    bool _isNewDefinition = false;
    QString _definitionTitleChanged;
    QString _definitionDescriptionChanged;
    int _currentSelectedChapterIndex = -1;
    QString _currentSelectedPublicationId;
    // Where the term stood when the editor opened, or the chapter chosen for it then.
    int _initialChapterIndex = -1;
    QString _initialPublicationId;
    QString _chapterText;
};

} // namespace OZEL::Controllers
