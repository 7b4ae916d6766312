#pragma once

#include "app/content/language/MultiLanguageTextObject.h"
#include "app/content/state/PublicationViewModel.h"
#include "framework/helpers/SimpleSceneObjectPool.h"
#include "framework/panels/Panel.h"
#include "platform/ui/Sprite.h"

namespace OZEL::Controllers {

/// A sub-menu over the camera picture that lists books whose pages look like the one in view, each with its cover,
/// over a blocker that dims the rest.
class SubmenuFoundDifferentBooksController : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::Utils::SimpleSceneObjectPool* similarBookButtonsPool MEMBER _similarBookButtonsPool)
    Q_PROPERTY(VONK::Localization::MultiLanguageTextObject* multiLanguageSimilarBooks MEMBER _multiLanguageSimilarBooks)
    Q_PROPERTY(VONK::Library::Navigation::Panel* panel MEMBER _panel)
    Q_PROPERTY(VONK::Library::Navigation::Panel* backgroundBlockerPanel MEMBER _backgroundBlockerPanel)
    Q_PROPERTY(Platform::Sprite previewImage MEMBER _previewImage NOTIFY contentChanged)

public:
    bool IsOpen() const { return _panel && _panel->IsOpen(); }

    /// Lists the books of these directories that the catalogue has, below the picture of the page, and opens.
    void ShowSimilarBooks(const QStringList& coverIds, const QImage& preview);
    /// "XX" becomes the number of books.
    void SetTextCountSimilarBooksFound(const QString& text);
    Q_INVOKABLE void Close(bool animated = true);
    static ViewModels::PublicationViewModelPtr GetPublication(const QString& coverId);

signals:
    void showCompleted();
    void hideCompleted();
    void contentChanged();

private:
    void Awake() override;
    void OnHidden();

    QPointer<VONK::Utils::SimpleSceneObjectPool> _similarBookButtonsPool;
    QPointer<VONK::Localization::MultiLanguageTextObject> _multiLanguageSimilarBooks;
    QPointer<VONK::Library::Navigation::Panel> _panel;
    QPointer<VONK::Library::Navigation::Panel> _backgroundBlockerPanel;
    Platform::Sprite _previewImage;
    QStringList _coverIds;
};

} // namespace OZEL::Controllers
